// CContactFriendScreen ("<name>님께 연락하기"): the member reaches the owner of a home page from
// here: writes in the owner's guestbook, mails, texts or calls the owner, saves the owner into the
// phone's contacts, or asks the owner for an ieum. Opened for the owner with the opener's home page
// data (EContactFriendKind::ById from the home screen, FromGuestbook from the guestbook screen).
//
// The opening loads the owner's profile (call 167), then, from a short timer after that answer,
// the owner's home-page data (call 106), which tells whether the boards are open; only then is
// the page built and the opening completed. Every opening and every return to the screen loads
// both again. The page shows the values copied at its building.
#pragma once

#include "screens/common/ContactPage.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/HomeMainRequest.h"
#include "service/api/IeumProfileRequest.h"

#include "platform/CString.h"

#include <memory>

class CTabBar;

class CContactFriendScreen : public CTypedScreen<CScreen, SContactFriendOpening>, public IContactPageHost
{
public:
    static constexpr int kTitleBarId = CONTACT_TITLE_BAR;
    static constexpr int kTabBarId = CONTACT_TAB_BAR;
    static constexpr int kNameLabelId = CONTACT_NAME_LABEL;
    static constexpr int kRelationLabelId = CONTACT_RELATION_LABEL;
    static constexpr int kScrollViewId = CONTACT_SCROLL_VIEW;
    static constexpr int kPanelId = CONTACT_PANEL;
    static constexpr int kPictureId = CONTACT_PICTURE;
    static constexpr int kRowId = CONTACT_ROW;
    // The action buttons, by the command they give.
    static constexpr int kGuestbookButtonId = CONTACT_GUESTBOOK;
    static constexpr int kEmailButtonId = CONTACT_EMAIL;
    static constexpr int kMessageButtonId = CONTACT_MESSAGE;
    static constexpr int kCallButtonId = CONTACT_CALL;
    static constexpr int kSaveButtonId = CONTACT_SAVE;
    static constexpr int kIeumRequestButtonId = CONTACT_IEUM_REQUEST;
    static constexpr UINT kHomeCallTimerBase = 8000;
    static constexpr UINT kHomeCallDelay = 10;
    // The options menu's rows, in their order: the owner's pages, then the closing entries.
    enum EMenuItem
    {
        MENU_FRIEND_HOME = 0,
        MENU_GUESTBOOK = 1,
        MENU_ALBUM = 2,
        MENU_DIARY = 3,
        MENU_SNAP_UPLOAD = 4,
        MENU_NOTIFIER_SETTINGS = 5,
        MENU_ABOUT = 6,
        MENU_LOGOUT = 7,
    };
    // The news and the friend list as the only screen, the own main home on top, the menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::OnTop},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };

    explicit CContactFriendScreen(SContactFriendOpening opening);
    ~CContactFriendScreen() override;

    void Release() override;
    // The timer between the two calls: the home-page call goes out.
    void OnTimer(UINT id) override;

    const CString& GetOwnerId() const { return m_ownerId; }
    // The home page data the opener handed over, or null.
    const std::shared_ptr<const CHomeMainResult>& GetHomeData() const { return m_homeData; }

protected:
    void OnOpening(const SContactFriendOpening& opening) override;
    void OnShownAgain() override;

private:
    void TakeOwner(const SContactFriendOpening& owner);
    void LoadProfile();
    void LoadHome();
    // The profile's answer starts the timer for the home-page call; that call's answer builds.
    void OnProfile();
    void OnHome();

    void BuildPage();
    void OpenGuestbookWriting() override;
    void OpenContactSave() override;
    void OpenIeumRequest() override;
    // The menu tab.
    void OnOwnTab(int tab) override;
    void ShowMenu();
    // The owner's pages the menu opens; a page the owner keeps closed does not open.
    void OpenOwnerHome();
    void OpenOwnerGuestbook();
    void OpenOwnerAlbum();
    void OpenOwnerDiary();

    CIeumProfileRequest m_profileRequest;
    CHomeMainRequest m_homeRequest;
    CIeumProfileResult m_profile; // the profile the page shows, copied when it was built
    SContactPage m_page;          // what the page shows, from m_profile
    CControlList m_controls;      // owned: every control the page made
    // The opener's home page data, handed on to the guestbook the menu opens; null when the
    // opener gave none.
    std::shared_ptr<const CHomeMainResult> m_homeData;
    CString m_ownerId;
    CTabBar* m_tabBar = nullptr; // not owned: in m_controls
    int m_guestbookOpen = 0;     // "visit_bopen" of the owner's home-page data
    int m_photoOpen = 0;         // "photo_bopen"
    int m_diaryOpen = 0;         // "diary_bopen"
    UINT m_homeTimer = 0;
    COptionsMenu m_menu;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CContactFriendScreen> m_calls{*this};
};
