#include "screens/blog/BlogCommentsScreen.h"

#include "screens/blog/BlogProfileScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/CommentRows.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputTextWait.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentListWalks.h"
#include "ui/CommentReplyRow.h"
#include "ui/PageNavigator.h"
#include "ui/TitleBar.h"

namespace {

bool IsNotBlocked(const CApiRequest& request)
{
    return !IsBlockAnswer(request.GetErrorInfo());
}

// Any failure: the notice over the screen, shown; closing it leads on (the owner's blog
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
// A comment or reply the service did not take (refused, empty, no answer): the notice over the
// write form, which stays on top with what the member typed, to send again or leave. Not the way
// of the screen's other failures, whose notice leads to the owner's blog home: the form would be
// gone by then, and with it the text the member typed and the service never stored.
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

// The comments with the kind their opening's type stands for, whatever kind the opener gave.
SBlogCommentsOpening WithKind(SBlogCommentsOpening comments, EBlogCommentsKind kind)
{
    comments.kind = kind;
    return comments;
}

} // namespace

// The comments are those of a blog's post: whether the blog is the member's own is told by the
// member's blog id alone, for the menu as for the rows, the delete mode and the tabs, so that one
// test decides all of them. The menus' fetch answers as every other call of the screen: an empty
// answer leaves, a failure shows the notice, whose closing opens the owner's blog home.
const SBlogMenuLook CBlogCommentsScreen::kMenuLook{
    .ownTest = EBlogOwnTest::BlogIdOnly,
    .contactEntry = true,
    .answers = kAnswers,
    .rowHeight = 60,
    .bottomGap = 85,
    .blogHome = EBlogHomeOpening::OnTopWithName,
    .guide = COptionsMenu::EGuideEntry::Inert,
};

CBlogCommentsScreen::CBlogCommentsScreen(SBlogCommentsOpening opening)
    : CTypedScreen(opening, kMenuLook), m_comments(std::move(opening))
{}

CBlogCommentsScreen::CBlogCommentsScreen(SBlogCommentsDeleteOpening opening)
    : CTypedScreen(opening, kMenuLook), m_comments(WithKind(opening.page, EBlogCommentsKind::Page)),
      m_openedWith(EOpenedWith::DeleteMode)
{}

CBlogCommentsScreen::CBlogCommentsScreen(SBlogCommentsFromBlogOpening opening)
    : CTypedScreen(opening, kMenuLook), m_comments(WithKind(opening.comments, EBlogCommentsKind::FromBlog)),
      m_openedWith(EOpenedWith::BlogHome)
{}

void CBlogCommentsScreen::Release()
{
    CScreen::Release();
    m_body.ReleasePage();
    m_body.ClearDeleteRun();
}

// Opening.

void CBlogCommentsScreen::OnOpening(const TBlogCommentsOpening& /*opening*/)
{
    if (TakePost(m_comments)) {
        RequestList();
    }
}

void CBlogCommentsScreen::OnShownAgain()
{
    // A form left some other way (the service-blocked screen left) is gone.
    if (m_ownerId.IsEmpty() || m_postNo.IsEmpty()) {
        m_box.Show({kMissingIdsText}, EBoxButtons::Ok);
        return;
    }
    RequestList();
}

bool CBlogCommentsScreen::TakePost(const SBlogCommentsOpening& opening)
{
    m_ownerId = opening.ownerId;
    m_postNo = opening.postNo;
    m_postTitle = opening.postTitle;
    m_body.SetPage(opening.page);
    m_summary = opening.summary;
    m_ownerName = opening.ownerName;
    m_ownerHomeId = opening.ownerHomeId;
    switch (opening.kind) {
    case EBlogCommentsKind::FromBlog:
        if (m_openedWith != EOpenedWith::BlogHome) {
            // Its back hands the blog home its opening: only the opening that names it opens it.
            return RefuseKind();
        }
        [[fallthrough]];
    case EBlogCommentsKind::FromPostList:
    case EBlogCommentsKind::CommentReply:
    case EBlogCommentsKind::FromPost:
    case EBlogCommentsKind::PlainBack:
        m_body.SetDeleteMode(false);
        break;
    case EBlogCommentsKind::Page:
        m_body.SetDeleteMode(m_openedWith == EOpenedWith::DeleteMode);
        break;
    default:
        return RefuseKind();
    }
    if (m_ownerId.IsEmpty() || m_postNo.IsEmpty()) {
        m_box.Show({kMissingIdsText}, EBoxButtons::Ok);
        return false;
    }
    return true;
}

bool CBlogCommentsScreen::RefuseKind()
{
    // Nothing is asked for; the opening ends with the warning.
    m_box.Show({kWrongKindText, kWrongKindTitle}, EBoxButtons::Ok);
    return false;
}

