/*
 * Runs the blog home from opening to tap: it settles which blog to show, fetches that blog's main
 * page and turns taps into further calls or new screens. An opening and a return both pass through
 * ShowBlog and RequestBlogMain, and OnMain builds the page from the answer. A tapped recent image
 * or comment first fetches its post; OnPostAnswer then picks the destination from m_fromComment,
 * so that flag has to be set before the call. Recent posts and menu buttons open their screens
 * directly. These commands read GetMain() again, so the row and menu indices kept with the page
 * hold only for the answer it was built from.
 */
#include "screens/blog/BlogHomeScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/Logout.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/PictureMarkup.h"
#include "shell/ScreenManager.h"
#include "ui/TitleBar.h"

namespace {

// The blog's main page, the opening call: the service's description (else the generic text) for
// its refusals and an empty answer, the delayed text for every other failure.
constexpr SAnswerRow kMainAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_403 | ANSWER_409 | ANSWER_500 | ANSWER_503,
     .step = EAnswerStep::Box},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};
// The post of a recent image or comment: a post that is gone has a text of its own.
constexpr SAnswerRow kPostAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_409 | ANSWER_500 | ANSWER_503, .step = EAnswerStep::Box},
    {.statuses = ANSWER_403,
     .step = EAnswerStep::Box,
     .text = u"게시물이 없습니다!",
     .textChoice = EBoxText::RowText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};
// The member's main id, for the home tab.
constexpr AnswerTable kMainIdAnswers = kMainAnswers;

// The logout button's question; Yes starts over at once.
constexpr SLogoutTexts kBlogHomeLogout{u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.",
                                       u"로그아웃", false};

} // namespace

CBlogHomeScreen::~CBlogHomeScreen()
{
    m_controls.DeleteAll();
}

void CBlogHomeScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // The panel belonged to m_controls and was deleted with it, so the pointer has to be cleared
    // too.
    m_panel = nullptr;
}

bool CBlogHomeScreen::IsOwnBlog() const
{
    return IsMembersMainHome(m_ownerId);
}

// Opening.

CBlogHomeScreen::CBlogHomeScreen(SBlogHomeOpening opening) : CTypedScreen(std::move(opening))
{}

void CBlogHomeScreen::OnOpening(const SBlogHomeOpening& opening)
{
    // The blog is taken first because ShowBlog reads the owner id stored by it.
    TakeBlog(opening);
    ShowBlog();
}

void CBlogHomeScreen::OnShownAgain()
{
    ShowBlog();
}

// The result handler for the comments, the guestbook and the photo list. If TakeBlog does not
// accept the kind handed back, the blog already shown is simply loaded again.
void CBlogHomeScreen::TakeBlogShownAgain(const SBlogHomeOpening& back)
{
    TakeBlog(back);
    ShowBlog();
}

// The id is taken over even when empty, which makes ShowBlog fall back to the member's own blog.
// An empty name leaves the previous one standing until the main answer brings the current name
// (AddTitle).
void CBlogHomeScreen::TakeBlog(const SBlogHomeOpening& blog)
{
    switch (blog.kind) {
    case EBlogHomeKind::ById:
    case EBlogHomeKind::FromContent:
    case EBlogHomeKind::Blog:
    case EBlogHomeKind::FromComments:
        m_ownerId = blog.ownerId;
        if (!blog.ownerName.IsEmpty()) {
            m_ownerName = blog.ownerName;
        }
        m_kind = blog.kind;
        m_backValue = blog.backValue;
        break;
    default:
        // A kind the blog home does not take (a number from outside): the blog shown stays.
        break;
    }
}

void CBlogHomeScreen::ShowBlog()
{
    // No owner id means the member's own blog. The id read from the settings is stored in
    // m_ownerId, so the calls and the openings made later use the resolved id, not the empty one.
    if (m_ownerId.IsEmpty()) {
        m_ownerId = ReadSettingValue(kSettingMyBlogId);
    }
    if (m_ownerId.IsEmpty()) {
        // No blog to show: the opening ends instead of asking for nobody's blog.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestBlogMain();
}

// The calls.

void CBlogHomeScreen::RequestBlogMain()
{
    m_mainRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_mainRequest, kMainAnswers, &CBlogHomeScreen::OnMain);
}

// The answer comes later, so the tapped place and post number are kept until then; OnPostAnswer
// opens a written post by that number. The caller sets m_fromComment beforehand.
void CBlogHomeScreen::RequestPost(const CString& postNo, int index)
{
    m_postRequest.SetOwnerId(m_ownerId.GetString());
    m_postRequest.SetPostNo(postNo.GetString());
    m_tappedIndex = index;
    m_tappedPostNo = postNo;
    m_calls.Submit(m_postRequest, kPostAnswers, &CBlogHomeScreen::OnPostAnswer);
}

void CBlogHomeScreen::RequestMemberMainId(const CString& memberId)
{
    m_mainIdRequest.SetMemberId(memberId.GetString());
    m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CBlogHomeScreen::OnMainId);
}

void CBlogHomeScreen::OnMain()
{
    // The page is built before the transition completes, so the screen comes up with its contents
    // in place.
    BuildHome();
    GetScreenManager()->CompleteTransition();
}

void CBlogHomeScreen::OnMainId()
{
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::ById);
}

