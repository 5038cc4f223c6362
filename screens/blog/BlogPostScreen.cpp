#include "screens/blog/BlogPostScreen.h"

#include "screens/blog/BlogFailureRows.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogOptionsMenu.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "service/api/RequestManager.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"
#include "ui/Image.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

// The post, its deletion and a comment: an empty answer is an answer; the service's refusals show
// its description (else the generic text), a board switched off its own text.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503, .step = EAnswerStep::Box},
    kBlogMenuOffRow,
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .textChoice = EBoxText::RowText},
};

// A picture: whatever its answer, the next one follows (a picture that did not come stays out).
constexpr SAnswerRow kPictureAnswers[] = {
    {.statuses = ANSWER_ANY, .step = EAnswerStep::Content},
};

constexpr UINT kPictureTimerBase = 15;
constexpr UINT kPictureTimerMilliseconds = 100;
constexpr const char16_t* kCommentTitle = u"게시물 댓글 작성";

int ReadNumber(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return 0;
        }
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

} // namespace

CBlogPostScreen::~CBlogPostScreen()
{
    m_controls.DeleteAll();
}

void CBlogPostScreen::Release()
{
    DropPictures();
    CScreen::Release();
    m_controls.DeleteAll();
    m_pieceControls.clear();
    m_bodyTop = nullptr;
    m_panel = nullptr;
    m_pictures.clear();
}

CString CBlogPostScreen::FormatDateLine(const CString& writeDate)
{
    const int hour = ReadNumber(writeDate.Mid(11, 2));
    CString hourText;
    const char16_t* half = u"오전";
    if (hour >= 12) {
        half = u"오후";
        hourText.Format(u"%d", hour == 12 ? 12 : hour - 12);
    } else {
        hourText = writeDate.Mid(11, 2);
    }
    CString line;
    line.Format(u"   %s-%s-%s %s %s:%s", writeDate.Mid(0, 4).GetString(), writeDate.Mid(5, 2).GetString(),
                writeDate.Mid(8, 2).GetString(), half, hourText.GetString(),
                writeDate.Mid(14, 2).GetString());
    return line;
}

// Opening.

CBlogPostScreen::CBlogPostScreen(SBlogPostOpening opening) : CTypedScreen(std::move(opening))
{}

CBlogPostScreen::CBlogPostScreen(SBlogCommentNoticeOpening opening) : CTypedScreen(std::move(opening))
{}

void CBlogPostScreen::OnOpening(const TBlogPostOpening& opening)
{
    if (const auto* notice = std::get_if<SBlogCommentNoticeOpening>(&opening)) {
        SBlogPostOpening post = notice->post;
        post.kind = EBlogPostKind::FromComment;
        TakeOpeningPost(post);
        return;
    }
    TakeOpeningPost(std::get<SBlogPostOpening>(opening));
}

void CBlogPostScreen::OnShownAgain()
{
    if (m_writeMode) {
        // The write screen was left: the post screen leaves with it.
        GetScreenManager()->CompleteTransition();
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    RequestPost();
}

void CBlogPostScreen::TakeCommentInput(const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        RequestPost();
        return;
    }
    m_commentRequest.SetOwnerId(m_ownerId.GetString());
    m_commentRequest.SetParentNo(u"");
    m_commentRequest.SetText(input.m_text.GetString());
    m_commentRequest.SetPostNo(m_postNo.GetString());
    m_calls.Submit(m_commentRequest, kAnswers, &CBlogPostScreen::OnCommentWritten);
}

void CBlogPostScreen::TakeOpeningPost(const SBlogPostOpening& opening)
{
    if (opening.kind != EBlogPostKind::FromComment && opening.kind != EBlogPostKind::FromCommentReply) {
        TakePost(opening);
        return;
    }
    m_openingKind = opening.kind;
    m_picturesClickable = true;
    m_commentsOnly = true;
    m_ownerId = opening.blogId;
    m_postNo = opening.postNo;
    m_ownerName = opening.ownerName;
    m_ownerHomeId = opening.ownerHomeId;
    RequestPost();
}

