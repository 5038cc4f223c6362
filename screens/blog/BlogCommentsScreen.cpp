#include "screens/blog/BlogCommentsScreen.h"

#include "screens/blog/BlogProfileScreen.h"

#include "screens/common/CommentRows.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentListWalks.h"
#include "ui/CommentReplyRow.h"
#include "ui/MessageBox.h"
#include "ui/MessageBoxes.h"
#include "ui/PageNavigator.h"
#include "ui/TitleBar.h"

namespace {

bool IsNotBlocked(const CApiRequest& request)
{
    return !IsBlockAnswer(request.GetErrorInfo());
}

// Any failure: the numbered notice over the screen, shown; closing it leads on (the owner's blog
// home, or the list of a delete run the service stopped).
constexpr SAnswerRow kFailureRow{.statuses = ANSWER_FAILED,
                                 .step = EAnswerStep::Box,
                                 .pending = EPending::Complete,
                                 .text = kServiceUnavailableStatusFirstText,
                                 .textChoice = EBoxText::RowTextWithStatus,
                                 .close = EBoxClose::Reports};
// The comments: 204 leaves nothing to show, 503 (the menu not in use) shows the closed page
// under the notice.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed, .when = &IsNotBlocked},
    kFailureRow,
};
// A comment or reply the service did not take (refused, empty, no answer): the numbered notice
// over the write form, which stays on top with what the member typed, to send again or leave.
constexpr SAnswerRow kWriteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Cancel,
     .text = kServiceUnavailableStatusFirstText,
     .textChoice = EBoxText::RowTextWithStatus},
};
// Every other call.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    kFailureRow,
};

constexpr const char16_t* kMissingIdsText = u"블로그 댓글 보기 화면 이동을 위한 정보 부족(TID, item)";
constexpr const char16_t* kWrongKindText = u"fromID값이 명확하지 않습니다.";
constexpr const char16_t* kWrongKindTitle = u"경고";
constexpr const char16_t* kDeleteTitle = u"삭제";
constexpr int kYes = 1;

} // namespace

// The comments are those of a blog's post: whether the blog is the member's own is told by the
// member's blog id alone, for the menu as for the rows, the delete mode and the tabs, so that one
// test decides all of them.
const SBlogMenuLook CBlogCommentsScreen::kMenuLook{
    .ownTest = EBlogOwnTest::BlogIdOnly,
    .contactEntry = true,
    .rowHeight = 60,
    .bottomGap = 85,
    .blogHome = EBlogHomeOpening::OnTopWithName,
    .guide = COptionsMenu::EGuideEntry::Inert,
};

CBlogCommentsScreen::~CBlogCommentsScreen()
{
    m_controls.DeleteAll();
}

void CBlogCommentsScreen::Release()
{
    CScreen::Release();
    m_step.Cancel();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_comments = nullptr;
    m_deleteRun.Clear();
}

bool CBlogCommentsScreen::IsOwnBlog() const
{
    return ::IsOwnBlog(m_ownerId, kMenuLook.ownTest);
}

// Opening.

void CBlogCommentsScreen::OnArgs(CNavArg* argument)
{
    if (m_awaitingWriter) {
        if (const auto* input = dynamic_cast<const CInputResult*>(argument)) {
            OnInputResult(*input);
            return;
        }
        // Shown again some other way (the service-blocked screen left): the form is gone.
        m_awaitingWriter = false;
    }
    if (const auto* back = dynamic_cast<const CBlogCommentsReturn*>(argument)) {
        // Back from the delete mode: the page as the service has it now.
        m_page = back->m_page > 0 ? back->m_page : 1;
        m_deleteMode = false;
        RequestList();
        return;
    }
    if (const auto* item = dynamic_cast<const CBoardItemArg*>(argument)) {
        if (TakeOpening(*item)) {
            RequestList();
        }
        return;
    }
    if (m_ownerId.IsEmpty() || m_postNo.IsEmpty()) {
        EndPendingTransition(EPending::Cancel);
        ShowMessageBox(nullptr, nullptr, kMissingIdsText, nullptr, MSGBOX_BUTTONS_OK);
        return;
    }
    RequestList();
}

