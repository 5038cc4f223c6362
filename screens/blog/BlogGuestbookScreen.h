// CBlogGuestbookScreen: the guestbook of one blog: the entries of one year, nine to a page, each
// followed by its replies, grouped by the day they were written. On another member's blog the
// member may show only the entries they wrote and write a new entry (secret or not); on their own
// each entry carries a reply button. In delete mode the entries and replies the member may delete
// carry check boxes; the ticked ones are deleted one call at a time, the replies first. Tapping a
// writer's name opens that writer's blog or home page.
//
// Made with its opening, shown again with nothing or with a blog's or a guestbook's argument, or
// given the text input's CInputResult when the writing or reply form it opened goes back. Every
// opening fetches the blog's menus first (the guestbook's own name titles the screen), then
// the page. A change of year, page, filter or mode replaces the screen by a new one opened with
// what to show. Every call answers through its table on the UI thread; the page is built in
// BlogGuestbookScreenPage.cpp.
#pragma once

#include "screens/blog/BlogContentScreen.h"
#include "screens/common/EntryDayGroups.h"
#include "screens/common/LoopStep.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedOpening.h"
#include "shell/BlogHomeArg.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/BlogGuestbookDeleteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyDeleteRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

#include <vector>

class CComboButton;
class CEntryListPanel;
class CInputResult;
class CTextButton;
class CVerticalPanel;
struct CPageChoice;

class CBlogGuestbookScreen : public CBlogContentScreen, public CTypedOpening<SBlogGuestbookOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_FILTER = 4,
        ID_TAB_BAR = 5,
        ID_SCROLL_VIEW = 7,
        ID_PANEL = 9,
        ID_NAVIGATOR = 10,
        ID_EMPTY_TEXT = 11,
        ID_FRIENDS_BUTTON = 12,
        ID_WRITE_BUTTON = 13,
        ID_FIRST_GROUP = 100, // the day groups: 100, 101 ...
        ID_LAST_GROUP = 199,
    };
    enum EMode
    {
        MODE_OWN_ENTRIES = 0, // the entries the member wrote
        MODE_ALL_ENTRIES = 1,
    };
    enum EBox
    {
        BOX_NONE_CHOSEN = 1,
        BOX_ASK_DELETE = 2,
        BOX_DELETED = 3,
    };
    static constexpr int kPerPage = 9;
    static constexpr int kMenuDelete = 1;
    // A reply row reports 1000 x (its place in the list + 1) + its reply number.
    static constexpr int kReplyValueBase = 1000;
    // The news, the member's own main home on top (pressed on the member's own blog), the friend
    // list, the blog menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, NAVKIND_BY_ID, NAVKIND_BLOG},
                 {ETabAction::FriendList, NAVKIND_FROM_CONTENT},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };
    static const SBlogMenuLook kMenuLook;

    explicit CBlogGuestbookScreen(SBlogGuestbookOpening opening);
    ~CBlogGuestbookScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnArgs(CNavArg* argument) override;
    void OnActivate(bool active) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    const CString& GetGuestbookTitle() const { return m_guestbookTitle; }
    int GetArgKind() const { return m_argKind; }
    int GetMode() const { return m_mode; }
    bool IsDeleteMode() const { return m_deleteMode; }
    int GetYear() const { return m_year; }
    int GetPage() const { return m_page; }
    bool IsMenuOff() const { return m_menuOff; }
    // A writing or reply form is open and its text not yet taken by the service.
    bool IsWaitingForForm() const { return m_results.IsWaiting(); }
    // The blog is the member's own: the owner id is "TidBlogMe" exactly.
    bool IsOwnBlog() const;

private:
    // What a writing form is for.
    enum class EForm
    {
        Write,
        Reply,
    };

    // The calls.
    void RequestMenuList();
    void RequestList();
    void RequestWrite(const CString& text, int secret);
    void RequestReplyWrite(int index, const CString& text, int secret);
    void OnWritten();
    void OnReplyArrived();
    void OnListRefused(int result);
    void OnDeleteRefused(int result);
    void OnMenuAnswer();
    void OnListAnswer(EAnswerStep step);

    // Opening and the forms.
    bool Adopt(const SBlogGuestbookOpening& opening);
    void ShowAgainWith(const SBlogGuestbookOpening& opening);
    void LoadOrCancel();
    void OpenForm(EForm form);
    CScreenResults::THandler<CInputResult> ToInputHandler(EForm form);
    void OnInputResult(EForm form, const CInputResult& input);
    void ReopenAt(int year, int page);
    void ReopenWith(EBlogGuestbookKind kind, int mode, bool deleteMode);
    void OpenPage(const CPageChoice* choice);
    void OpenOwnerHome(const CString& id);

    // Commands.
    void OnTitleCommand(int code);
    void GoBackFromFirstPage();
    void OnEntryCommand(int code, int index);
    void OnReplyCommand(int code, int value);
    void LeaveDeleteMode();
    void AskDeleteChosen();
    void EnterDeleteMode();

    // Deleting.
    void CollectSelectedReplies();
    void DeleteNextSelected();
    void ReopenAfterDeleting();
    void OnOwnBoxClosed(int box, int result) override;

    // The menu and the tabs.
    const SMemberTabBar& GetTabBar() const override { return kTabs; }
    void AddLeadingBlogEntries(COptionsMenu& menu) override;
    void OnLeadingBlogAction(int action) override;

    // The page (BlogGuestbookScreenPage.cpp).
    void BuildPage();
    void ClearPage();
    void AddTitleBar();
    void AddFilter();
    void BuildMenuOff();
    void BuildList();
    void BuildEmptyList();
    void AddDayGroups(CVerticalPanel& panel);
    bool IsDeletableBy(const CString& writerId) const;
    void AddTabBar();
    std::vector<CEntryListPanel*> GetGroups() const;
    const CBlogGuestbookItem* GetElement(int index);

    CBlogGuestbookListRequest m_listRequest;
    CBlogGuestbookWriteRequest m_writeRequest;
    CBlogGuestbookReplyRequest m_replyRequest;
    CBlogGuestbookDeleteRequest m_deleteRequest;
    CBlogGuestbookReplyDeleteRequest m_replyDeleteRequest;
    CBlogMenuListRequest m_menuRequest; // the guestbook's name, before every list

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    CTextStyle m_writeStyle;
    CComboButton* m_filter = nullptr;     // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;    // not owned: in m_controls
    CTextButton* m_writeButton = nullptr; // not owned: in m_controls

    int m_argKind = 0;
    int m_selectedIndex = -1;
    int m_pendingMode = MODE_ALL_ENTRIES;
    int m_mode = MODE_ALL_ENTRIES;
    bool m_deleteMode = false;
    CDeleteRun m_run;
    int m_selectedCount = 0; // rows ticked when the deletion was confirmed
    bool m_deleted = false;  // the run ended with every chosen item deleted
    int m_deletableRows = 0; // rows given a check box on the page
    int m_page = 0;          // 0-based
    int m_year = 0;
    int m_currentYear = 0;
    CString m_guestbookTitle;
    bool m_menuOff = false; // the service answered that the guestbook is not in use
    bool m_listShown = false;

    CBlogHomeArg m_backArg;
    CLoopStep m_rebuild;
    CScreenResults m_results;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogGuestbookScreen> m_calls{*this};
};
