// What the four news screens (notification, guestbook news, new comments, friends' updates) share:
// opening each other as the only screen, their news menu bar and bottom tab bar, and the places
// the tab bar leads to.
#pragma once

#include "screens/common/MemberTabBar.h"

#include "platform/CString.h"
#include "platform/Types.h"

class CApiRequest;
class CBlogHomeArg;
class CRequestHandover;
class CContainer;
class CHmydHomeArg;
class CNewsMenuBar;
class CTabBar;

// The news menu bar's buttons (its codes) and the bottom tab bar's tabs.
enum ENewsMenu
{
    NEWS_MENU_NOTIFICATION = 1,
    NEWS_MENU_GUESTBOOK = 2,
    NEWS_MENU_COMMENTS = 3,
    NEWS_MENU_UPDATES = 4,
};
enum ENewsTab
{
    NEWS_TAB_NEWS = 0,
    NEWS_TAB_OWN_PAGES = 1,
    NEWS_TAB_FRIENDS = 2,
    NEWS_TAB_UPLOAD_TOOL = 3,
};

inline constexpr const char16_t* kUploadToolMissingText =
    u"해당 프로그램이 설치되지 않았습니다. \n 홈 바탕화면에서 아이콘을 터치해 주세요.";

// Each opens a new screen with no argument as the only screen.
void OpenGuestbookNewsScreen();
void OpenNewCommentsScreen();
void OpenIeumUpdatesScreen();
void OpenIeumListScreen();

// The screen of the news menu bar's button; the current screen's own button does nothing.
void OpenNewsMenuTarget(int code, int current);

// Creates the news menu bar at the top of the screen with its current button and adds it.
void AddNewsMenuBar(CNewsMenuBar& bar, CContainer& screen, int id, int current);
// Creates the four-tab bar at the bottom of the screen: the first tab's images as given, the
// member's own home (blog or home page; shown pressed when the screen is about the member's own
// page), the friend list and the upload tool.
void AddNewsTabBar(CTabBar& bar, CContainer& screen, int id, int firstNormal, int firstPressed,
                   bool ownPagesShown = false);

// The member's own home: the blog home when the main home is the blog, else the home page; the
// number goes into the argument's last int.
void OpenOwnPages(CHmydHomeArg& home, CBlogHomeArg& blogHome, int number);
// The upload tool: the question that starts it, or the notice that it is not installed.
void OpenUploadTool();
// The tab bar's tabs after the first, as every news screen handles them.
void OpenNewsTab(int tab, CHmydHomeArg& home, CBlogHomeArg& blogHome, int number);

// Submits the request (busy indicator shown) through the screen's handover; the refusal of the
// request manager shows its notice.
void SubmitNewsRequest(CRequestHandover& handover, CApiRequest& request);

// The service code of a news entry ("1", "12"...): its number, 0 for anything but a few digits.
int ReadServiceCode(const CString& text);