void CBlogPostScreen::TakeViewerPost(const SBlogPhotoPost& post)
{
    TakeHandedPost({.kind = EBlogPostKind::Post,
                    .blogId = post.blogId,
                    .postNo = post.postNo,
                    .ownerName = post.ownerName,
                    .ownerHomeId = post.ownerHomeId});
}

void CBlogPostScreen::TakeHandedPost(const SBlogPostOpening& post)
{
    m_writeMode = false;
    m_commentsOnly = false;
    TakePost(post);
}

void CBlogPostScreen::TakePost(const SBlogPostOpening& post)
{
    m_openingKind = post.kind;
    if (post.kind == EBlogPostKind::WriteFirst) {
        m_writeMode = true;
        m_ownerId = post.blogId;
        m_postNo = post.postNo;
        m_ownerName = post.ownerName;
        m_ownerHomeId = post.ownerHomeId;
        GetScreenManager()->CompleteTransition();
        // The post written is shown.
        m_results.OpenForResult(SBlogWriteOpening{.ownerId = m_ownerId, .menuNo = post.menuNo},
                                [this](const SBlogPostWritten& written) {
                                    TakeHandedPost({.kind = EBlogPostKind::Written,
                                                    .blogId = written.blogId,
                                                    .postNo = written.postNo});
                                });
        return;
    }
    m_picturesClickable = true;
    if (post.blogId.IsEmpty() || post.postNo.IsEmpty()) {
        ShowShortageNotice();
        return;
    }
    m_ownerId = post.blogId;
    m_postNo = post.postNo;
    m_ownerName = post.ownerName;
    m_ownerHomeId = post.ownerHomeId;
    RequestPost();
}

bool CBlogPostScreen::IsOwnBlog() const
{
    return ::IsOwnBlog(m_ownerId, EBlogOwnTest::BlogIdOnly);
}

void CBlogPostScreen::ShowShortageNotice()
{
    // The opening ends with the box: the screen is gone when it closes.
    m_box.Show({u"블로그 상세보기 화면 이동을 위한 정보 부족(TID, item)"}, EBoxButtons::Ok);
}

// Loading.

void CBlogPostScreen::RequestPost()
{
    DropPictures();
    m_postRequest.SetOwnerId(m_ownerId.GetString());
    m_postRequest.SetPostNo(m_postNo.GetString());
    m_calls.Submit(m_postRequest, kAnswers, &CBlogPostScreen::OnPostLoaded);
}

void CBlogPostScreen::OnDeleted()
{
    // The post is gone: so is the screen, once the member has read it.
    m_box.Show({u"삭제 되었습니다.", u"삭제"}, EBoxButtons::Ok,
               [](EBoxAnswer /*answer*/) { GetScreenManager()->GoBack(0, nullptr); });
}

void CBlogPostScreen::OnCommentWritten()
{
    GetScreenManager()->CompleteTransition();
    // Told the owner's home id as from the badge: the comments hand it on to the screens they open
    // (the post, the owner's profile), which would otherwise ask the service for it.
    OpenComments(EBlogCommentsKind::FromPost);
}

void CBlogPostScreen::OnPicture()
{
    // The picture is taken at the timer, as the post's pictures always were.
    m_pictureTimer = SetTimer(kPictureTimerBase, kPictureTimerMilliseconds);
}

void CBlogPostScreen::OnPostLoaded()
{
    if (m_commentsOnly) {
        OpenCommentsOnly();
        return;
    }
    StartPictures();
}

CString CBlogPostScreen::GetSummary()
{
    const CBlogPostResult& post = m_postRequest.GetPost();
    const CString text = GetFirstMarkupText(post.content, EUnclosedMarker::DropMarker);
    return text.IsEmpty() ? post.title : text;
}

