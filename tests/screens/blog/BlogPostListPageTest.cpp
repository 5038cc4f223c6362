// The blog post list's page against the local service: the title, the folder box and the rows of
// a menu, of a folder and of a page past the last; the call each board asks; the pages; where rows,
// badges, the folder box and the write button lead.
#include "BlogPostListFixture.h"

#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogFolderScreen.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/ResultArg.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostScreen.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "ui/CountBadge.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"
#include "ui/TabBar.h"
#include "ui/TextWrapping.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class BlogPostListPage : public CBlogPostListFixture
{
protected:
    // Taps the badge of the first row whose post has comments; true once the comments show.
    bool OpenCommentsOfACommentedRow()
    {
        for (CBlogPostTextRow* row : Rows()) {
            auto* badge = dynamic_cast<CCountBadge*>(RowPart(row, CBlogPostTextRow::kBadgeId));
            if (badge != nullptr && !badge->ShowsPlus()) {
                TapInPanel(badge);
                return WaitForScreen(u"CBlogCommentsScreen");
            }
        }
        ADD_FAILURE() << "no row with comments";
        return false;
    }
};

struct SBoardCase
{
    const char* name;
    const SMember* member;
    const char16_t* blog;
    const char16_t* menu;
    const char16_t* folder;
    const char16_t* folderName;
    int page;
    std::string call;  // the list call the service received
    std::string title; // the title bar's
    bool writeButton;
    Lines header; // the folder header's texts
    int rows;
    int pages; // 0: no navigator
};

const SBoardCase kBoards[] = {
    {"another-members-menu",
     &kMinji,
     u"ajunho",
     u"3",
     u"",
     u"",
     1,
     "GET /blog.svc/ajunho/board/lmenu/3?pageno=1&perpage=",
     "주인님의 일상 이야기",
     false,
     {"폴더선택", "전체보기", "(6)"},
     6,
     0},
    {"own-menu",
     &kJunho,
     u"ajunho",
     u"3",
     u"",
     u"",
     1,
     "GET /blog.svc/ajunho/board/lmenu/3?pageno=1&perpage=",
     "일상 이야기",
     true,
     {"폴더선택", "전체보기", "(6)"},
     6,
     0},
    {"a-folder",
     &kMinji,
     u"ajunho",
     u"3",
     u"32",
     u"맛집 탐방",
     1,
     "GET /blog.svc/ajunho/board/lmenu/3/smenu/32?pageno=1&perpage=",
     "주인님의 일상 이야기",
     false,
     {"폴더선택", "맛집 탐방", "(3)"},
     3,
     0},
    // Folder "0" is the whole menu.
    {"folder-zero",
     &kMinji,
     u"ajunho",
     u"3",
     u"0",
     u"",
     1,
     "GET /blog.svc/ajunho/board/lmenu/3?pageno=1&perpage=",
     "주인님의 일상 이야기",
     false,
     {"폴더선택", "전체보기", "(6)"},
     6,
     0},
    {"second-of-three-pages",
     &kMinji,
     u"aseoyeon",
     u"9",
     u"",
     u"",
     2,
     "GET /blog.svc/aseoyeon/board/lmenu/9?pageno=2&perpage=",
     "주인님의 여행",
     false,
     {"폴더선택", "전체보기", "(24)"},
     10,
     3},
    // A page past the last: the service answers it without posts, and the page says so. (A board
    // the service answers with nothing, 204, is told by a notice: BlogPostListFailures.)
    {"page-past-the-last",
     &kMinji,
     u"ajunho",
     u"3",
     u"",
     u"",
     2,
     "GET /blog.svc/ajunho/board/lmenu/3?pageno=2&perpage=",
     "주인님의 메뉴",
     false,
     {"폴더선택", "전체보기", "(6)", "등록된 게시물이 없습니다."},
     0,
     0},
};

