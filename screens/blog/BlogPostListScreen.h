// CBlogPostListScreen: one page of the posts of a blog menu, or of one of its folders: the title
// naming the owner and the menu, the folder box (which opens the folder selection), one row per
// post (its title, date, the start of its text and a comment badge) and the page navigator. A row
// opens its post; its badge opens the post's comments, or the writing of the first comment. On the
// member's own blog the title bar writes a new post. The menu tab opens the blog options menu.
//
// Opened with a board (a menu, a folder and a page), given one back by the folder selection (an
// SBlogFolderChosen), shown again with nothing (the same page asked for anew), or given the text
// input's CInputResult when the first comment's form goes back. Another page replaces the screen by a new
// one. Every answer is handled on the UI thread.
#pragma once

#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/BlogPostListRequest.h"

#include "platform/CString.h"

#include <utility>

class CContainer;
class CInputResult;
enum class EPostRowPart;
struct SBlogFolderChosen;
class CVerticalPanel;

class CBlogPostListScreen : public CTypedScreen<CBlogContentScreen, SBlogPostListOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_PANEL = 3,
        ID_SCROLL_VIEW = 7,
        ID_FOLDER_HEADER = 8,
        ID_FOLDER_BOX = 9,
        ID_FOLDER_ARROW = 10,
        ID_FOLDER_BUTTON = 11,
        ID_NAVIGATOR = 12,
        ID_EMPTY_TEXT = 13,
        ID_FIRST_ROW = 100, // the post rows: 100, 101 ...
    };
    static constexpr const char16_t* kAllFolders = u"전체보기";
    // The news, the member's own main home as the only screen, the friend list, the blog menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::Alone},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
    };
    static const SBlogMenuLook kMenuLook;

    // The text of a post body: its text pieces without the picture markers between them, each
    // trimmed, joined by a space (empty when the body holds only pictures or blanks).
    static CString GetBodyText(const CString& content);
    // What a row shows of a post: "내용 없음" for an empty content, else the body's text.
    static CString GetRowText(const CString& content);

    explicit CBlogPostListScreen(SBlogPostListOpening opening) : CTypedScreen(std::move(opening), kMenuLook)
    {}
    ~CBlogPostListScreen() override;

    void Release() override;

    const CString& GetMenuNo() const { return m_menuNo; }
    const CString& GetFolderNo() const { return m_folderNo; }
    const CString& GetFolderName() const { return m_folderName; }
    int GetPage() const { return m_page; }

protected:
    void OnOpening(const SBlogPostListOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestList();
    void RequestCommentWrite(const CString& text);
    void OnList();
    void OnCommentWritten();
    void OnMain();
    void OpenCommentsAfterWriting();

    // Opening.
    void TakeBoard(const SBlogPostListOpening& board);
    // Shown again with nothing: the same page, if there is one.
    void ShowAgain();
    void OnFolderChosen(const SBlogFolderChosen& chosen);
    void OnInputResult(const CInputResult& input);

    // Commands.
    // The title bar's write button: a new post on the member's own blog.
    void OpenPostWriting();
    void OnRowTapped(int index, EPostRowPart part);
    void OpenPage(int page);
    void OpenFolderSelection();
    const SMemberTabBar& GetTabBar() const override { return kTabs; }
    void OpenOwnerContact() override;
    void OpenProfile();

    // The page.
    void BuildList();
    void ClearPage();
    void AddTitleBar();
    void AddFolderHeader();
    void AddRows();
    void AddRow(int index);
    void AddEmptyText();

    CBlogPostListRequest m_listRequest;
    CBlogCommentWriteRequest m_commentRequest;
    CBlogMainRequest m_mainRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_titleStyle;
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls

    CString m_menuNo;
    CString m_menuName;
    CString m_folderNo; // empty: the whole menu
    CString m_folderName{kAllFolders};
    int m_page = 1;
    CString m_commentPostNo;
    CString m_commentPostTitle;
    CString m_commentPostText;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogPostListScreen> m_calls{*this};
};
