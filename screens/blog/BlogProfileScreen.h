// CBlogProfileScreen ("<name>님께 연락하기"): the page of a blog from which the member reaches its
// owner: writes in the blog's guestbook, mails, texts or calls the owner, saves the owner into the
// phone's contacts through the blog contact form, or asks the owner for an ieum. Opened with the
// blog, its owner's name and the owner's member id.
//
// The opening loads the blog's menus (whether it has a guestbook), then, from a short timer, the
// blog's profile (the picture), then, from another, the owner's friend profile (names, address,
// number); only then is the page built and the opening completed. Every return to the screen
// loads all three again. The menu tab fetches the menus anew for the blog options menu.
#pragma once

#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/ContactPage.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedOpening.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogProfileRequest.h"
#include "service/api/IeumProfileRequest.h"

#include "platform/CString.h"

class CBlogProfileScreen : public CBlogContentScreen,
                           public IContactPageHost,
                           public CTypedOpening<SBlogProfileOpening>
{
public:
    static constexpr UINT kProfileTimerBase = 2000;
    static constexpr UINT kIeumProfileTimerBase = 1000;
    static constexpr UINT kCallDelay = 100;
    // The news and the friend list as the only screen, the own main home on top, the menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::OnTop},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };
    static const SBlogMenuLook kMenuLook;

    explicit CBlogProfileScreen(SBlogProfileOpening opening);
    ~CBlogProfileScreen() override;

    void Release() override;
    // The timers between the calls.
    void OnTimer(UINT id) override;
    // Takes the blog of the opening and loads, at the opening and at every return; without a blog
    // the opening ends at once.
    void OnArgs(CNavArg* argument) override;

    // What the page shows, as copied when it was built.
    const SContactPage& GetPage() const { return m_page; }
    // The member's own main home selected on the member's own blog, else the friends' tab.
    int GetSelectedTab() const override;

private:
    void TakeOpeningBlog(const SBlogProfileOpening& opening);
    void RequestMenuList();
    void RequestBlogProfile();
    void RequestIeumProfile();
    void OnMenus();
    void OnBlogProfile();
    void OnIeumProfile();
    void StartTimer(UINT& timer, UINT base);
    void StopTimers();
    // The blog has a guestbook menu.
    bool HasGuestbookMenu();

    void BuildProfile();
    void OpenGuestbookWriting() override;
    void OpenContactSave() override;
    void OpenIeumRequest() override;
    // The menu tab: the menu keeps the label the profile gave its entries.
    void OnOwnTab(int tab) override;
    const SMemberTabBar& GetTabBar() const override { return kTabs; }

    CBlogMenuListRequest m_menuRequest;
    CBlogProfileRequest m_blogProfileRequest;
    CIeumProfileRequest m_ieumProfileRequest;
    CControlList m_controls; // owned: every control the page made
    SContactPage m_page;     // what the page shows, copied from the answers when it was built
    UINT m_profileTimer = 0;
    UINT m_ieumProfileTimer = 0;
    CScreenResults m_results;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogProfileScreen> m_calls{*this};
};

// Opens the blog owner's profile over the screen with the blog, its owner's name and home id.
void OpenBlogProfile(const CString& ownerId, const CString& ownerName, const CString& ownerHomeId);
