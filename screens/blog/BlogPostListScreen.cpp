#include "screens/blog/BlogPostListScreen.h"

#include "screens/blog/BlogFailureRows.h"
#include "screens/blog/BlogFolderScreen.h"
#include "screens/blog/BlogMenuHeader.h"
#include "screens/blog/BlogPostScreen.h"
#include "screens/blog/BlogProfileScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/PictureMarkup.h"
#include "shell/ScreenManager.h"
#include "ui/BlogPostTextRow.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TextWrapping.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <algorithm>
#include <array>

namespace {

constexpr SAnswerRow kListRows[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    // Nothing to show: the notice with what the service described, empty as it is when it
    // described nothing. The opening ends with it as with the other failures (the screen shown or
    // gone back to stays), as no page was built to show.
    {.statuses = ANSWER_204, .step = EAnswerStep::Box, .text = u""},
};
constexpr SAnswerRow kCommandRows[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    // An empty answer tells what the service described, as its refusals do (a 204 carries no
    // description: the generic text). The first comment's form stays on top with its text.
    {.statuses = ANSWER_204, .step = EAnswerStep::Box, .text = kServiceUnavailableTabbedText},
};
// The page; the first comment, the owner's home id and the menus, for which an empty answer is no
// answer.
constexpr auto kAnswers = JoinRows(kListRows, kBlogFailureRows);
constexpr auto kCommandAnswers = JoinRows(kCommandRows, kBlogFailureRows);

constexpr SLogoutTexts kListLogout{u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.",
                                   u"로그아웃", true};

constexpr int kTabBarSpace = 81;
constexpr int kRowX = 15;
constexpr int kRowWidth = 450;
constexpr int kRowTitleHeight = 44;
constexpr int kDateLength = 16;
constexpr const char16_t* kNoContent = u"내용 없음";
constexpr const char16_t* kCommentTitle = u"게시물 댓글 작성";
// The folder box's button: made with the box's own place and size as its place in the box, and
// 464 x 61: the box reacts from its x 134 on, its arrow included.
constexpr RECT kFolderButtonRect{134, 11, 134 + 464, 11 + 61};

} // namespace

const SBlogMenuLook CBlogPostListScreen::kMenuLook{
    .ownTest = EBlogOwnTest::BlogIdOnly,
    .contactEntry = true,
    .answers = kCommandAnswers,
    .logout = &kListLogout,
};

CBlogPostListScreen::~CBlogPostListScreen()
{
    m_controls.DeleteAll();
}

void CBlogPostListScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

// Opening.

void CBlogPostListScreen::OnOpening(const SBlogPostListOpening& opening)
{
    TakeBoard(opening);
    ShowAgain();
}

void CBlogPostListScreen::OnShownAgain()
{
    ShowAgain();
}

void CBlogPostListScreen::ShowAgain()
{
    if (m_ownerId.IsEmpty() || m_menuNo.IsEmpty()) {
        // Nothing to show: the opening ends with the notice.
        m_box.Show({u"잘못된 접근입니다"}, EBoxButtons::Ok);
        return;
    }
    RequestList();
}

void CBlogPostListScreen::TakeBoard(const SBlogPostListOpening& board)
{
    if (!board.blogId.IsEmpty()) {
        m_ownerId = board.blogId;
    }
    m_menuNo = board.menuNo;
    m_ownerName = board.ownerName;
    m_ownerHomeId = board.ownerHomeId;
    if (!board.menuName.IsEmpty()) {
        m_menuName = board.menuName;
    }
    m_folderNo = board.folderNo == u"0" ? CString() : board.folderNo;
    if (!board.folderName.IsEmpty()) {
        m_folderName = board.folderName;
    }
    m_page = std::max(board.page, 1);
}

void CBlogPostListScreen::OnFolderChosen(const SBlogFolderChosen& chosen)
{
    TakeBoard(chosen.board);
    RequestList();
}