TEST_F(BlogPostListPage, EachBoardShowsItsPostsUnderItsFolderBox)
{
    for (const SBoardCase& item : kBoards) {
        SCOPED_TRACE(item.name);
        CBlogPostListScreen* list =
            Open(*item.member, item.blog, item.menu, item.folder, item.folderName, item.page);
        ASSERT_NE(list, nullptr);
        const Lines calls = ServiceCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), item.call);
        ASSERT_NE(TitleBar(), nullptr);
        EXPECT_EQ(ToUtf8(TitleBar()->m_title.m_text.Str()), item.title);
        EXPECT_EQ(TitleBar()->m_hasRightButton != 0, item.writeButton);
        const Lines texts = PanelTexts();
        ASSERT_GE(texts.size(), item.header.size());
        EXPECT_EQ(Lines(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(item.header.size())),
                  item.header);
        EXPECT_EQ(static_cast<int>(Rows().size()), item.rows);
        auto* navigator = dynamic_cast<CPageNavigator*>(InPanel(CBlogPostListScreen::ID_NAVIGATOR));
        EXPECT_EQ(navigator != nullptr ? navigator->GetPageCount() : 0, item.pages);
        if (navigator != nullptr) {
            EXPECT_EQ(navigator->GetCurrentPage(), item.page - 1);
        }
        Shoot(std::string("blog-post-list-") + item.name);
    }
}

// The folder header: "폴더선택" and the box, whose image-less button (added last) is made at
// (134, 11), 464 x 61 in the box, which grows to hold it: the box reacts from its x 134 on, its
// arrow included, and not on the folder's name.
TEST_F(BlogPostListPage, TheFolderBoxsButtonLiesFromItsX134On)
{
    ASSERT_NE(Open(kMinji, u"ajunho", u"3"), nullptr);
    CControl* header = InPanel(CBlogPostListScreen::ID_FOLDER_HEADER);
    ASSERT_NE(header, nullptr);
    CControl* box = InPanel(CBlogPostListScreen::ID_FOLDER_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_rect.left, 134);
    EXPECT_EQ(box->m_rect.top, 11);
    EXPECT_EQ(box->m_rect.right, 134 + 598);
    EXPECT_EQ(box->m_rect.bottom, 11 + 72);
    const std::vector<SControlRow> parts = DumpChildren(box);
    ASSERT_FALSE(parts.empty());
    const SControlRow& button = parts.back();
    EXPECT_EQ(button.className, "CImageButton");
    EXPECT_EQ(button.id, CBlogPostListScreen::ID_FOLDER_BUTTON);
    EXPECT_EQ(button.rect.left, 134);
    EXPECT_EQ(button.rect.top, 11);
    EXPECT_EQ(button.rect.right, 134 + 464);
    EXPECT_EQ(button.rect.bottom, 11 + 61);
    EXPECT_EQ(button.imageId, 0);
    const auto* arrow = InPanel(CBlogPostListScreen::ID_FOLDER_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->m_rect.left, 302);
    EXPECT_EQ(arrow->m_rect.top, 21);
    // A tap on the folder's name does nothing; one on the arrow opens the folder selection.
    CBlogPostListScreen* list = List();
    RECT boxOnScreen{};
    box->GetScreenRect(&boxOnScreen);
    TapAt(boxOnScreen.left + 40, boxOnScreen.top + 25);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), list);
    TapAt(boxOnScreen.left + 312, boxOnScreen.top + 31);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CBlogFolderScreen"));
}

