// The four tabs at the foot of the member screens, described as data: the news, the member's own
// home, the friend list and a fourth tab (the options menu or the upload tool). A screen builds
// its bar from its description; a tap on a tab goes to RunMemberTab, which does what the tab's
// action says; the actions that are the screen's own come back to it.
//
// The pictures: the news 122/123 (123/123 on the news screens); the own home 119/120 for a blog
// ("TidBlogMe" set) or 125/126 for a home page, in the pressed picture only when the screen shows
// the member's own main home and the description asks for it; the friends 128/129, pressed only
// when the screen shows someone else's page and the description asks for it; the menu 109/110 or
// the upload tool 116/117.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"

#include "platform/CString.h"

class CContainer;
class CControlList;
class CTabBar;

enum class ETabAction : unsigned char
{
    Nothing,
    News,        // the notification screen as the only screen
    NewsOnTop,   // the notification screen over the current one, which stays in the history
    OwnMainHome, // the member's main home (blog or home page), placed as the tab says
    OwnHomePage, // the member's home page, never the blog, placed as the tab says
    FriendList,  // the friend list as the only screen, at its start
    UploadTool,  // the upload tool's question (or the notice that it is not installed)
    ScreensOwn,  // the screen's own (IMemberTabHost::OnOwnTab): its options menu, a call ...
};

struct SMemberTab
{
    ETabAction action = ETabAction::Nothing;
    EHomeKind homeKind{};                         // the home page's opening, for the own home
    EBlogHomeKind blogKind = EBlogHomeKind::Blog; // the blog home's, for the own main home
    EScreenPlace place = EScreenPlace::OnTop;
    // Why the friend list opens, for the friend list (which opens at its start for every tab).
    EIeumListKind listKind{};
};

enum class EOwnHomeTab : unsigned char
{
    MainHome, // the blog's pictures when "TidBlogMe" is set, else the home page's
    HomePage, // always the home page's pictures
};

enum class EFourthTab : unsigned char
{
    Menu,       // 109/110
    UploadTool, // 116/117
};

struct SMemberTabBar
{
    SMemberTab tabs[4];
    bool newsScreen = false; // the news tab in its pressed picture
    EOwnHomeTab ownHome = EOwnHomeTab::MainHome;
    bool ownHomePressedOnOwnPage = false;
    bool friendsPressedOnOthersPage = false;
    EFourthTab fourth = EFourthTab::Menu;
};

class IMemberTabHost
{
public:
    // A tab whose action is ETabAction::ScreensOwn.
    virtual void OnOwnTab(int tab) = 0;

protected:
    IMemberTabHost() = default;
    ~IMemberTabHost() = default;
};

// Creates the bar at the foot of the screen with the id, adds the tabs, shows the selected one
// (-1: none) and adds the bar to the screen; the owner id is the page the screen shows (empty for
// none). A tap on a tab runs its action (RunMemberTab), the screen's own ones on the host (null: a
// bar with none). The bar belongs to the control list; the description and the host outlive it
// (a constant, and the screen).
CTabBar* AddMemberTabBar(CControlList& controls, CContainer& screen, int id, const SMemberTabBar& bar,
                         const CString& ownerId, int selected = -1, IMemberTabHost* host = nullptr);
// Runs the action of the tab the bar reported.
void RunMemberTab(int tab, const SMemberTabBar& bar, IMemberTabHost& host);
// The notification screen as the only screen.
void OpenNotificationScreen();
// Runs the action of the tab the bar reported, for a bar none of whose tabs is the screen's own.
void RunMemberTab(int tab, const SMemberTabBar& bar);
