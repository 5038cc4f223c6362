// CCommentsBody: what the comment screens (a photo's, a blog post's) share, held by each as a
// member: the page's controls (the title bar, the scrolled panel, the header that opens what the
// comments belong to, the comment and reply rows) and what a tap on each of them does, the shown
// page's numbers, the reply being written, the leaving of a screen with nothing to show, and the
// delete mode's run (the ticked rows, the question, one deletion at a time, its notices).
//
// What differs stays with the screen (ICommentsBodyHost): its answer's entries, its calls, its
// header, its texts and where it goes.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/CommentDeleteRun.h"
#include "screens/common/CommentRows.h"
#include "screens/common/DeleteRun.h"
#include "screens/common/LoopStep.h"
#include "screens/common/ScreenBox.h"
#include "ui/ControlList.h"
#include "ui/RowPart.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>

class CCommentListPanel;
class CContainer;
class CControl;
class CPageNavigator;
class CScreen;
class CVerticalPanel;
struct CPageChoice;

// The ids of a comments page's controls, alike on every comments screen; each screen numbers what
// it adds of its own (the navigator, ...) beside them.
class CCommentsPageIds
{
public:
    enum ECommentsControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 5,
        ID_SCROLL_VIEW = 7,
        ID_HEADER = 8,
        ID_HEADER_BUTTON = 9,
        ID_PANEL = 10,
        ID_COMMENTS = 100,
    };

protected:
    CCommentsPageIds() = default;
    ~CCommentsPageIds() = default;
};

class ICommentsBodyHost
{
public:
    // The shown page's entries: how many, and the writer of each.
    virtual int GetCommentCount() const = 0;
    virtual CString GetCommentWriterId(int index) const = 0;
    // Every comment of the page may be deleted by the member (the owner's own page or blog).
    virtual bool IsOwnComments() const = 0;
    // Sends the deletion of the entry at the index; false when there is none there.
    virtual bool SendCommentDeletion(int index) = 0;
    // Opens the delete mode over the screen.
    virtual void OpenDeleteMode() = 0;
    // One of the body's notices or its question: the screen shows it with its own boxes, its
    // closing going to the function given.
    virtual void ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) = 0;
    // Where the delete mode goes: left with nothing the member may delete, and left once the run
    // deleted every chosen comment.
    virtual void LeaveDeleteMode() = 0;
    virtual void LeaveAfterDeleting() = 0;

    // The taps on the page, outside the delete run. The title bar's back button:
    virtual void GoBackFromComments() = 0;
    // The write button (row -1: a comment on what the page shows), or a comment row's reply button.
    virtual void OpenWriteForm(int row) = 0;
    // A comment's or reply's row: its writer's page.
    virtual void OpenWriterOf(int row) = 0;
    // The header: what the comments belong to.
    virtual void OpenCommentedItem() = 0;
    // The page navigator's choice.
    virtual void OpenPage(const CPageChoice& choice) = 0;
    // A new comment (the write button) counts as one that lands at the end each time, the second
    // in a row too: when the last page was full it opens a page of its own, which is the page
    // shown after it. Otherwise the row tapped last stays as it was, 0 once a comment was written.
    virtual bool CountsEachNewCommentAtTheEnd() const { return true; }

protected:
    ICommentsBodyHost() = default;
    ~ICommentsBodyHost() = default;
};

class CCommentsBody
{
public:
    static constexpr int kPerPage = 9; // comments and replies on a page
    // The boxes of the delete run.
    static constexpr SDeleteBoxes kDeleteBoxes{
        .noneChosen = {u"삭제 할 댓글을 선택해 주세요", kNoticeTitle},
        .question = {u"댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?", u"삭제"},
        .deleted = {u"삭제 되었습니다.", u"삭제"},
    };

    CCommentsBody(CScreen& screen, ICommentsBodyHost& host) : m_screen(screen), m_host(host) {}
    ~CCommentsBody();
    CCommentsBody(const CCommentsBody&) = delete;
    CCommentsBody& operator=(const CCommentsBody&) = delete;