bool CBlogCommentsScreen::TakeOpening(const CBoardItemArg& argument)
{
    m_ownerId = argument.m_ownerId;
    m_postNo = argument.m_itemNo;
    m_postTitle = argument.m_photoTitle;
    m_page = argument.m_page > 0 ? argument.m_page : 1;
    m_summary = argument.m_photoText;
    m_openingKind = argument.m_kind;
    m_ownerName = argument.m_ownerName;
    m_ownerHomeId = argument.m_listText;
    switch (argument.m_kind) {
    case NAVKIND_BLOG:
    case NAVKIND_BLOG_POST:
    case NAVKIND_BLOG_COMMENT_REPLY:
    case NAVKIND_BLOG_FROM_POST:
    case NAVKIND_BLOG_COMMENTS_PLAIN_BACK:
        m_deleteMode = false;
        break;
    case NavKind(EBlogCommentsKind::Page):
        // The page given: the normal list; else the delete mode.
        m_deleteMode = argument.m_pageGiven != 1;
        break;
    default:
        // Nothing is asked for; the opening ends with the warning.
        EndPendingTransition(EPending::Cancel);
        ShowMessageBox(nullptr, nullptr, kWrongKindText, kWrongKindTitle, MSGBOX_BUTTONS_OK);
        return false;
    }
    if (m_ownerId.IsEmpty() || m_postNo.IsEmpty()) {
        EndPendingTransition(EPending::Cancel);
        ShowMessageBox(nullptr, nullptr, kMissingIdsText, nullptr, MSGBOX_BUTTONS_OK);
        return false;
    }
    return true;
}

void CBlogCommentsScreen::OnInputResult(const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED || input.m_text.IsEmpty()) {
        // Left: the page is shown again as it is now.
        m_awaitingWriter = false;
        RequestList();
        return;
    }
    // The form stays awaited until the comment is written: refused, it stays on top with the
    // text, and its next result comes back here.
    RequestWrite(input.m_text, input.m_secret != 0);
}

void CBlogCommentsScreen::LeaveEmpty()
{
    // Nothing left to show: back to the screen below, once, without an argument.
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    // Once the completion of the screen's own opening has been carried out (it goes to the loop
    // first), so that the screen below is the one gone back to.
    m_step.Post([] { GetScreenManager()->GoBack(0, nullptr); });
}

// The calls.

void CBlogCommentsScreen::RequestList()
{
    CString page;
    page.Format(u"%d", m_page);
    m_listRequest.SetOwnerId(m_ownerId);
    m_listRequest.SetPostNo(m_postNo);
    m_listRequest.SetPage(page);
    m_listRequest.SetPerPage(CString(u"9"));
    m_calls.Submit(m_listRequest, kListAnswers, &CBlogCommentsScreen::OnListAnswer);
}

void CBlogCommentsScreen::RequestWrite(const CString& text, bool secret)
{
    m_writeRequest.SetOwnerId(m_ownerId);
    m_writeRequest.SetParentNo(m_parentNo);
    m_writeRequest.SetSecretYn(CString(secret ? u"1" : u"0"));
    m_writeRequest.SetText(text);
    m_writeRequest.SetPostNo(m_postNo);
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CBlogCommentsScreen::OnWritten);
}

void CBlogCommentsScreen::RequestDelete(int commentNo)
{
    CString comment;
    comment.Format(u"%d", commentNo);
    m_deleteRequest.SetOwnerId(m_ownerId);
    m_deleteRequest.SetPostNo(m_postNo);
    m_deleteRequest.SetCommentNo(comment);
    m_calls.Submit(m_deleteRequest, kAnswers, &CBlogCommentsScreen::OnDeleted,
                   {.boxClosed = &CBlogCommentsScreen::OnDeleteRefused});
}

void CBlogCommentsScreen::RequestMainId(const CString& writerId)
{
    // An anonymous writer has no page to visit.
    if (writerId.IsEmpty()) {
        return;
    }
    m_mainIdRequest.SetMemberId(writerId);
    m_calls.Submit(m_mainIdRequest, kAnswers, &CBlogCommentsScreen::OnMainId);
}

bool CBlogCommentsScreen::CompleteIfEmpty(EAnswerStep step)
{
    if (step != EAnswerStep::Empty) {
        return false;
    }
    GetScreenManager()->CompleteTransition();
    return true;
}

void CBlogCommentsScreen::OnMainId(EAnswerStep step)
{
    if (!CompleteIfEmpty(step)) {
        OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, NAVKIND_BY_ID, NAVKIND_BLOG);
    }
}