void CBlogPostListScreen::OnInputResult(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CONFIRMED) {
        // Refused, the form stays on top with the text, and what it sends again comes here again.
        RequestCommentWrite(input.m_text);
        return;
    }
    RequestList();
}

// The calls.

void CBlogPostListScreen::RequestList()
{
    CString page;
    page.Format(u"%d", m_page);
    m_listRequest.SetOwnerId(m_ownerId.GetString());
    m_listRequest.SetMenuNo(m_menuNo.GetString());
    m_listRequest.SetPage(page.GetString());
    m_listRequest.SetFolderNo(m_folderNo.GetString());
    m_calls.Submit(m_listRequest, kAnswers, &CBlogPostListScreen::OnList);
}

void CBlogPostListScreen::RequestCommentWrite(const CString& text)
{
    m_commentRequest.SetOwnerId(m_ownerId.GetString());
    m_commentRequest.SetParentNo(u"");
    m_commentRequest.SetText(text.GetString());
    m_commentRequest.SetPostNo(m_commentPostNo.GetString());
    m_calls.Submit(m_commentRequest, kCommandAnswers, &CBlogPostListScreen::OnCommentWritten);
}

void CBlogPostListScreen::OnList()
{
    BuildList();
    GetScreenManager()->CompleteTransition();
}

void CBlogPostListScreen::OnCommentWritten()
{
    OpenCommentsAfterWriting();
}

void CBlogPostListScreen::OnMain()
{
    m_ownerHomeId = m_mainRequest.GetMain().hmyd_id;
    OpenProfile();
}

// The comments opened after a first comment are told the blog, the post and the owner's home id,
// not the owner's name: their menu then names no owner ("    블로그 홈").
void CBlogPostListScreen::OpenCommentsAfterWriting()
{
    GetScreenManager()->CompleteTransition();
    // The comments' reply permission is what the write answer tells.
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogCommentsOpening{
            .kind = EBlogCommentsKind::FromPost,
            .ownerId = m_ownerId,
            .ownerHomeId = m_ownerHomeId,
            .postNo = m_commentPostNo,
            .postTitle = m_commentPostTitle,
            .summary = m_commentPostText,
            .replyPermission = ReplyPermissionOf(m_commentRequest.GetWriteResult().response_detail)}),
        nullptr);
}

// Commands.

void CBlogPostListScreen::OpenPostWriting()
{
    if (!IsOwnBlog()) {
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::WriteFirst,
                                                              .blogId = m_ownerId,
                                                              .ownerName = m_ownerName,
                                                              .ownerHomeId = m_ownerHomeId,
                                                              .menuNo = m_menuNo}),
                                   nullptr);
}

void CBlogPostListScreen::OnRowTapped(int index, EPostRowPart part)
{
    const CSimpleArray<CBlogPostListItem>& posts = m_listRequest.GetPosts().posts;
    if (index < 0 || index >= posts.GetSize()) {
        return;
    }
    const CBlogPostListItem& post = posts[index];
    CString postNo;
    postNo.Format(u"%d", post.post_seq);
    if (part == EPostRowPart::Title) {
        GetScreenManager()->OpenScreen(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::Post,
                                                                  .blogId = m_ownerId,
                                                                  .postNo = postNo,
                                                                  .ownerName = m_ownerName,
                                                                  .ownerHomeId = m_ownerHomeId}),
                                       nullptr);
        return;
    }
    if (post.comment_cnt != 0) {
        GetScreenManager()->OpenScreen(
            NewScreen(SBlogCommentsOpening{.kind = EBlogCommentsKind::FromPostList,
                                           .ownerId = m_ownerId,
                                           .ownerName = m_ownerName,
                                           .ownerHomeId = m_ownerHomeId,
                                           .postNo = postNo,
                                           .postTitle = post.title,
                                           .summary = GetBodyText(post.content),
                                           .replyPermission = ReplyPermissionOf(post.comment_auth)}),
            nullptr);
        return;
    }
    m_commentPostNo = postNo;
    m_commentPostTitle = post.title;
    m_commentPostText = GetBodyText(post.content);
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener,
                                              .title = kCommentTitle,
                                              .secret = ESecretOption::Shown},
                            [this](const CInputResult& input) { OnInputResult(input); });
}