// The folder's name is as wide as it is written in the 24-pixel font, however long (a name wider
// than the box runs on under the arrow), and the count follows it 7 pixels apart.
TEST_F(BlogPostListPage, TheFolderNameIsAsWideAsItIsWritten)
{
    for (const char16_t* name : {u"주말", u"주말마다 떠나는 자전거 여행과 맛집 기록"}) {
        SCOPED_TRACE(ToUtf8(name));
        ASSERT_NE(Open(kMinji, u"ajunho", u"3", u"32", name), nullptr);
        CControl* box = InPanel(CBlogPostListScreen::ID_FOLDER_BOX);
        ASSERT_NE(box, nullptr);
        auto* label = dynamic_cast<CLabel*>(
            FindWithin(box, [name](CControl* control) { return GetControlText(control) == name; }));
        ASSERT_NE(label, nullptr);
        const int width = MeasureTextWidth(GetTableFont(&CFontTable::GetFont24), name);
        EXPECT_EQ(TextOf(label->m_rect), TextOf(RECT{14, 14, 14 + width, 41}));
        EXPECT_EQ(label->m_ellipsis, 0);
        const CControl* count = FindWithin(box, [](CControl* control) {
            const std::u16string text = GetControlText(control);
            return !text.empty() && text.front() == u'(';
        });
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->m_rect.left, 14 + width + 7);
        Shoot(std::string("blog-post-list-folder-name-") + std::to_string(width));
    }
}

// A row: its title above, the date (16 characters), the text trimmed, a badge with the count or
// "+" when comments may be written.
TEST_F(BlogPostListPage, ARowShowsTheDateTheTextAndTheBadge)
{
    ASSERT_NE(Open(kMinji, u"aseoyeon", u"7"), nullptr);
    const std::vector<CBlogPostTextRow*> rows = Rows();
    ASSERT_EQ(rows.size(), 1U);
    const Lines texts = PanelTexts();
    // "읽은 책 목록" has no text.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "읽은 책 목록"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "내용 없음"), texts.end());
    auto* badge = dynamic_cast<CCountBadge*>(RowPart(rows[0], CBlogPostTextRow::kBadgeId));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ShowsPlus());
    // The date line: "YYYY-MM-DD HH:MM".
    bool dated = false;
    for (const std::string& text : texts) {
        dated = dated || (text.size() == 16 && text[4] == '-' && text[13] == ':');
    }
    EXPECT_TRUE(dated);
}

struct SRowTextCase
{
    const char* name;
    const char16_t* content;
    const char16_t* row;  // what the row shows
    const char16_t* text; // the body's text (a comment list's summary)
};

const SRowTextCase kRowTexts[] = {
    {"text only", u"  골목 안쪽의 노가리 집.\n", u"골목 안쪽의 노가리 집.", u"골목 안쪽의 노가리 집."},
    {"a picture first", u"{{{http://pictures.orivo.test:8080/blog/ajunho/5_1.jpg}}}  노가리 집.",
     u"노가리 집.", u"노가리 집."},
    {"pictures between texts", u"첫 줄{{{http://p.test/1.jpg}}}둘째 줄 \n{{{http://p.test/2.jpg}}} 끝",
     u"첫 줄 둘째 줄 끝", u"첫 줄 둘째 줄 끝"},
    {"a picture after the text", u"국밥집.{{{http://p.test/1.jpg}}}", u"국밥집.", u"국밥집."},
    {"an unclosed marker: its rest is text", u"앞 {{{http://p.test/1.jpg", u"앞 http://p.test/1.jpg",
     u"앞 http://p.test/1.jpg"},
    {"only pictures", u"{{{http://p.test/1.jpg}}}{{{http://p.test/2.jpg}}}", u"", u""},
    {"only blanks", u"  \n ", u"", u""},
    {"nothing", u"", u"내용 없음", u""},
    {"closing marks outside a marker are text", u"a}}}b", u"a}}}b", u"a}}}b"},
};

// A row shows the post's text without its picture markers; a comment list gets the same text.
TEST(BlogPostListRowText, ShowsTheBodysTextWithoutItsPictureMarkers)
{
    for (const SRowTextCase& item : kRowTexts) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(ToUtf8(CBlogPostListScreen::GetRowText(item.content).Str()), ToUtf8(item.row));
        EXPECT_EQ(ToUtf8(CBlogPostListScreen::GetBodyText(item.content).Str()), ToUtf8(item.text));
    }
}