void CBlogCommentsScreen::OnMain(EAnswerStep step)
{
    if (CompleteIfEmpty(step)) {
        return;
    }
    m_ownerHomeId = m_mainRequest.GetMain().hmyd_id;
    OpenProfile();
}

void CBlogCommentsScreen::OnListAnswer(EAnswerStep step)
{
    if (CompleteIfEmpty(step)) {
        m_totalCount = 0;
        m_pageCount = 0;
        LeaveEmpty();
        return;
    }
    if (step == EAnswerStep::Closed) {
        m_closed = true;
        Build();
        GetScreenManager()->CompleteTransition();
        CString text;
        text.Format(kServiceUnavailableStatusFirstText, m_listRequest.GetStatus());
        m_failed = true;
        ShowOwnNotice(text, kNoticeTitle, MSGBOX_BUTTONS_OK);
        return;
    }
    m_closed = false;
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    if (list.comments.GetSize() == 0) {
        GetScreenManager()->CompleteTransition();
        LeaveEmpty();
        return;
    }
    m_totalCount = list.comments[0].totalcount;
    m_pageCount = list.comments[0].totalpage;
    Build();
    GetScreenManager()->CompleteTransition();
}

void CBlogCommentsScreen::OnWritten()
{
    m_awaitingWriter = false;
    m_page = GetCommentPageAfterWrite(m_page, m_pageCount, m_totalCount, m_lastRow, kPerPage, &m_totalCount);
    m_lastRow = 0;
    RequestList();
}

void CBlogCommentsScreen::OnDeleted(EAnswerStep step)
{
    if (CompleteIfEmpty(step)) {
        // Nothing is known of what became of the comment: the run ends and the page shows what
        // the service holds.
        m_deleteRun.Clear();
        RequestList();
        return;
    }
    m_lastRow = -1;
    DeleteNextChecked();
}

void CBlogCommentsScreen::OnDeleteRefused(int /*result*/)
{
    // The run stopped where the service refused: the list shows what it holds now.
    ReturnFromDeleteMode();
}

void CBlogCommentsScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, int /*result*/)
{
    if (m_titleBar == nullptr) {
        // Shown empty under the failure: the blog home may fail in turn and stay away, and the
        // member must still be able to leave.
        AddTitleBar();
        Invalidate();
    }
    OpenOwnBlogHome();
}

void CBlogCommentsScreen::OpenOwnBlogHome()
{
    m_blogHomeArg.Clear();
    m_blogHomeArg.m_kind = NAVKIND_BLOG;
    m_blogHomeArg.m_ownerId = m_ownerId;
    m_blogHomeArg.m_ownerName = m_ownerName;
    GetScreenManager()->OpenScreenClearHistory(NewBlogHomeScreen(), &m_blogHomeArg);
}

void CBlogCommentsScreen::OpenProfile()
{
    OpenBlogProfile(m_ownerId, m_ownerName, m_ownerHomeId);
}

// The screen's own notices; their closing reaches the screen only while it lives.

void CBlogCommentsScreen::ShowOwnNotice(const char16_t* text, const char16_t* title, int buttons)
{
    ShowMessageBox(&CBlogCommentsScreen::OnOwnNoticeClosed, m_link.GetUserValue(), text, title, buttons);
}

void CBlogCommentsScreen::OnOwnNoticeClosed(int result, void* link)
{
    if (auto* screen = CLiveLink::FindAs<CBlogCommentsScreen>(link)) {
        screen->OnNoticeClosed(result);
    }
}

void CBlogCommentsScreen::OnNoticeClosed(int result)
{
    if (m_failed) {
        OpenOwnBlogHome();
    } else if (m_deleteMode && m_built && m_deletableRows == 0) {
        ReturnFromDeleteMode();
    } else if (m_deleteRun.IsFinished()) {
        LeaveAfterDeleting();
    } else if (result == kYes) {
        DeleteNextChecked();
    }
}

// Commands.

void CBlogCommentsScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    RunCommentsPageCommand(*this, {ID_TITLE_BAR, ID_HEADER_BUTTON, ID_NAVIGATOR, ID_TAB_BAR}, m_titleBar,
                           sender, code, a);
}

