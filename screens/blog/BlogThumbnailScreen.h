// CBlogThumbnailScreen ("사진만 보기"): the photos of one menu of a blog as a grid of thumbnails,
// fifteen a page in rows of three, under a header naming the menu (which opens the menu picker)
// and over the page navigator. A thumbnail opens the blog photo viewer on its photo; the viewer
// hands the page back (and, from its post button, the photo's post, which then opens over the
// list). On the member's own blog the title bar writes a new post. The menu tab opens the blog
// options menu.
//
// Opened from the blog home with the owner: without a menu the blog's menus are fetched first and
// the first ordinary one is shown. Another page, and the back button on a later page, replace the
// screen by a new one; the back button on the first page hands the blog home its blog again (an
// SBlogHomeOpening). The menu picker's choice shows the same page of the menu chosen. Every answer
// is handled on the UI thread.
#pragma once

#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogThumbnailRequest.h"

#include "platform/CString.h"

#include <optional>
#include <utility>

struct SBlogMenuPickerResult;
struct SBlogPhotoPost;
class CVerticalPanel;

class CBlogThumbnailScreen : public CTypedScreen<CBlogContentScreen, SBlogThumbnailOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_PANEL = 3,
        ID_SCROLL_VIEW = 5,
        ID_MENU_HEADER = 7,
        ID_MENU_BOX = 8,
        ID_MENU_ARROW = 9,
        ID_MENU_BUTTON = 10,
        ID_GRID = 18,
        ID_NAVIGATOR = 19,
        ID_EMPTY_PAGE = 20,
    };
    static constexpr int kColumns = 3;
    static constexpr int kRowHeight = 120;
    static constexpr int kCellWidth = 140;
    static constexpr int kCellHeight = 105;
    static constexpr COLORREF kCellFrameColor = 0x0861DF;
    static constexpr int kCellPlaceholderImage = 14;
    static constexpr const char16_t* kPageSize = u"15";
    static constexpr UINT kMenuTimer = 100;
    static constexpr UINT kMenuDelay = 10;
    static const SBlogMenuLook kMenuLook;

    explicit CBlogThumbnailScreen(SBlogThumbnailOpening opening);
    ~CBlogThumbnailScreen() override;

    void Release() override;
    void OnTimer(UINT id) override;

    const CString& GetMenuNo() const { return m_menuNo; }
    const CString& GetMenuName() const { return m_menuName; }
    int GetPage() const { return m_page; }
    // The answer the page was built from.
    CBlogThumbnailResult& GetPageAnswer() { return m_pageRequest.GetThumbnails(); }

protected:
    void OnOpening(const SBlogThumbnailOpening& opening) override;
    void OnShownAgain() override;

private:
    // Opening.
    void TakeOpeningPage(const SBlogThumbnailOpening& opening);
    // The page shown: the blog's default menu asked for first when the page given names none.
    void Show(bool given);
    void TakeMenuPick(const SBlogMenuPickerResult& pick);
    void TakeViewerPost(const SBlogPhotoPost& post);

    // The calls.
    void RequestThumbnails();
    void RequestDefaultMenu();
    void OnPage(EAnswerStep step);
    void OnMenu(EAnswerStep step);
    bool ShowIfEmpty(EAnswerStep step);
    void TakeDefaultMenu();
    void OpenViewerPost();

    // Commands.
    // The title bar's back (the first page, else the blog home) and write (own blog) buttons.
    void OnTitleBack();
    void OpenPostWriting();
    void OpenMenuPicker();
    void OpenPhoto(int index);
    void OpenPage(int page);
    const SMemberTabBar& GetTabBar() const override;
    void OpenOwnerContact() override;

    // The page.
    void ClearPage();
    void BuildPage();
    void BuildEmptyPage();
    void AddTitleBar();
    void AddTabBar();
    void AddMenuHeader();
    void AddGrid();

    CBlogThumbnailRequest m_pageRequest;
    CBlogMenuListRequest m_menuRequest;

    CControlList m_controls;           // owned: every control of the page
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls

    int m_page = 1;
    CString m_menuName;
    CString m_menuNo;
    UINT m_menuTimer = 0; // the running timer's id, 0 when none
    // The viewer handed a post back: it opens once the page is shown.
    std::optional<SBlogPostOpening> m_postToOpen;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogThumbnailScreen> m_calls{*this};
};