void CBlogHomeScreen::OnPostAnswer()
{
    const CBlogPostResult& post = m_postRequest.GetPost();
    // For an image the call only establishes that the post can be had: its screen is opened by
    // number and nothing of the answer is passed on.
    if (!m_fromComment) {
        OpenPost(m_tappedPostNo, EBlogPostKind::Written);
        return;
    }
    // The comments screen is given a line of summary: the first text in the post's markup, or the
    // title when the markup holds no text.
    CString summary = GetFirstMarkupText(post.content, EUnclosedMarker::DropMarker);
    if (summary.IsEmpty()) {
        summary = post.title;
    }
    SBlogCommentsOpening comments{.ownerId = m_ownerId,
                                  .ownerName = m_ownerName,
                                  .ownerHomeId = GetMain().hmyd_id,
                                  .postTitle = post.title,
                                  .summary = summary};
    // The post number is an integer in this answer but text in the opening.
    comments.postNo.Format(u"%d", post.post_seq);
    // Going back, the comments name the blog shown again.
    m_results.OpenForResult(SBlogCommentsFromBlogOpening{.comments = std::move(comments)},
                            [this](const SBlogHomeOpening& back) { TakeBlogShownAgain(back); });
}

// Commands.

void CBlogHomeScreen::OpenPostOfImage(int cell)
{
    const CSimpleArray<CBlogRecentImageItem>& images = GetMain().recent_images;
    // Cells count from 1, so cell 1 is images[0]. With two recent images, cell 3 passes the first
    // checks but not the last and opens nothing.
    if (cell >= 1 && cell <= 3 && cell <= images.GetSize()) {
        m_fromComment = false;
        RequestPost(images[cell - 1].post_seq, cell - 1);
    }
}

// A row is a place on the page, not in the answer: m_postRows translates it. If records 0 and 2
// got rows, row 1 opens recent_posts[2]. The row must not be negative; the page's buttons pass 0
// to 5. The record already holds the post number, so no call is needed first.
void CBlogHomeScreen::OpenPostOfRow(int row)
{
    if (row < static_cast<int>(m_postRows.size())) {
        OpenPost(GetMain().recent_posts[m_postRows[static_cast<std::size_t>(row)]].post_seq,
                 EBlogPostKind::Post);
    }
}

void CBlogHomeScreen::OpenPostOfCommentRow(int row)
{
    if (row < static_cast<int>(m_commentRows.size())) {
        // Set before the request, since it sends OnPostAnswer to the comments instead of the post.
        m_fromComment = true;
        RequestPost(GetMain().recent_comments[m_commentRows[static_cast<std::size_t>(row)]].post_seq, row);
    }
}

// The home tab is the only one kTabs leaves to the screen, so the tab number is not looked at. The
// main id asked for is that of the member using the program, not of the blog's owner.
void CBlogHomeScreen::OnOwnTab(int /*tab*/)
{
    RequestMemberMainId(ReadSettingValue(kSettingMyId));
}

const SLogoutTexts& CBlogHomeScreen::GetLogoutTexts() const
{
    return kBlogHomeLogout;
}

// Only a board needs its record, to name the menu it opens; the other three are opened by the
// blog's owner alone.
void CBlogHomeScreen::OnMenuButton(const SMenuButton& button)
{
    switch (button.kind) {
    case SMenuButton::Guestbook:
        OpenGuestbook();
        break;
    case SMenuButton::Board:
        OpenBoard(button.record);
        break;
    case SMenuButton::PhotoView:
        OpenPhotoView();
        break;
    case SMenuButton::Contact:
        OpenContact();
        break;
    }
}

void CBlogHomeScreen::OpenPost(const CString& postNo, EBlogPostKind kind)
{
    GetScreenManager()->OpenScreen(NewScreen(SBlogPostOpening{.kind = kind,
                                                              .blogId = m_ownerId,
                                                              .postNo = postNo,
                                                              .ownerName = m_ownerName,
                                                              .ownerHomeId = GetMain().hmyd_id}),
                                   nullptr);
}

void CBlogHomeScreen::OpenBoard(int record)
{
    const CSimpleArray<CBlogMainMenuItem>& menus = GetMain().menus;
    // Guards the index into the menus of the last answer; a button without a record carries -1,
    // which would open nothing here.
    if (record < 0 || record >= menus.GetSize()) {
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SBlogPostListOpening{.blogId = m_ownerId,
                                                                  .menuNo = menus[record].lmenu_seq,
                                                                  .menuName = menus[record].menu_nm,
                                                                  .page = 1,
                                                                  .ownerName = m_ownerName,
                                                                  .ownerHomeId = GetMain().hmyd_id}),
                                   nullptr);
}

void CBlogHomeScreen::OpenGuestbook()
{
    // Left from another year's first page, the guestbook names the blog shown again.
    m_results.OpenForResult(SBlogGuestbookFromBlogOpening{.guestbook = {.kind = EBlogGuestbookKind::Blog,
                                                                        .ownerId = m_ownerId,
                                                                        .ownerName = m_ownerName,
                                                                        .ownerHomeId = GetMain().hmyd_id}},
                            [this](const SBlogHomeOpening& back) { TakeBlogShownAgain(back); });
}

void CBlogHomeScreen::OpenPhotoView()
{
    // The photo list going back names the blog shown again.
    m_results.OpenForResult(
        SBlogThumbnailOpening{
            .blogId = m_ownerId, .ownerName = m_ownerName, .ownerHomeId = GetMain().hmyd_id, .page = 1},
        [this](const SBlogHomeOpening& back) { TakeBlogShownAgain(back); });
}

void CBlogHomeScreen::OpenContact()
{
    OpenBlogProfile(m_ownerId, m_ownerName, GetMain().hmyd_id);
}

CPage* CreateBlogHomeScreen(SBlogHomeOpening opening)
{
    return new CBlogHomeScreen(std::move(opening));
}
