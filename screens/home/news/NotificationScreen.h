// CNotificationScreen: "새로운 소식 도착알림", the member's start page after login and the first
// tab of the member screens. From the member's start summary it shows today's date (solar and
// lunar), a row per kind of news waiting (new guestbook entries, new comments, friends' updates;
// each opens its news screen), today's birthdays of friends (a row opens the friend's home, its
// button the friend's guestbook) and the friend requests received (a row opens the request).
//
// Every opening makes a new instance; coming back from a screen it opened asks for the summary
// again and builds the page anew, as the news alone whatever it was opened for. The navigation
// arguments are members: they live as long as the screen, also while it waits in the history.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/NotifyPostRow.h"
#include "ui/Screen.h"

#include "service/api/BlogMainRequest.h"
#include "service/api/IntroRequest.h"

#include "platform/SimpleArray.h"

struct CImagePair;
class CImageButton;
class CNotifyPostRow;
class CVerticalPanel;

// A friend whose birthday is today, from the summary.
struct SBirthdayFriend
{
    CString memberId;
    CString name;
    CString relationName;
    CString picture;
};

class CNotificationScreen : public CTypedScreen<CScreen, ENotificationKind>, public IMemberTabHost
{
public:
    enum EControlId
    {
        ID_MENU_BAR = 1,
        ID_HEADER = 2,
        ID_DATE = 3,
        ID_LUNAR_DATE = 4,
        ID_SCROLL_VIEW = 5,
        ID_PANEL = 6,
        ID_NO_NEWS = 7,
        ID_GUESTBOOK_NEWS = 8,
        ID_COMMENTS = 9,
        ID_UPDATES = 10,
        ID_TAB_BAR = 11,
        ID_BIRTHDAY_COUNT = 13,
        ID_BIRTHDAY_LIST = 14,
        ID_FIRST_BIRTHDAY = 15,
        ID_MORE = 25,
        ID_REQUEST_COUNT = 27,
        ID_REQUEST_LIST = 28,
        ID_FIRST_REQUEST = 29,
    };
    // The news tab does nothing here; the own main home on top, the friend list, the upload tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::Nothing},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {ETabAction::FriendList},
                 {ETabAction::UploadTool}},
        .fourth = EFourthTab::UploadTool,
    };

    explicit CNotificationScreen(ENotificationKind kind = ENotificationKind::News);
    ~CNotificationScreen() override;

    void Release() override;

    const CSimpleArray<SBirthdayFriend>& GetBirthdays() const { return m_birthdays; }

protected:
    void OnOpening(const ENotificationKind& opening) override;
    void OnShownAgain() override;

private:
    // The summary asked for; as the landing, the bars are built first.
    void RequestSummary(bool landing);
    // The summary builds the page; the blog's main page opens the birthday friend's blog guestbook.
    void OnSummary();
    void OnOwnTab(int /*tab*/) override {}
    void OpenBlogGuestbook();

    void BuildScreen();

    // The news menu bar, the date header and the tab bar alone.

    void BuildFrame();
    void CollectBirthdays();
    void AddDateHeader();
    CVerticalPanel* AddScrollPanel();
    void AddNewsRows(CVerticalPanel& panel);
    // The row's button, which the caller gives what a tap opens.
    CImageButton* AddNewsRow(CVerticalPanel& panel, int buttonId, const CImagePair& images, int count,
                             const WCHAR* unit, const WCHAR* caption);
    void AddNoNewsRow(CVerticalPanel& panel);
    void AddBirthdaySection(CVerticalPanel& panel);
    void AddRequestSection(CVerticalPanel& panel);
    void DeleteControls();

    void OpenBirthdayGuestbook(const CString& id, const CString& name);
    void OpenRequestDetail(int index);
    // A birthday row: its guestbook button opens the guestbook to write in, the rest the main home.
    void OnBirthdayRow(int index, ENotifyPostCode part);

    CControlList m_controls; // owned: every control of the page
    CSimpleArray<SBirthdayFriend> m_birthdays;
    CString m_blogId;
    CString m_blogName;
    CIntroRequest m_summaryRequest;
    CBlogMainRequest m_blogMainRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CNotificationScreen> m_calls{*this};
};