void CBlogCommentsScreen::LeaveEmpty()
{
    // Nothing left to show: back to the screen below, once, without an argument.
    m_body.LeaveOnce([] { GetScreenManager()->GoBack(0, nullptr); });
}

// The calls.

void CBlogCommentsScreen::RequestList()
{
    CString page;
    page.Format(u"%d", m_body.GetPage());
    m_listRequest.SetOwnerId(m_ownerId);
    m_listRequest.SetPostNo(m_postNo);
    m_listRequest.SetPage(page);
    m_listRequest.SetPerPage(CString(u"9"));
    m_calls.Submit(m_listRequest, kListAnswers, &CBlogCommentsScreen::OnListAnswer);
}

void CBlogCommentsScreen::RequestWrite(const CString& text, bool secret)
{
    m_writeRequest.SetOwnerId(m_ownerId);
    m_writeRequest.SetParentNo(m_body.GetParentNo());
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
    m_calls.Submit(m_deleteRequest, kAnswers, &CBlogCommentsScreen::OnDeleted);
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

bool CBlogCommentsScreen::LeaveIfEmpty(EAnswerStep step)
{
    if (!CompleteIfEmpty(step)) {
        return false;
    }
    m_body.SetTotals(0, 0);
    LeaveEmpty();
    return true;
}

void CBlogCommentsScreen::OnMainId(EAnswerStep step)
{
    if (!LeaveIfEmpty(step)) {
        OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::Blog);
    }
}

void CBlogCommentsScreen::OnMain(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    m_ownerHomeId = m_mainRequest.GetMain().hmyd_id;
    OpenProfile();
}

void CBlogCommentsScreen::OnListAnswer(EAnswerStep step)
{
    if (LeaveIfEmpty(step)) {
        return;
    }
    if (step == EAnswerStep::Closed) {
        m_closed = true;
        Build();
        GetScreenManager()->CompleteTransition();
        CString text;
        text.Format(kServiceUnavailableStatusFirstText, m_listRequest.GetStatus());
        m_box.Show({text, kNoticeTitle}, EBoxButtons::Ok,
                   [this](EBoxAnswer /*answer*/) { OpenOwnBlogHome(); });
        return;
    }
    m_closed = false;
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    if (list.comments.GetSize() == 0) {
        GetScreenManager()->CompleteTransition();
        LeaveEmpty();
        return;
    }
    m_body.SetTotals(list.comments[0].totalcount, list.comments[0].totalpage);
    Build();
    GetScreenManager()->CompleteTransition();
}

void CBlogCommentsScreen::OnWritten()
{
    m_body.TurnToWritten();
    RequestList();
}

void CBlogCommentsScreen::OnDeleted(EAnswerStep step)
{
    // A deletion answered with nothing is answered as every call of the screen: the run ends
    // there, and the delete mode leaves with nothing to show (the list below asks for its page
    // again). A refused one ends the run too, under the notice whose closing opens the owner's
    // blog home (OnAnswerBoxClosed).
    if (step == EAnswerStep::Empty) {
        m_body.ClearDeleteRun();
        LeaveIfEmpty(step);
        return;
    }
    m_body.SetLastRow(-1);
    m_body.DeleteNextChecked();
}

void CBlogCommentsScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer /*answer*/)
{
    LeaveAfterFailure();
}

void CBlogCommentsScreen::LeaveAfterFailure()
{
    if (m_body.GetTitleBar() == nullptr) {
        // Shown empty under the failure: the blog home may fail in turn and stay away, and the
        // member must still be able to leave.
        AddTitleBar();
        Invalidate();
    }
    OpenOwnBlogHome();
}

void CBlogCommentsScreen::OpenOwnBlogHome()
{
    GetScreenManager()->OpenScreenClearHistory(
        NewScreen(
            SBlogHomeOpening{.kind = EBlogHomeKind::Blog, .ownerId = m_ownerId, .ownerName = m_ownerName}),
        nullptr);
}

void CBlogCommentsScreen::OpenProfile()
{
    OpenBlogProfile(m_ownerId, m_ownerName, m_ownerHomeId);
}

// The body's notices.

void CBlogCommentsScreen::ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed)
{
    m_box.Show(texts, buttons, std::move(onClosed));
}

// The taps on the page.

