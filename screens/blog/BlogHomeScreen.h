// CBlogHomeScreen: the front page of a member's blog ("님의 블로그"): the blog's title line, the
// owner's picture and introduction with today's and the total visits, one button per menu (the
// guestbook first, then the boards, "사진만보기" and, on another member's blog, "연락하기"), the
// recent images, posts and comments, the logout button on the member's own blog and the tab bar.
//
// Opened with the blog it shows (SBlogHomeOpening), shown again with an SBlogHomeOpening naming the
// blog (the blog's screens going back) or with nothing (the same blog loaded anew). A recent image
// opens its post, a recent comment its post's comments: both after the post's own call. The home
// tab leads to the member's main home through the main-id call. Every answer is handled on the UI
// thread; the page is built in BlogHomeScreenPage.cpp.
#pragma once

#include "screens/blog/BlogOpenings.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/BlogMainRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/CString.h"

#include <optional>
#include <vector>

class CContainer;
class CLabel;
class CVerticalPanel;

class CBlogHomeScreen : public CTypedScreen<CContentScreen, SBlogHomeOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_TITLE_LINE = 3,
        ID_NO_PICTURE = 4,
        ID_IMAGES_SECTION = 4,
        ID_PANEL = 5,
        ID_SCROLL_VIEW = 8,
        ID_PICTURE = 9,
        ID_INTRO = 10,
        ID_TODAY_CAPTION = 11,
        ID_TOTAL_CAPTION = 12,
        ID_TODAY_COUNT = 13,
        ID_TOTAL_COUNT = 14,
        ID_FIRST_MENU = 15, // the menu buttons: 15 to 21
        ID_PHOTO_VIEW = 26,
        ID_CONTACT = 27,
        ID_SQUARE = 28,
        ID_MOSAIC = 29,
        ID_LOGOUT = 30,
        ID_POSTS_SECTION = 300,
        ID_COMMENTS_SECTION = 300,
        ID_FIRST_POST_ROW = 300,
        ID_FIRST_COMMENT_ROW = 400,
    };
    static constexpr int kMenuSlots = 7;
    static constexpr int kReactingRows = 6;
    // The news, the member's main home (through the main-id call), the friend list, the upload
    // tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::ScreensOwn},
                 {ETabAction::FriendList},
                 {ETabAction::UploadTool}},
        .ownHomePressedOnOwnPage = true,
        .fourth = EFourthTab::UploadTool,
    };

    // What a menu button opens.
    struct SMenuButton
    {
        enum EKind
        {
            Guestbook,
            Board,
            PhotoView,
            Contact,
        } kind;
        int record; // the menu's place in the answer (Guestbook, Board)
    };

    explicit CBlogHomeScreen(SBlogHomeOpening opening);
    ~CBlogHomeScreen() override;

    void Release() override;

    // The blog's main page as last answered.
    const CBlogMainResult& GetMain() { return m_mainRequest.GetMain(); }
    // The kind the screen was last opened with, or shown again with (none before one it takes).
    std::optional<EBlogHomeKind> GetKind() const { return m_kind; }
    // The number the opener handed with the blog.
    int GetBackValue() const { return m_backValue; }
    // The member's own blog: the owner id is "TidBlogMe" (or "TidOrivoMe" without a blog).
    bool IsOwnBlog() const;
    // The own main home selected on the member's own blog, else the friends' tab.
    int GetSelectedTab() const override { return IsOwnBlog() ? 1 : 2; }
    // The buttons of the menu block, by place; the photo view and the contact keep their places
    // even when there are more board menus than places.
    std::vector<SMenuButton> PlanMenuButtons();

protected:
    void OnOpening(const SBlogHomeOpening& opening) override;
    void OnShownAgain() override;

private:
    // Opening.
    void TakeBlog(const SBlogHomeOpening& blog);
    // A screen above went back naming the blog shown again.
    void TakeBlogShownAgain(const SBlogHomeOpening& back);
    void ShowBlog();

    // The calls.
    void RequestBlogMain();
    void RequestPost(const CString& postNo, int index);
    void RequestMemberMainId(const CString& memberId);
    void OnMain();
    void OnMainId();
    void OnPostAnswer();

    // Commands.
    void OnOwnTab(int tab) override;
    const SMemberTabBar& GetTabBar() const override { return kTabs; }
    const SLogoutTexts& GetLogoutTexts() const override;
    void OnMenuButton(const SMenuButton& button);
    // A recent image's cell (1 to 3), a recent post's row, a recent comment's row: their place on
    // the page (rows below kReactingRows).
    void OpenPostOfImage(int cell);
    void OpenPostOfRow(int row);
    void OpenPostOfCommentRow(int row);
    void OpenPost(const CString& postNo, EBlogPostKind kind);
    void OpenBoard(int record);
    void OpenGuestbook();
    void OpenPhotoView();
    void OpenContact();

    // The page (BlogHomeScreenPage.cpp).
    void BuildHome();
    void ClearPage();
    void AddTitle();
    void AddScrollPanel();
    CContainer* AddProfile();
    void AddMenuButtons(const CContainer& profile);
    void AddRecentImages();
    void AddRecentPosts();
    void AddRecentComments();
    void AddTabBarAndLogout();
    CContainer* AddSection(int id, int height, const CString& heading);
    void AddNoUpdatesNote(CContainer& section, int x);
    void FitSection(CContainer& section, int rows);
    CLabel* AddLabel(CContainer& parent, int id, const RECT& rect, const CString& text, int fontHeight,
                     COLORREF color, UINT format);

    CBlogMainRequest m_mainRequest;
    CBlogPostRequest m_postRequest;
    CMemberMainIdRequest m_mainIdRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_introStyle;
    CTextStyle m_rowStyle;
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls

    std::optional<EBlogHomeKind> m_kind; // none until an opening gives it
    int m_backValue = 0;
    // Built with the page: what each menu button, recent post row and recent comment row opens
    // (the places of their records in the answer).
    std::vector<SMenuButton> m_menuButtons;
    std::vector<int> m_postRows;
    std::vector<int> m_commentRows;
    bool m_fromComment = false; // the post call was started by a recent comment
    int m_tappedIndex = 0;      // the recent image or comment the post call is for
    CString m_tappedPostNo;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogHomeScreen> m_calls{*this};
};