void CBlogPostListScreen::OpenPage(int page)
{
    ReplaceWith(SBlogPostListOpening{.blogId = m_ownerId,
                                     .menuNo = m_menuNo,
                                     .menuName = m_menuName,
                                     .folderNo = m_folderNo,
                                     .folderName = m_folderName,
                                     .page = page,
                                     .ownerName = m_ownerName,
                                     .ownerHomeId = m_ownerHomeId});
}

void CBlogPostListScreen::OpenFolderSelection()
{
    m_results.OpenForResult(SBlogFolderOpening{.blogId = m_ownerId,
                                               .menuNo = m_menuNo,
                                               .menuName = m_menuName,
                                               .ownerName = m_ownerName,
                                               .ownerHomeId = m_ownerHomeId},
                            [this](const SBlogFolderChosen& chosen) { OnFolderChosen(chosen); });
}

void CBlogPostListScreen::OpenOwnerContact()
{
    if (!m_ownerHomeId.IsEmpty()) {
        OpenProfile();
        return;
    }
    m_mainRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_mainRequest, kCommandAnswers, &CBlogPostListScreen::OnMain);
}

void CBlogPostListScreen::OpenProfile()
{
    OpenBlogProfile(m_ownerId, m_ownerName, m_ownerHomeId);
}

// The page.

void CBlogPostListScreen::ClearPage()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

void CBlogPostListScreen::BuildList()
{
    const CBlogPostListResult& list = m_listRequest.GetPosts();
    if (list.totalcount != 0 && list.posts.GetSize() > 0 && !list.posts[0].lmenu_name.IsEmpty()) {
        m_menuName = list.posts[0].lmenu_name;
    }
    ClearPage();
    AddContentTabBar(m_controls, ID_TAB_BAR);
    AddTitleBar();
    const int top = 72;
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                             RECT{0, top, GetWidth(), GetHeight() - kTabBarSpace});
    m_panel->m_spacing = 0;
    AddFolderHeader();
    if (list.posts.GetSize() == 0) {
        AddEmptyText();
    } else {
        AddRows();
    }
    if (list.totalpage > 1) {
        auto* navigator = m_controls.Add(new CPageNavigator);
        navigator->SetPageCount(list.totalpage);
        navigator->SetCurrentPage(m_page - 1);
        navigator->Create(ID_NAVIGATOR, 0, 15, 480, 92);
        navigator->m_pageChosen.Set([this](CPageChoice choice) { OpenPage(choice.page + 1); });
        m_panel->AppendChild(navigator);
    }
    Invalidate();
}

void CBlogPostListScreen::AddTitleBar()
{
    CString title = m_menuName;
    if (!IsOwnBlog()) {
        title.Format(u"%s님의 %s", m_ownerName.GetString(), m_menuName.GetString());
    }
    auto* bar = m_controls.Add(new CTitleBar);
    bar->Setup(ID_TITLE_BAR, title.GetString(), &kBackButtonImages,
               IsOwnBlog() ? &kWriteButtonImages : nullptr);
    bar->SetButtonActions([] { GetScreenManager()->GoBack(0, nullptr); }, [this] { OpenPostWriting(); });
    AddChild(bar);
}

