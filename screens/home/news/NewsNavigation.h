// What the four news screens (notification, guestbook news, new comments, friends' updates) share:
// opening each other as the only screen, their news menu bar, the tabs of their bottom bar and the
// service codes of their entries.
#pragma once

#include "platform/CString.h"

class CContainer;
class CControlList;
class CNewsMenuBar;
class IMemberTabHost;
struct SMemberTabBar;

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

// Each opens a new screen with no argument as the only screen.
void OpenGuestbookNewsScreen();
void OpenNewCommentsScreen();
void OpenIeumUpdatesScreen();

// The screen of the news menu bar's button; the current screen's own button does nothing.
void OpenNewsMenuTarget(int code, int current);

// The button of an empty news screen to the friend list, 162 x 51 from x 160 at the top given; it
// opens the list as the screen's friends tab does.
void AddFriendListButton(CControlList& controls, CContainer& screen, int id, int top,
                         const SMemberTabBar& tabs, IMemberTabHost& host);

// Creates the news menu bar at the top of the screen with its current button and adds it; its
// buttons open their screens (OpenNewsMenuTarget).
void AddNewsMenuBar(CNewsMenuBar& bar, CContainer& screen, int id, int current);

// The service code of a news entry ("1", "12"...): its number, 0 for anything but a few digits.
int ReadServiceCode(const CString& text);