void CBlogPostScreen::OpenCommentsOnly()
{
    // The cancelled opening deletes this screen: the comments' opening is made before it.
    const CBlogPostResult& post = m_postRequest.GetPost();
    const bool reply = m_openingKind == EBlogPostKind::FromCommentReply;
    SBlogCommentsOpening opening{.kind =
                                     reply ? EBlogCommentsKind::CommentReply : EBlogCommentsKind::FromBlog,
                                 .ownerId = m_ownerId,
                                 .ownerName = m_ownerName,
                                 .ownerHomeId = m_ownerHomeId,
                                 .postTitle = post.title,
                                 .summary = GetSummary()};
    opening.postNo.Format(u"%d", post.post_seq);
    opening.replyPermission = ReplyPermissionOf(post.comment_auth);
    EndPendingTransition(EPending::Cancel);
    // The comments stand in this screen's place, over the screen below: a comment notice's go back
    // as the blog home's do, which the notice's opening names.
    if (std::holds_alternative<SBlogCommentNoticeOpening>(GetOpening())) {
        OpenForOpener(SBlogCommentsFromBlogOpening{.comments = std::move(opening)});
        return;
    }
    if (!reply) {
        // A comment notice's post opened plainly: its opener takes nothing back.
        opening.kind = EBlogCommentsKind::FromPost;
    }
    GetScreenManager()->OpenScreen(NewScreen(std::move(opening)), nullptr);
}

// The post shows at once and its pictures follow it. Waiting for all of them first, as the post
// once did, held the pen for as long as they took: each picture that never answered cost its full
// time-out, one after the other (ten of them, minutes), and the member could not even go back. Now
// nothing holds the pen longer than the post's own call.
void CBlogPostScreen::StartPictures()
{
    DropPictures();
    m_pieces = SplitPictureMarkup(m_postRequest.GetPost().content, EUnclosedMarker::DropMarker);
    m_pictureUrls.clear();
    for (const SMarkupPiece& piece : m_pieces) {
        if (piece.picture) {
            m_pictureUrls.push_back(piece.text);
        }
    }
    BuildScreen();
    m_pictureIndex = 0;
    if (!m_pictureUrls.empty()) {
        m_picturesComing = true;
        m_pictureStep.Post([this] { DownloadPicture(0); });
    }
}

void CBlogPostScreen::DownloadPicture(int index)
{
    // The post's pictures go with the member's key, as every call of the post does; the download
    // gives it to the service's own hosts only. The post is shown: they never hold the pen.
    m_pictureRequest.SetUrl(m_pictureUrls[static_cast<std::size_t>(index)]);
    if (!m_calls.Submit(m_pictureRequest, kPictureAnswers, &CBlogPostScreen::OnPicture, EBusy::Hidden)) {
        m_picturesComing = false;
    }
}

void CBlogPostScreen::DropPictures()
{
    m_picturesComing = false;
    m_pictureStep.Cancel();
    if (m_pictureTimer != 0) {
        KillTimer(m_pictureTimer);
        m_pictureTimer = 0;
    }
    CRequestManager::GetInstance()->CancelRequest(&m_pictureRequest);
}

void CBlogPostScreen::OnTimer(UINT id)
{
    KillTimer(id);
    if (m_pictureTimer != 0 && id == static_cast<UINT>(m_pictureTimer)) {
        TakePicture();
    }
}

void CBlogPostScreen::TakePicture()
{
    m_pictureTimer = 0;
    const int status = m_pictureRequest.GetStatus();
    const CDownloadResult& bytes = m_pictureRequest.GetDownload();
    std::unique_ptr<CImage> picture;
    if (status == 200 && bytes.GetLength() > 0) {
        picture = std::make_unique<CImage>(bytes.GetData(), bytes.GetLength());
        SIZE size{};
        picture->GetSize(&size);
        if (size.cx <= 0 || size.cy <= 0) {
            // Bytes that are no picture: nothing to show in its place.
            picture.reset();
        } else if (size.cx > kMaxPictureWidth) {
            picture->ResizeByThumbnail(kMaxPictureWidth, size.cy * kMaxPictureWidth / size.cx);
        }
    }
    if (picture != nullptr && m_pictureIndex < static_cast<int>(m_pictures.size())) {
        m_pictures[static_cast<std::size_t>(m_pictureIndex)] = std::move(picture);
        LayInPicture(m_pictureIndex);
    }
    if (m_pictureIndex + 1 < static_cast<int>(m_pictureUrls.size())) {
        ++m_pictureIndex;
        DownloadPicture(m_pictureIndex);
        return;
    }
    m_picturesComing = false;
}