    // The page: its controls gone (the screen released, or about to be built anew).
    void ReleasePage();
    void ClearPage();
    CControlList& GetControls() { return m_controls; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CCommentListPanel* GetCommentList() const { return m_comments; }
    // The title bar with the back button and, in delete mode, the delete button, else the write one.
    CTitleBar* AddTitleBar(const char16_t* title);
    // The scrolled panel under the title bar down to the bottom given.
    CVerticalPanel* AddPanel(int bottom);
    // The header (in the control list already) placed first in the panel, with a button over it
    // that opens what the comments belong to.
    void AddHeader(CContainer* header, CVerticalPanel& panel);
    // The comment rows: begun, one per entry (deletable ones with their check box in delete mode),
    // then placed in the panel. Each row belongs to the control list.
    void BeginComments();
    CControl* AddComment(SCommentRow row, bool deletable, int normalMode);
    void EndComments(CVerticalPanel& panel);
    // The page navigator (AddListNavigator, PageControls.h), whose choice goes to the host's OpenPage.
    CPageNavigator* AddNavigator(CVerticalPanel& panel, int id, int pageCount, int currentPage, bool fixed);
    void SetBuilt() { m_built = true; }
    bool IsBuilt() const { return m_built; }

    // The numbers of the page.
    bool IsDeleteMode() const { return m_deleteMode; }
    void SetDeleteMode(bool deleteMode) { m_deleteMode = deleteMode; }
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page > 0 ? page : 1; }
    void TurnBack() { --m_page; }
    int GetTotal() const { return m_total; }
    int GetPageCount() const { return m_pageCount; }
    void SetTotals(int total, int pages);
    // The row tapped last: the place a reply lands; -1 while none was (a comment then lands at
    // the end), 0 once a comment was written.
    void SetLastRow(int row) { m_lastRow = row; }
    // The page a written comment leads to (the total grows with it where it lands at the end).
    void TurnToWritten();

    // The comment the reply being written answers; empty for a new comment.
    const CString& GetParentNo() const { return m_parentNo; }
    void SetParentNo(const CString& parent) { m_parentNo = parent; }

    // The screen has nothing to show and goes (goBack, once, from the loop).
    void LeaveOnce(std::function<void()> goBack);
    bool IsLeaving() const { return m_leaving; }

    // A comment row's check box: the replies under it follow it.
    void CheckRepliesOf(CControl* row);
    // The delete mode, when the member may delete a comment of the page; else the notice, whose
    // closing leaves a delete mode with nothing to delete.
    void EnterDeleteMode();
    // The ticked rows asked about: "예" sends the first deletion. With none ticked the notice, whose
    // closing leaves a delete mode with nothing to delete.
    void AskDeleteChecked();
    // The next deletion sent; none left, the run's notice, whose closing leaves the delete mode
    // (the host's LeaveAfterDeleting).
    void DeleteNextChecked();
    void ClearDeleteRun() { m_deleteRun.Clear(); }
    bool IsDeleteRunFinished() const { return m_deleteRun.IsFinished(); }
    // The run emptied the page: every entry shown was chosen.
    bool DeletedWholePage(int shown) const { return m_deleteRun.GetChosenCount() >= shown; }
    // A delete mode in which the member may delete nothing.
    bool HasNothingDeletable() const { return m_deleteMode && m_built && m_deletableRows == 0; }
    bool IsDeletableBy(const CString& writerId) const;

private:
    bool HasCommentOf(const CString& writerId) const;
    // The title bar's right button: the delete run's question in delete mode, else the writing form.
    void OnTitleRight();
    void OnRowTapped(CControl& row, ERowPart part, int index, bool reply);
    TShowDeleteBox ShowInHost();
    void LeaveIfNothingDeletable();

    CScreen& m_screen;                       // not owned: the screen that holds the body
    ICommentsBodyHost& m_host;               // not owned: the same screen
    CControlList m_controls;                 // owned: every control of the page
    CTitleBar* m_titleBar = nullptr;         // not owned: in m_controls
    CCommentListPanel* m_comments = nullptr; // not owned: in m_controls
    CString m_parentNo;
    bool m_deleteMode = false;
    bool m_built = false;
    bool m_leaving = false;
    int m_page = 1;
    int m_lastRow = -1;
    int m_total = 0;
    int m_pageCount = 1;
    int m_deletableRows = 0;
    CCommentDeleteRun<int> m_deleteRun;
    CLoopStep m_step;
};
