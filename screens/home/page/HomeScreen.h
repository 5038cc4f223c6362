// CHomeScreen: one member's home page (홈뜰): the title, the owner's picture and comment, the
// visit counters, the board buttons (and a contact button on another member's page), the photo
// story, the recent posts, the logout button on the member's own page and the four-tab bar.
//
// Opened for an owner (the kind says whose page and how to leave it; see TakeHome), shown again
// with nothing or with an SHomeOpening (the lists going back to the page); either way it loads the
// page from the home-page main call and builds it when the answer is there, or ends the transition
// with a notice. The board access check (a photo-story picture) and the main-id call (the own-home
// tab on another member's page) serve its commands. Every answer is handled on the UI thread.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/BoardAuthRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/CString.h"

#include <optional>
#include <vector>

class CContainer;
class CHomeNewsItem;
class CLabel;
class CScrollView;
class CTabBar;
class CVerticalPanel;

// What a recent-post row opens.
enum ENewsKind
{
    NEWS_NONE = -1, // a post of another board: the row opens nothing
    NEWS_DIARY = 0,
    NEWS_PHOTO = 1,
};

class CHomeScreen : public CTypedScreen<CScreen, SHomeOpening>, public IMemberTabHost
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kTitleLabelId = 2;
    static constexpr int kPictureId = 3;
    static constexpr int kTabBarId = 4;
    static constexpr int kPanelId = 5;
    static constexpr int kScrollViewId = 8;
    static constexpr int kCommentId = 11;
    static constexpr int kTodayCaptionId = 12;
    static constexpr int kTotalCaptionId = 13;
    static constexpr int kVisitCountId = 14;
    static constexpr int kGuestbookButtonId = 16;
    static constexpr int kDiaryButtonId = 17;
    static constexpr int kAlbumButtonId = 18;
    static constexpr int kContactButtonId = 19;
    static constexpr int kBlockId = 20;
    static constexpr int kStoryCaptionId = 21;
    static constexpr int kRecentCaptionId = 22;
    static constexpr int kStoryPanelId = 34;
    static constexpr int kLogoutButtonId = 36;
    static constexpr int kRowIconId = 300;
    static constexpr int kFirstRowId = 400;
    static constexpr int kReactingRows = 5;
    // The news, the own home (through the main-id call), the friend list, the upload tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::ScreensOwn},
                 {ETabAction::FriendList},
                 {ETabAction::UploadTool}},
        .fourth = EFourthTab::UploadTool,
    };

    explicit CHomeScreen(SHomeOpening opening);
    ~CHomeScreen() override;

    void Release() override;
    // Builds the page from the home-page answer and completes the pending transition.
    virtual void BuildPage();

    const CString& GetOwnerId() const { return m_ownerId; }
    // The kind the screen was last opened with (none before one it takes).
    std::optional<EHomeKind> GetKind() const { return m_kind; }
    // What a recent-post row opens (NEWS_NONE for a row of another kind).
    ENewsKind GetRowKind(int row) const;

protected:
    // The answer the page is built from.
    CHomeMainResult& GetHomeData() { return m_homeRequest.GetMain(); }
    // Opened, or shown again: the owner's page (the page shown before, when shown again).
    void OnOpening(const SHomeOpening& opening) override;
    void OnShownAgain() override;

private:
    // 1 when the kind is one the screen takes (the owner and the kind then set).
    int TakeHome(const SHomeOpening& home);
    // A list above went back to the page as it would be opened.
    void ShowReturned(const SHomeOpening& home);
    // The owner's diary list by id, which goes back to the page as it would be opened.
    void OpenDiaryList(SDiaryListOpening list);
    // Loads the owner's page; with nothing taken and no owner, the opening ends instead.
    void ShowHome(bool taken);
    void LoadHome();
    void CheckBoardAccess(int index);
    void RequestMainId(const CString& memberId);
    // The page's answer builds the page; the access check's opens the picture or tells why not;
    // the main id's opens that main home.
    void OnMainId();
    void OnBoardAuthOk();
    // The back button: the program ends when the page was opened from outside it.
    void Leave();
    // The own-home tab: another member's page leads to the member's main home through the main-id
    // call.
    void OnOwnTab(int tab) override;
    void OnStoryCommand(int cell);
    void OnRowCommand(int row);
    void OpenGuestbook();
    void OpenDiary();
    void OpenAlbum();
    void OpenContact();
    void AskHomeLogout();
    void OpenPhotoItem(const CString& folder, const CString& item);

    // The layout (HomeScreenPage.cpp).
    void ClearPage();
    void AddTitle();
    void AddScrollPanel();
    CContainer* AddProfileBlock();
    CControl* AddPicture(CContainer& block);
    void AddComment(CContainer& block, const RECT& picture);
    void AddVisitCounters(CContainer& block, const RECT& picture);
    void AddMenuBlock(const CContainer& profile);
    void AddPhotoStory();
    void AddRecentPosts();
    void AddRecentRow(CContainer& block, int index, const CHomeNewsItem& item);
    void AddTabBar();
    void AddLogoutButton();
    CContainer* NewBlock(int id, int width, int height);
    CLabel* AddLabel(CContainer& parent, int id, const RECT& rect, const CString& text, int fontHeight,
                     COLORREF color, UINT format);

    CHomeMainRequest m_homeRequest;
    CBoardAuthRequest m_authRequest;
    CMemberMainIdRequest m_mainIdRequest;
    CControlList m_controls; // owned: every control of the page
    CTextStyle m_commentStyle;
    CTextStyle m_rowStyle;
    CTitleBar* m_titleBar = nullptr;     // not owned: in m_controls
    CScrollView* m_scrollView = nullptr; // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;   // not owned: in m_controls
    CTabBar* m_tabBar = nullptr;         // not owned: in m_controls

    CString m_ownerId;
    CString m_ownerName;
    std::optional<EHomeKind> m_kind; // none until an opening gives it
    CString m_boardType;
    CString m_itemSeq;
    CString m_authCode;
    int m_storyIndex = 0;
    // One entry per recent-post row, in row order, so that a row of another kind never shifts
    // what the rows after it open.
    std::vector<ENewsKind> m_rowKinds;
    int m_deepLink = 0;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CHomeScreen> m_calls{*this};
};