// The sample posts end in pictures: their rows show the text alone, and the comments opened from a
// badge get the text as the post's summary.
TEST_F(BlogPostListPage, RowsAndTheCommentsSummaryShowTheTextWithoutPictures)
{
    ASSERT_NE(Open(kMinji, u"ajunho", u"3", u"32", u"맛집 탐방"), nullptr);
    const Lines texts = PanelTexts();
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("{{{"), std::string::npos) << text;
        EXPECT_EQ(text.find("pictures.orivo.test"), std::string::npos) << text;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "간판도 없는 골목 안쪽의 노가리 집."), texts.end());
    Shoot("blog-post-list-texts-without-pictures");

    ASSERT_TRUE(OpenCommentsOfACommentedRow());
    const auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    const std::string summary = ToUtf8(comments->GetSummary().Str());
    EXPECT_FALSE(summary.empty());
    EXPECT_EQ(summary.find("{{{"), std::string::npos) << summary;
    EXPECT_NE(std::find(texts.begin(), texts.end(), summary), texts.end()) << summary;
    Shoot("blog-comments-summary-from-list");
}

TEST_F(BlogPostListPage, ThePageNavigatorReplacesTheListWithThePageChosen)
{
    ASSERT_NE(Open(kMinji, u"aseoyeon", u"9"), nullptr);
    auto* navigator = dynamic_cast<CPageNavigator*>(InPanel(CBlogPostListScreen::ID_NAVIGATOR));
    ASSERT_NE(navigator, nullptr);
    CControl* next = FindWithin(navigator, [](CControl* control) { return GetControlText(control) == u"2"; });
    ASSERT_NE(next, nullptr);
    TapInPanel(next);
    ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
    CBlogPostListScreen* second = List();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPage(), 2);
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/aseoyeon/board/lmenu/9?pageno=2&perpage=");
    // Replaced: the opener is still just below.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
}

// The folder box opens the folder selection with the board; the folder it hands back is loaded
// from its first page.
TEST_F(BlogPostListPage, TheFolderBoxRoundTrip)
{
    CBlogPostListScreen* list = Open(kMinji, u"ajunho", u"3");
    ASSERT_NE(list, nullptr);
    // The arrow, under the box's button.
    TapInPanel(InPanel(CBlogPostListScreen::ID_FOLDER_ARROW));
    ASSERT_TRUE(WaitForScreen(u"CBlogFolderScreen"));
    auto* screen = dynamic_cast<CBlogFolderScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    const SBlogFolderOpening& folder = screen->GetOpening();
    EXPECT_EQ(folder.blogId, CString(u"ajunho"));
    EXPECT_EQ(folder.menuNo, CString(u"3"));
    EXPECT_EQ(folder.menuName, CString(u"일상 이야기"));
    EXPECT_EQ(folder.ownerHomeId, CString(u"owner-home"));
    CResultArg<SBlogFolderChosen> chosen;
    chosen.m_result.board = {.blogId = u"ajunho",
                             .menuNo = u"3",
                             .folderNo = u"31",
                             .folderName = u"주말",
                             .ownerName = u"주인",
                             .ownerHomeId = u"owner-home"};
    Manager().GoBack(0, &chosen);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
    EXPECT_EQ(List(), list);
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/ajunho/board/lmenu/3/smenu/31?pageno=1&perpage=");
    const Lines texts = PanelTexts();
    ASSERT_GE(texts.size(), 3U);
    EXPECT_EQ(texts[1], "주말");
    EXPECT_EQ(texts[2], "(3)");
}

