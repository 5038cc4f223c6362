/*
 * Holds the navigation shared by the news screens: it opens them with the history cleared, wires
 * the news menu bar to them and turns the service codes of their entries into numbers. A menu
 * choice runs from the bar's handler through OpenNewsMenuTarget to one of the opening functions.
 */
#include "screens/home/news/NewsNavigation.h"

#include "screens/common/MemberTabBar.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ImageButton.h"
#include "ui/NewsMenuBar.h"

namespace {

// Clearing the history keeps moving between the news screens from stacking them on each other.
void OpenAsOnlyScreen(CPage* screen)
{
    GetScreenManager()->OpenScreenClearHistory(screen, nullptr);
}

} // namespace

void AddFriendListButton(CControlList& controls, CContainer& screen, int id, int top,
                         const SMemberTabBar& tabs, IMemberTabHost& host)
{
    // The handler holds references to tabs and host, so both must outlive the button; a static
    // table and the screen itself do.
    AddPictureButton(controls, &screen, id, RECT{160, top, 322, top + 51}, kFriendListButtonImages)
        ->m_clicked.Set([&tabs, &host] { RunMemberTab(NEWS_TAB_FRIENDS, tabs, host); });
}

int ReadServiceCode(const CString& text)
{
    // A code is short; more digits than an int holds are no code either.
    constexpr int kMaxDigits = 9;
    // Nine digits reach at most 999999999, which a 32-bit int holds, so the sum below cannot
    // overflow.
    if (text.IsEmpty() || text.GetLength() > kMaxDigits) {
        return 0;
    }
    int value = 0;
    // "603" grows as 6, 60, 603. A single sign, space or letter makes the whole text 0.
    for (char16_t character : text.Str()) {
        if (character < u'0' || character > u'9') {
            return 0;
        }
        value = value * 10 + (character - u'0');
    }
    return value;
}

void OpenGuestbookNewsScreen()
{
    OpenAsOnlyScreen(NewScreen(SGuestbookNewsOpening{}));
}

void OpenNewCommentsScreen()
{
    OpenAsOnlyScreen(NewScreen(SNewCommentsOpening{}));
}

void OpenIeumUpdatesScreen()
{
    OpenAsOnlyScreen(NewScreen(SIeumUpdatesOpening{}));
}

void OpenNewsMenuTarget(int code, int current)
{
    if (code == current) {
        return;
    }
    switch (code) {
    case NEWS_MENU_NOTIFICATION:
        OpenNotificationScreen();
        break;
    case NEWS_MENU_GUESTBOOK:
        OpenGuestbookNewsScreen();
        break;
    case NEWS_MENU_COMMENTS:
        OpenNewCommentsScreen();
        break;
    case NEWS_MENU_UPDATES:
        OpenIeumUpdatesScreen();
        break;
    default:
        break;
    }
}

void AddNewsMenuBar(CNewsMenuBar& bar, CContainer& screen, int id, int current)
{
    bar.SetCurrent(current);
    bar.Place(id);
    // The current code is copied into the handler, which runs long after this function has
    // returned.
    bar.m_chosen.Set([current](int code) { OpenNewsMenuTarget(code, current); });
    screen.AddChild(&bar);
}