void CBlogPostListScreen::AddFolderHeader()
{
    const SBlogMenuHeaderIds ids{ID_FOLDER_HEADER, ID_FOLDER_BOX, ID_FOLDER_ARROW, ID_FOLDER_BUTTON};
    AddBlogMenuHeader(
        m_controls, *m_panel, ids,
        [this](CContainer& box) {
            // The name as wide as it is written, the count right after it.
            const HFONT font24 = GetTableFont(&CFontTable::GetFont24);
            const int nameWidth = MeasureTextWidth(font24, m_folderName);
            AddTextLabel(m_controls, &box, 0, RECT{14, 14, 14 + nameWidth, 41}, m_folderName, font24,
                         kBlogMenuNameColor, kLeftLine);
            CString count;
            count.Format(u"(%d)", m_listRequest.GetPosts().totalcount);
            const int countX = 14 + nameWidth + 7;
            AddTextLabel(m_controls, &box, 0, RECT{countX, 14, countX + 100, 41}, count,
                         GetTableFont(&CFontTable::GetFont20), kLinkBlue, kLeftLine);
        },
        [this] { OpenFolderSelection(); }, &kFolderButtonRect);
}

void CBlogPostListScreen::AddRows()
{
    const CSimpleArray<CBlogPostListItem>& posts = m_listRequest.GetPosts().posts;
    for (int i = 0; i < posts.GetSize(); ++i) {
        AddRow(i);
    }
}

void CBlogPostListScreen::AddRow(int index)
{
    const CBlogPostListItem& post = m_listRequest.GetPosts().posts[index];
    auto* frame = m_controls.Add(new CContainer);
    frame->Create(ID_FIRST_ROW + index, kRowX, 0, kRowWidth, kRowTitleHeight);
    m_titleStyle.Set(kDarkText, kLeftLine, true, 0);
    m_titleStyle.m_transparent = 1;
    m_titleStyle.m_marginLeft = 11;
    CLabel* title = AddTextLabel(m_controls, frame, 0, RECT{0, 0, kRowWidth, kRowTitleHeight}, post.title,
                                 GetTableFont(&CFontTable::GetFont24), kDarkText, kLeftLine);
    title->SetTextStyle(&m_titleStyle);

    auto* row = m_controls.Add(new CBlogPostTextRow);
    row->SetIndex(index);
    row->m_tapped.Set([this, index](EPostRowPart part) { OnRowTapped(index, part); });
    row->SetDate(post.write_dt.Left(kDateLength));
    row->SetTitle(GetRowText(post.content));
    row->SetCommentCount(post.comment_cnt);
    row->SetHasCount(post.comment_cnt != 0 || post.comment_auth != 0 ? 1 : 0);
    row->Create(CBlogPostTextRow::kId, 0, kRowTitleHeight, kRowWidth, 0);
    frame->AddChild(row);
    frame->m_rect.bottom = frame->m_rect.top + kRowTitleHeight + row->GetHeight();
    m_panel->AppendChild(frame);
}

void CBlogPostListScreen::AddEmptyText()
{
    CLabel* label =
        AddTextLabel(m_controls, nullptr, ID_EMPTY_TEXT, RECT{15, 0, 465, 70}, u"등록된 게시물이 없습니다.",
                     GetTableFont(&CFontTable::GetFont24), kDarkText, kCentredLine);
    m_panel->AppendChild(label);
}

// The list's answer gives each post's whole body, its pictures as their addresses between "{{{"
// and "}}}". A row shows the body's text without them, and the comments opened from a row get the
// same text as the post's summary: shown as they come, a post that begins with a picture would
// show a web address in braces where its text should begin, in the row and in the comments'
// header, which the blog home and the post fill with the post's text alone.
CString CBlogPostListScreen::GetBodyText(const CString& content)
{
    CString text;
    for (const CString& part : GetMarkupTexts(content, EUnclosedMarker::DropMarker)) {
        if (!text.IsEmpty()) {
            text += u' ';
        }
        text += part;
    }
    return text;
}

CString CBlogPostListScreen::GetRowText(const CString& content)
{
    return content.IsEmpty() ? CString(kNoContent) : GetBodyText(content);
}

CPage* CreateBlogPostListScreen(SBlogPostListOpening opening)
{
    return new CBlogPostListScreen(std::move(opening));
}