TEST_F(BlogPostListPage, ARowOpensItsPostAndItsBadgeTheComments)
{
    ASSERT_NE(Open(kMinji, u"ajunho", u"3"), nullptr);
    std::vector<CBlogPostTextRow*> rows = Rows();
    ASSERT_FALSE(rows.empty());
    TapInPanel(RowPart(rows[0], CBlogPostTextRow::kTitleButtonId));
    EXPECT_TRUE(WaitForPictures());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostScreen"));
    auto* post = dynamic_cast<CBlogPostScreen*>(TopPage());
    ASSERT_NE(post, nullptr);
    EXPECT_FALSE(post->GetPostNo().IsEmpty());
    EXPECT_EQ(
        ServiceCalls().back().rfind("GET /blog.svc/ajunho/board/" + ToUtf8(post->GetPostNo().Str()) + "?", 0),
        0U);

    // Back: the page is asked for again; a row with comments opens them.
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
    ASSERT_TRUE(OpenCommentsOfACommentedRow());
    const auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetOwnerId(), CString(u"ajunho"));
    EXPECT_FALSE(comments->GetPostNo().IsEmpty());
    EXPECT_FALSE(comments->GetPostTitle().IsEmpty());
}

// A post without comments: the badge's "+" opens the comment form; the comment is written and
// the post's comments open.
TEST_F(BlogPostListPage, TheFirstCommentIsWrittenThenTheCommentsOpen)
{
    ASSERT_NE(Open(kMinji, u"aseoyeon", u"5"), nullptr);
    std::vector<CBlogPostTextRow*> rows = Rows();
    ASSERT_EQ(rows.size(), 1U);
    TapInPanel(RowPart(rows[0], CBlogPostTextRow::kBadgeId));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"첫 댓글입니다");
    TapAt(425, 35);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    const Lines calls = ServiceCalls();
    // The comment written, then the comments' first page.
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[calls.size() - 2].rfind("POST /blog.svc/aseoyeon/board/", 0), 0U)
        << calls[calls.size() - 2];
    EXPECT_NE(calls.back().find("/comment/list?pageno=1&perpage=9"), std::string::npos) << calls.back();
    auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetOpeningKind(), EBlogCommentsKind::FromPost);
    EXPECT_EQ(comments->GetPostTitle(), CString(u"글만 있는 일기"));
    EXPECT_EQ(comments->GetOwnerHomeId(), CString(u"owner-home"));
    // Not told the owner's name: their menu's blog home names no owner.
    EXPECT_TRUE(comments->GetOwnerName().IsEmpty());
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogCommentsScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    Tap(tabs->GetTab(3));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
    COptionsMenu& menu = comments->GetOptionsMenu();
    ASSERT_GT(menu.GetEntryCount(), 1);
    EXPECT_EQ(ToUtf8(menu.GetEntryText(1).Str()), "    블로그 홈");
    // The reply permission is the write answer's "response_detail" (the local service answers 0),
    // not the post's comment permission (4, which offered the "+").
    EXPECT_EQ(comments->GetReplyPermission(), EBlogReplyPermission::None);
}

TEST_F(BlogPostListPage, TheWriteButtonOpensThePostScreenInWritingMode)
{
    ASSERT_NE(Open(kJunho, u"ajunho", u"5"), nullptr);
    Tap(&TitleBar()->m_rightButton);
    // The post screen opens the write screen at once, for the blog and the list's menu.
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    auto* write = dynamic_cast<CBlogWriteScreen*>(TopPage());
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->GetBlogId(), CString(u"ajunho"));
    EXPECT_EQ(write->GetDraft().menuNo, 5);
    EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), u"CBlogPostScreen"));
}

// Shown without a board to show: the notice, and nothing left pending.
TEST_F(BlogPostListPage, WithoutABoardTheNoticeShows)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    Manager().OpenScreen(new CBlogPostListScreen({}), nullptr);
    Pump();
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"잘못된 접근입니다");
    EXPECT_TRUE(Manager().IsIdle());
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_EQ(TopPage(), m_opener);
}

} // namespace