void CBlogCommentsScreen::OnTitleCommand(int code)
{
    if (code == TITLEBAR_LEFT) {
        GoBackByKind();
    } else if (code == TITLEBAR_RIGHT) {
        if (m_deleteMode) {
            AskDeleteChecked();
        } else {
            // A new comment is counted as such (last row -1) each time, the second in a row too:
            // it goes to the end of the list, and when the last page was full it opens a page of
            // its own, which is the page shown after it.
            m_lastRow = -1;
            OpenWriteForm(kWriteTitle, CString());
        }
    }
}

void CBlogCommentsScreen::GoBackByKind()
{
    switch (m_openingKind) {
    case NAVKIND_BLOG:
        m_blogHomeArg.Clear();
        m_blogHomeArg.m_kind = NavKind(EBlogHomeKind::FromComments);
        m_blogHomeArg.m_ownerId = m_ownerId;
        GetScreenManager()->GoBack(0, &m_blogHomeArg);
        break;
    case NAVKIND_BLOG_COMMENT_REPLY:
        GetScreenManager()->OpenHomeScreen(nullptr);
        break;
    case NavKind(EBlogCommentsKind::Page):
        if (m_deleteMode) {
            ReturnFromDeleteMode();
        } else {
            GetScreenManager()->GoBack(0, nullptr);
        }
        break;
    default:
        GetScreenManager()->GoBack(0, nullptr);
        break;
    }
}

void CBlogCommentsScreen::OpenWriteForm(const char16_t* title, const CString& parent)
{
    m_awaitingWriter = true;
    m_parentNo = parent;
    // Several lines, no initial text, no length limit, the secret box, some text needed.
    GetScreenManager()->OpenScreen(NewTextInputScreen(this, title, 0, 0, nullptr, -1, 1, 1), nullptr);
}

void CBlogCommentsScreen::OnCommentCommand(CControl* row, int code, int index)
{
    const CBlogCommentItem* entry = GetEntry(index);
    if (entry == nullptr) {
        return;
    }
    switch (code) {
    case CCommentEntryRow::kRowButtonId:
        if (!m_deleteMode) {
            m_lastRow = index;
            RequestMainId(entry->writer_id);
        }
        break;
    case CCommentEntryRow::kReplyButtonId:
        if (!m_deleteMode) {
            m_lastRow = index;
            CString parent;
            parent.Format(u"%d", entry->comment_seq);
            OpenWriteForm(kReplyTitle, parent);
        }
        break;
    case CCommentEntryRow::kCheckBoxId:
        if (m_comments != nullptr) {
            CheckRepliesUnder(*m_comments, *static_cast<CCommentEntryRow*>(row));
            Invalidate();
        }
        break;
    default:
        break;
    }
}

void CBlogCommentsScreen::OnReplyCommand(int code, int index)
{
    if (m_deleteMode || code != CCommentReplyRow::kRowButtonId) {
        return;
    }
    if (const CBlogCommentItem* entry = GetEntry(index)) {
        m_lastRow = index;
        RequestMainId(entry->writer_id);
    }
}

CBoardItemArg& CBlogCommentsScreen::FillPageArg(int kind)
{
    m_pageArg.Clear();
    m_pageArg.m_kind = kind;
    m_pageArg.m_ownerId = m_ownerId;
    m_pageArg.m_itemNo = m_postNo;
    m_pageArg.m_photoTitle = m_postTitle;
    m_pageArg.m_photoText = m_summary;
    m_pageArg.m_page = m_page;
    m_pageArg.m_ownerName = m_ownerName;
    m_pageArg.m_listText = m_ownerHomeId;
    return m_pageArg;
}

void CBlogCommentsScreen::OpenPage(const CPageChoice* choice)
{
    if (choice == nullptr || choice->yearFlag != 0) {
        return;
    }
    m_page = choice->page + 1;
    CBoardItemArg& argument = FillPageArg(NavKind(EBlogCommentsKind::Page));
    argument.m_pageGiven = m_deleteMode ? 0 : 1;
    GetScreenManager()->ReplaceTopScreen(NewBlogCommentsScreen(0), &argument);
}

void CBlogCommentsScreen::OpenCommentedItem()
{
    if (m_deleteMode) {
        return;
    }
    GetScreenManager()->OpenScreen(NewBlogPostScreen({.kind = EBlogPostKind::FromComments,
                                                      .blogId = m_ownerId,
                                                      .postNo = m_postNo,
                                                      .ownerName = m_ownerName,
                                                      .ownerHomeId = m_ownerHomeId}),
                                   nullptr);
}

// The tabs and the blog menu.