void CBlogCommentsScreen::GoBackFromComments()
{
    if (const auto* fromBlog = std::get_if<SBlogCommentsFromBlogOpening>(&GetOpening())) {
        HandBackFor(*fromBlog, 0,
                    SBlogHomeOpening{.kind = EBlogHomeKind::FromComments, .ownerId = m_ownerId});
        return;
    }
    switch (m_comments.kind) {
    case EBlogCommentsKind::CommentReply:
        GetScreenManager()->OpenHomeScreen(nullptr);
        break;
    case EBlogCommentsKind::Page:
        if (IsDeleteMode()) {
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

void CBlogCommentsScreen::OpenWriteForm(int row)
{
    // A comment on the post, or a reply under the comment of the row (named by its number).
    CString parent;
    const CBlogCommentItem* entry = GetEntry(row);
    if (entry != nullptr) {
        parent.Format(u"%d", entry->comment_seq);
    }
    m_body.SetParentNo(parent);
    // Several lines, no initial text, no length limit, the secret box, some text needed. Left: the
    // page is shown again as it is now. A text: refused, the form stays on top with it, and what it
    // sends again comes here again.
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener,
                          .title = entry != nullptr ? kReplyTitle : kWriteTitle,
                          .secret = ESecretOption::Shown},
        TakeInputText([this](const CInputResult& input) { RequestWrite(input.m_text, input.m_secret != 0); },
                      [this] { RequestList(); }));
}

void CBlogCommentsScreen::OpenWriterOf(int row)
{
    if (const CBlogCommentItem* entry = GetEntry(row)) {
        RequestMainId(entry->writer_id);
    }
}

SBlogCommentsOpening CBlogCommentsScreen::MakePageOpening() const
{
    return SBlogCommentsOpening{.kind = EBlogCommentsKind::Page,
                                .ownerId = m_ownerId,
                                .ownerName = m_ownerName,
                                .ownerHomeId = m_ownerHomeId,
                                .postNo = m_postNo,
                                .postTitle = m_postTitle,
                                .summary = m_summary,
                                .page = m_body.GetPage()};
}

void CBlogCommentsScreen::OpenPage(const CPageChoice& choice)
{
    if (choice.yearFlag != 0) {
        return;
    }
    m_body.SetPage(choice.page + 1);
    // The delete mode's next page is the delete mode too: it goes back to the list under it.
    if (IsDeleteMode()) {
        ReplaceWith(SBlogCommentsDeleteOpening{.page = MakePageOpening()});
    } else {
        ReplaceWith(MakePageOpening());
    }
}

void CBlogCommentsScreen::OpenCommentedItem()
{
    if (IsDeleteMode()) {
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::FromComments,
                                                              .blogId = m_ownerId,
                                                              .postNo = m_postNo,
                                                              .ownerName = m_ownerName,
                                                              .ownerHomeId = m_ownerHomeId}),
                                   nullptr);
}

// The tabs and the blog menu.

void CBlogCommentsScreen::AddLeadingMenuEntries(COptionsMenu& menu)
{
    menu.Add(u"  댓글 삭제", [this] {
        // Already the delete mode: a second one on top would return to this one, not to the list.
        if (!IsDeleteMode()) {
            m_body.EnterDeleteMode();
        }
    });
}

void CBlogCommentsScreen::OpenOwnerContact()
{
    if (!m_ownerHomeId.IsEmpty()) {
        OpenProfile();
        return;
    }
    m_mainRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_mainRequest, kAnswers, &CBlogCommentsScreen::OnMain);
}

// Deleting.

void CBlogCommentsScreen::OpenDeleteMode()
{
    m_results.OpenForResult(SBlogCommentsDeleteOpening{.page = MakePageOpening()},
                            [this](const SBlogCommentsReturn& back) {
                                // Back from the delete mode: the page as the service has it now.
                                m_body.SetPage(back.page);
                                m_body.SetDeleteMode(false);
                                RequestList();
                            });
}

bool CBlogCommentsScreen::SendCommentDeletion(int index)
{
    const CBlogCommentItem* entry = GetEntry(index);
    if (entry != nullptr) {
        RequestDelete(entry->comment_seq);
    }
    return entry != nullptr;
}

void CBlogCommentsScreen::ReturnFromDeleteMode()
{
    if (const auto* deleting = std::get_if<SBlogCommentsDeleteOpening>(&GetOpening())) {
        HandBackFor(*deleting, 0, SBlogCommentsReturn{.page = m_body.GetPage()});
        return;
    }
    GetScreenManager()->GoBack(0, nullptr);
}

void CBlogCommentsScreen::LeaveAfterDeleting()
{
    if (!m_body.DeletedWholePage(GetCommentCount())) {
        ReturnFromDeleteMode();
        return;
    }
    // The page emptied: the page before it, or, on the first page, past the list.
    if (m_body.GetPage() <= 1) {
        GetScreenManager()->GoBack(1, nullptr);
        return;
    }
    m_body.TurnBack();
    ReturnFromDeleteMode();
}

// The answer's entries.

int CBlogCommentsScreen::GetCommentCount() const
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

CString CBlogCommentsScreen::GetCommentWriterId(int index) const
{
    const CBlogCommentItem* entry = GetEntry(index);
    return entry != nullptr ? entry->writer_id : CString();
}

CPage* CreateBlogCommentsScreen(SBlogCommentsOpening opening)
{
    return new CBlogCommentsScreen(std::move(opening));
}
