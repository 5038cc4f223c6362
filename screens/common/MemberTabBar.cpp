/*
 * Builds a four-tab bar from a constant description and runs the action a tapped tab names. The
 * description and the page owner's id settle the pictures once, when the bar is made; the actions
 * read the settings again at the tap. Taps go from the bar's callback to RunMemberTab, which opens
 * a screen, offers the upload or passes the tab back to the host.
 */
#include "screens/common/MemberTabBar.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/common/SnapUploadPrompt.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ControlList.h"
#include "ui/ImageSource.h"
#include "ui/TabBar.h"

namespace {

struct STabImages
{
    int normal;
    int pressed;
};

constexpr STabImages kNewsTab{122, 123};
constexpr STabImages kBlogHomeTab{119, 120};
constexpr STabImages kHomePageTab{125, 126};
constexpr STabImages kFriendsTab{128, 129};
constexpr STabImages kMenuTab{109, 110};
constexpr STabImages kUploadTab{116, 117};
// Must match both the length of SMemberTabBar::tabs and the number of AddTab calls in
// AddMemberTabBar, since it also bounds the index in RunMemberTab.
constexpr int kTabCount = 4;

// With the pressed picture in both places the tab looks pressed whether or not it is being
// touched.
STabImages Pressed(STabImages images)
{
    return {images.pressed, images.pressed};
}

void AddTab(CTabBar& bar, STabImages images)
{
    bar.AddTab(GetSourceImage(images.normal, kUndecodedColor),
               GetSourceImage(images.pressed, kUndecodedColor), nullptr, nullptr);
}

// The blog is looked up only for a MainHome tab. With a blog id stored, the pictures are 119 and
// 120; on the member's own page, if the description asks for it, they become 120 and 120.
STabImages OwnHomeImages(const SMemberTabBar& bar, bool ownPage)
{
    const bool blog = bar.ownHome == EOwnHomeTab::MainHome && !ReadSettingValue(kSettingMyBlogId).IsEmpty();
    const STabImages images = blog ? kBlogHomeTab : kHomePageTab;
    return bar.ownHomePressedOnOwnPage && ownPage ? Pressed(images) : images;
}

// Whichever tab opens it, the list starts at the first page of its first group.
void OpenFriendList()
{
    GetScreenManager()->OpenScreenClearHistory(NewScreen(SIeumListOpening{}), nullptr);
}

} // namespace

CTabBar* AddMemberTabBar(CControlList& controls, CContainer& screen, int id, const SMemberTabBar& bar,
                         const CString& ownerId, int selected, IMemberTabHost* host)
{
    // An empty owner id never counts as the own page, even when the stored ids are empty as well.
    // The friends tab then follows the same path as on someone else's page.
    const bool ownPage = !ownerId.IsEmpty() && IsMembersMainHome(ownerId);
    auto* tabs = controls.Add(new CTabBar);
    tabs->PlaceAtBottom(id);
    tabs->SetTabCount(kTabCount);
    AddTab(*tabs, bar.newsScreen ? Pressed(kNewsTab) : kNewsTab);
    AddTab(*tabs, OwnHomeImages(bar, ownPage));
    AddTab(*tabs, bar.friendsPressedOnOthersPage && !ownPage ? Pressed(kFriendsTab) : kFriendsTab);
    AddTab(*tabs, bar.fourth == EFourthTab::Menu ? kMenuTab : kUploadTab);
    // Done before the callback is set, so the first selection cannot run a tab's action while the
    // screen is still being built.
    if (selected >= 0) {
        tabs->SelectTab(selected, true);
    }
    tabs->m_tabChosen.Set([&bar, host](int tab) {
        if (host != nullptr) {
            RunMemberTab(tab, bar, *host);
        } else {
            RunMemberTab(tab, bar);
        }
    });
    screen.AddChild(tabs);
    return tabs;
}

void RunMemberTab(int tab, const SMemberTabBar& bar, IMemberTabHost& host)
{
    // The number comes from the control and indexes a fixed array, so one out of range is dropped
    // here.
    if (tab < 0 || tab >= kTabCount) {
        return;
    }
    const SMemberTab& chosen = bar.tabs[tab];
    switch (chosen.action) {
    case ETabAction::Nothing:
        break;
    case ETabAction::News:
        OpenNotificationScreen();
        break;
    case ETabAction::NewsOnTop:
        GetScreenManager()->OpenScreen(NewScreen(SNotificationOpening{}), nullptr);
        break;
    case ETabAction::OwnMainHome:
        OpenOwnMainHome(chosen.homeKind, chosen.blogKind, chosen.place);
        break;
    case ETabAction::OwnHomePage:
        OpenOwnHomePage(chosen.homeKind, chosen.place);
        break;
    case ETabAction::FriendList:
        OpenFriendList();
        break;
    case ETabAction::UploadTool:
        OfferSnapUpload(ReadSettingValue(kSettingMyId));
        break;
    case ETabAction::ScreensOwn:
        // The tab number goes along so that a host with several tabs of its own can tell them
        // apart.
        host.OnOwnTab(tab);
        break;
    }
}

void OpenNotificationScreen()
{
    GetScreenManager()->OpenScreenClearHistory(NewScreen(SNotificationOpening{}), nullptr);
}

void RunMemberTab(int tab, const SMemberTabBar& bar)
{
    // A bar without ETabAction::ScreensOwn tabs never asks its host anything.
    struct SNoOwnTabs final : IMemberTabHost
    {
        void OnOwnTab(int /*tab*/) override {}
    } noOwnTabs;
    RunMemberTab(tab, bar, noOwnTabs);
}