void CBlogCommentsScreen::AddLeadingBlogEntries(COptionsMenu& menu)
{
    menu.Add(u"  댓글 삭제", kMenuDelete);
}

void CBlogCommentsScreen::OnLeadingBlogAction(int action)
{
    if (action == kMenuDelete) {
        EnterDeleteMode();
    }
}

void CBlogCommentsScreen::OpenBlogOwnerContact()
{
    if (!m_ownerHomeId.IsEmpty()) {
        OpenProfile();
        return;
    }
    m_mainRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_mainRequest, kAnswers, &CBlogCommentsScreen::OnMain);
}

// Deleting.

void CBlogCommentsScreen::EnterDeleteMode()
{
    if (m_deleteMode) {
        // Already the delete mode: a second one on top would return to this one, not to the list.
        return;
    }
    if (!IsOwnBlog() && !HasEntryOf(ReadSettingValue(u"TidOrivoMe"))) {
        ShowOwnNotice(u"삭제 가능한 댓글이 없습니다.", kNoticeTitle, MSGBOX_BUTTONS_OK);
        return;
    }
    CBoardItemArg& argument = FillPageArg(NavKind(EBlogCommentsKind::Page));
    argument.m_pageGiven = 0;
    GetScreenManager()->OpenScreen(NewBlogCommentsScreen(0), &argument);
}

void CBlogCommentsScreen::AskDeleteChecked()
{
    const CString me = ReadSettingValue(u"TidOrivoMe");
    const EDeleteChoice choice =
        ChooseTickedComments(m_comments, m_deleteRun, IsOwnBlog(), [this, &me](int index) {
            const CBlogCommentItem* entry = GetEntry(index);
            return entry != nullptr && entry->writer_id == me;
        });
    if (choice == EDeleteChoice::NoneChosen) {
        ShowOwnNotice(u"삭제 할 댓글을 선택해 주세요", kNoticeTitle, MSGBOX_BUTTONS_OK);
    } else if (choice == EDeleteChoice::Ask) {
        ShowOwnNotice(u"댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?", kDeleteTitle,
                      MSGBOX_BUTTONS_YES_NO);
    }
}

void CBlogCommentsScreen::DeleteNextChecked()
{
    const bool sent = SendNextDeletion(m_deleteRun, [this](int index) {
        const CBlogCommentItem* entry = GetEntry(index);
        if (entry != nullptr) {
            RequestDelete(entry->comment_seq);
        }
        return entry != nullptr;
    });
    if (!sent) {
        ShowOwnNotice(u"삭제 되었습니다.", kDeleteTitle, MSGBOX_BUTTONS_OK);
    }
}

void CBlogCommentsScreen::ReturnFromDeleteMode()
{
    m_return.Clear();
    m_return.m_kind = NavKind(EBlogCommentsKind::Page);
    m_return.m_page = m_page;
    GetScreenManager()->GoBack(0, &m_return);
}

void CBlogCommentsScreen::LeaveAfterDeleting()
{
    if (m_deleteRun.GetChosenCount() < GetEntryCount()) {
        ReturnFromDeleteMode();
        return;
    }
    // The page emptied: the page before it, or, on the first page, past the list.
    if (m_page <= 1) {
        GetScreenManager()->GoBack(1, nullptr);
        return;
    }
    --m_page;
    ReturnFromDeleteMode();
}

// The answer's entries.

int CBlogCommentsScreen::GetEntryCount() const
{
    return const_cast<CBlogCommentListRequest&>(m_listRequest).GetComments().comments.GetSize();
}

const CBlogCommentItem* CBlogCommentsScreen::GetEntry(int index) const
{
    const CBlogCommentListResult& list = const_cast<CBlogCommentListRequest&>(m_listRequest).GetComments();
    if (index < 0 || index >= list.comments.GetSize()) {
        return nullptr;
    }
    return &list.comments[index];
}

bool CBlogCommentsScreen::HasEntryOf(const CString& writerId) const
{
    for (int i = 0; i < GetEntryCount(); ++i) {
        if (GetEntry(i)->writer_id == writerId) {
            return true;
        }
    }
    return false;
}

bool CBlogCommentsScreen::IsDeletableBy(const CString& writerId) const
{
    return IsOwnBlog() || writerId == ReadSettingValue(u"TidOrivoMe");
}

CPage* CreateBlogCommentsScreen(int replyPermission)
{
    return new CBlogCommentsScreen(replyPermission);
}