// Commands.

// The comment badge: the comments, or with none yet the entry of the first one.
void CBlogPostScreen::OnBadge(bool showsPlus)
{
    DropPictures();
    if (!showsPlus) {
        OpenComments(EBlogCommentsKind::FromPost);
        return;
    }
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener, .title = kCommentTitle},
                            [this](const CInputResult& input) { TakeCommentInput(input); });
}

void CBlogPostScreen::OnBottomBar(int tab)
{
    const CBlogPostResult& post = m_postRequest.GetPost();
    switch (tab) {
    case 0:
        OpenNeighbour(post.prev_post_seq, u"이전 글이 없습니다.");
        break;
    case 1:
        OpenList();
        break;
    case 2:
        OpenNeighbour(post.next_post_seq, u"다음 글이 없습니다.");
        break;
    default:
        break;
    }
}

void CBlogPostScreen::OpenNeighbour(int postNo, const char16_t* none)
{
    if (postNo <= 0) {
        ShowNotice({none});
        return;
    }
    DropPictures();
    CString number;
    number.Format(u"%d", postNo);
    GetScreenManager()->ReplaceTopScreen(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::Post,
                                                                    .blogId = m_ownerId,
                                                                    .postNo = number,
                                                                    .ownerName = m_ownerName,
                                                                    .ownerHomeId = m_ownerHomeId}),
                                         nullptr);
}

void CBlogPostScreen::OpenList()
{
    DropPictures();
    CString menuNo;
    menuNo.Format(u"%d", m_postRequest.GetPost().lmenu_seq);
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogPostListOpening{
            .blogId = m_ownerId, .menuNo = menuNo, .ownerName = m_ownerName, .ownerHomeId = m_ownerHomeId}),
        nullptr);
}

void CBlogPostScreen::OpenComments(EBlogCommentsKind kind)
{
    const CBlogPostResult& post = m_postRequest.GetPost();
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogCommentsOpening{.kind = kind,
                                       .ownerId = m_ownerId,
                                       .ownerName = m_ownerName,
                                       .ownerHomeId = m_ownerHomeId,
                                       .postNo = m_postNo,
                                       .postTitle = post.title,
                                       .summary = GetSummary(),
                                       .replyPermission = ReplyPermissionOf(post.comment_auth)}),
        nullptr);
}

void CBlogPostScreen::OpenPhoto(int index)
{
    if (!m_picturesClickable || index < 0 || index >= GetPictureCount()) {
        return;
    }
    DropPictures();
    // The post of the viewer's picture, left or from its post button: that post is shown.
    m_results.OpenForResult(
        SBlogPostPictureOpening{.blogId = m_ownerId,
                                .ownerName = m_ownerName,
                                .ownerHomeId = m_ownerHomeId,
                                .postNo = m_postNo,
                                .postTitle = m_postRequest.GetPost().title,
                                .pictureUrl = m_pictureUrls[static_cast<std::size_t>(index)]},
        [this](const SBlogPictureLeft& left) { TakeViewerPost(left); },
        [this](const SBlogPhotoPost& post) { TakeViewerPost(post); });
}

void CBlogPostScreen::AskDelete()
{
    if (!IsOwnBlog()) {
        return;
    }
    m_box.Show({u"정말 삭제 하시겠습니까?", u"삭제"}, EBoxButtons::YesNo, [this](EBoxAnswer answer) {
        if (answer == EBoxAnswer::Yes) {
            RequestDelete();
        }
    });
}

void CBlogPostScreen::RequestDelete()
{
    DropPictures();
    m_deleteRequest.SetOwnerId(m_ownerId.GetString());
    m_deleteRequest.SetPostNo(m_postNo.GetString());
    m_calls.Submit(m_deleteRequest, kAnswers, &CBlogPostScreen::OnDeleted);
}

CPage* CreateBlogPostScreen(SBlogPostOpening opening)
{
    return new CBlogPostScreen(std::move(opening));
}

CPage* CreateCommentNoticePostScreen(SBlogCommentNoticeOpening opening)
{
    return new CBlogPostScreen(std::move(opening));
}
