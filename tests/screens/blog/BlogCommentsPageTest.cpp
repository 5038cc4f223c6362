// The blog comments' page against the local service: the control tree of each state as a table
// (a full page under the post's header, a short page, the delete mode on another member's blog),
// the comments with their replies in the service's order, secret comments, a post without
// comments, paging.
#include "BlogCommentsFixture.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostSummaryRow.h"
#include "screens/common/CommentRows.h"
#include "ui/PageNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The service's comment permission: 0 allows no reply, every other value allows them, whatever
// number the service uses for it.
TEST(BlogReplyPermission, ZeroAloneAllowsNoReply)
{
    const struct
    {
        int serviceValue;
        EBlogReplyPermission permission;
    } cases[] = {{0, EBlogReplyPermission::None},
                 {1, EBlogReplyPermission::Allowed},
                 {4, EBlogReplyPermission::Allowed},
                 {-1, EBlogReplyPermission::Allowed}};
    for (const auto& item : cases) {
        EXPECT_EQ(ReplyPermissionOf(item.serviceValue), item.permission) << item.serviceValue;
    }
}

using Lines = std::vector<std::string>;

class BlogCommentsPage : public CBlogCommentsFixture
{};

const Lines kTabsOnOthersBlog{
    "CTabBar 5 (0,667,480,748) \"\" #0",         "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125", "  CImageButton 3 (252,4,356,77) \"\" #128",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};

Lines Join(Lines first, const Lines& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct SPageState
{
    const char* name;
    const char16_t* post;
    bool deleteMode;
    Lines screen;         // the screen's own controls
    int rows;             // rows of the list
    bool header;          // the post's header above the rows
    bool navigatorInList; // the navigator under the rows, else above the tab bar
    int replyButtons;     // comment rows with a reply button
    int checkBoxes;       // rows with a check box
};

// The screen's controls by state: the title bar's right button writes, or deletes in delete mode;
// the navigator sits above the tab bar for a short list, else under the rows.
TEST_F(BlogCommentsPage, TheControlTreeOfEachState)
{
    const Lines title{
        "CTitleBar 1 (0,0,480,72) \"\" #0",
        "  CImageButton 2 (14,9,95,61) \"\" #179",
        "  CImageButton 3 (385,9,466,61) \"\" #200",
        "  CLabel 4 (100,17,380,52) \"블로그 댓글\" #0",
    };
    const Lines deleteTitle{
        "CTitleBar 1 (0,0,480,72) \"\" #0",
        "  CImageButton 2 (14,9,95,61) \"\" #179",
        "  CImageButton 3 (385,9,466,61) \"\" #185",
        "  CLabel 4 (100,17,380,52) \"블로그 댓글\" #0",
    };
    const Lines view{"CScrollView 7 (0,72,480,667) \"\" #0"};
    const std::string fixedNavigator = "CPageNavigator 14 (0,575,480,667)";
    const SPageState states[] = {
        {"full-page", kRide, false, Join(Join(title, view), kTabsOnOthersBlog), 9, true, true, 7, 0},
        {"short-page", kBrunch, false, {}, 1, true, false, 1, 0},
        // On junho's blog minji may delete her own comments alone.
        {"delete-mode", kRide, true, Join(Join(deleteTitle, view), kTabsOnOthersBlog), 9, false, true, 0, 2},
    };
    for (const SPageState& state : states) {
        SCOPED_TRACE(state.name);
        ASSERT_NE(OpenComments(kMinji, state.post), nullptr);
        if (state.deleteMode) {
            ChooseMenuEntry(u"  댓글 삭제");
            ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
            ASSERT_TRUE(Comments()->IsDeleteMode());
        }
        const Lines tree = DumpTree(TopPage());
        if (!state.screen.empty()) {
            EXPECT_EQ(tree, state.screen);
        }
        bool fixed = false;
        for (const std::string& line : tree) {
            fixed = fixed || line.rfind(fixedNavigator, 0) == 0;
        }
        EXPECT_EQ(fixed, !state.navigatorInList);
        ASSERT_NE(Navigator(), nullptr);
        EXPECT_EQ(RowControls().size(), static_cast<std::size_t>(state.rows));
        auto* header =
            dynamic_cast<CBlogPostSummaryRow*>(FindById(CBlogCommentsScreen::ID_HEADER, CommentsPanel()));
        EXPECT_EQ(header != nullptr, state.header);
        if (header != nullptr) {
            EXPECT_EQ(header->m_rect.left, 15);
            // Made 450 wide; its title strip, 450 wide at (15, 0), widens it to 465.
            EXPECT_EQ(header->GetWidth(), 465);
            const std::vector<SControlRow> parts = DumpChildren(header);
            ASSERT_GE(parts.size(), 3U);
            EXPECT_EQ(parts[0].id, CBlogPostSummaryRow::kTitleId);
            EXPECT_EQ(parts[0].rect.left, 15);
            EXPECT_EQ(parts[0].rect.top, 0);
            EXPECT_EQ(parts[0].rect.right, 465);
            EXPECT_EQ(parts[0].rect.bottom, 39);
            EXPECT_EQ(parts[1].id, CBlogPostSummaryRow::kFrameId);
            EXPECT_EQ(parts[1].rect.left, 0);
            EXPECT_EQ(parts[1].rect.top, 54);
            EXPECT_EQ(parts[2].id, CBlogPostSummaryRow::kSummaryId);
            EXPECT_EQ(parts[2].rect.left, 16);
            EXPECT_EQ(parts[2].rect.top, 67);
            EXPECT_EQ(parts[2].rect.right, 16 + 421);
            EXPECT_EQ(parts[2].rect.bottom, 67 + 63);
            // The summary trimmed; the whole header one button.
            EXPECT_NE(FindByText(u"요약 글", header), nullptr);
            EXPECT_NE(FindByText(state.post, header), nullptr);
            auto* button = FindById(CBlogCommentsScreen::ID_HEADER_BUTTON, header);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetHeight(), header->GetHeight());
        }
        CCommentListPanel* list = List();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->m_rect.left, 15);
        EXPECT_EQ(list->GetWidth(), 450);
        int buttons = 0;
        int boxes = 0;
        for (CControl* row : RowControls()) {
            const bool reply = dynamic_cast<CCommentReplyRow*>(row) != nullptr;
            EXPECT_EQ(row->m_id, reply ? CCommentReplyRow::kRowId : CCommentEntryRow::kRowId);
            CControl* button = reply ? nullptr : RowPart(row, CCommentEntryRow::kReplyButtonId);
            buttons += button != nullptr && button->m_visible != 0 ? 1 : 0;
            CControl* box = CheckBoxOf(row);
            if (box != nullptr && box->m_visible != 0) {
                ++boxes;
                EXPECT_EQ(ViewOf(row).name, "김민지");
            }
        }
        EXPECT_EQ(buttons, state.replyButtons);
        EXPECT_EQ(boxes, state.checkBoxes);
        Shoot(std::string("blog-comments-") + state.name);
    }
}

// A comment and the replies to it (their upper number the comment's, negated) in the service's
// order; a secret comment reads as the service gives it: its text to the owner, the hidden text
// to another member, marked for both.
TEST_F(BlogCommentsPage, CommentsWithTheirRepliesAndSecretComments)
{
    ASSERT_NE(OpenComments(kMinji, kRide), nullptr);
    const std::vector<SRow> expected{
        {"C", "박서연", "저도 여기 가봤어요. 정말 좋죠."},
        {"C", "지나가던 사람", "좋은 글 잘 보고 갑니다."},
        {"C", "김민지", "한강까지 자전거라니 대단해!"},
        {"R", "이준호", "다음엔 같이 가자 :)"},
        {"C", "최현우", "저도 주말마다 타요."},
        {"C", "박서연", "몇 km 정도 돼요?"},
        {"R", "이준호", "왕복 25km 정도요."},
        {"C", "김민지", "돌아오는 길엔 라면 먹었어?"},
        {"C", "박서연", "비밀 댓글입니다."},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(ServiceCalls().back(), ListCall(1));
    EXPECT_EQ(Comments()->GetTotalCount(), 20);
    EXPECT_EQ(Comments()->GetPageCount(), 3);

    ASSERT_NE(OpenComments(kJunho, kRide), nullptr);
    const std::vector<SRow> owners = Rows();
    ASSERT_EQ(owners.size(), 9U);
    EXPECT_EQ(owners[8], (SRow{"C", "박서연", "비밀 댓글이에요."}));
    Shoot("blog-comments-owner");
}

// A post without comments: the service answers 204, the screen goes back at once, handing nothing.
TEST_F(BlogCommentsPage, APostWithoutCommentsGoesBack)
{
    OpenComments(kMinji, kRain);
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
    EXPECT_EQ(ServiceCalls().back(), ListCall(1));
    ASSERT_FALSE(m_opener->GetReceived().empty());
    EXPECT_EQ(m_opener->GetReceived().back().argumentClass, nullptr);
}

// Another page replaces the screen by one without reply buttons; the navigator marks the page.
TEST_F(BlogCommentsPage, PagingReplacesTheScreenWithoutReplyButtons)
{
    ASSERT_NE(OpenComments(kMinji, kRide), nullptr);
    const int history = Manager().GetHistoryCount();
    const std::size_t mark = ServiceCalls().size();
    TapPage(3);
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    CBlogCommentsScreen* third = Comments();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Manager().GetHistoryCount(), history);
    EXPECT_EQ(CallsSince(mark), Lines{ListCall(3)});
    EXPECT_EQ(third->GetPage(), 3);
    EXPECT_EQ(third->GetReplyPermission(), EBlogReplyPermission::None);
    EXPECT_FALSE(third->IsDeleteMode());
    const std::vector<SRow> expected{
        {"C", "김민지", "나도 자전거 사야겠다."},
        {"C", "최현우", "응원합니다!"},
    };
    EXPECT_EQ(Rows(), expected);
    for (CControl* row : RowControls()) {
        CControl* reply = RowPart(row, CCommentEntryRow::kReplyButtonId);
        EXPECT_TRUE(reply == nullptr || reply->m_visible == 0);
    }
    ASSERT_NE(Navigator(), nullptr);
    EXPECT_EQ(Navigator()->GetCurrentPage(), 2);
    EXPECT_EQ(Navigator()->GetPageCount(), 3);
    Shoot("blog-comments-page3");
    // Back: to the screen that opened the first page.
    TapLeft();
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
}

// The navigator goes under the list, in the scrolled content, when the list panel ends at 486 or
// lower in it; else on the screen above the tab bar. The walk's comment with its reply, then with
// a second reply under it, then in the delete mode (no post header: the list higher).
TEST_F(BlogCommentsPage, TheNavigatorsPlaceFollowsTheListPanelsBottom)
{
    bool betweenTheBars = false; // a list ending where the screen's measure and the panel's differ
    const auto expectPlace = [this, &betweenTheBars](const char* state) {
        SCOPED_TRACE(state);
        CCommentListPanel* list = List();
        ASSERT_NE(list, nullptr);
        CPageNavigator* navigator = Navigator();
        ASSERT_NE(navigator, nullptr);
        const int bottom = list->m_rect.bottom;
        const bool inList = bottom >= 486;
        EXPECT_EQ(navigator->m_parent != TopPage(), inList) << "list bottom " << bottom;
        if (!inList) {
            EXPECT_EQ(navigator->m_rect.top, 575);
        }
        betweenTheBars = betweenTheBars || (bottom >= 486 - 72 && bottom < 486);
    };
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    expectPlace("a comment and its reply");
    TapInList(RowPart(RowControls()[0], CCommentEntryRow::kReplyButtonId));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"답글 하나");
    TapAt(425, 35);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    ASSERT_EQ(RowControls().size(), 3U);
    expectPlace("a second reply");
    ChooseMenuEntry(u"  댓글 삭제");
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    ASSERT_TRUE(Comments()->IsDeleteMode());
    expectPlace("delete mode");
    EXPECT_TRUE(betweenTheBars) << "no list ended between 414 and 486";
}

// The page a written comment leads to: a new page when the comment opens one. A new comment
// counts as landing at the end while the last row is -1 (nothing tapped since the page was shown
// or the last deletion); after a comment was written the last row is 0, as after a reply to the
// first row, so a second new comment in a row does not move the page (BlogCommentsFlows,
// TwoNewCommentsInARow...).
TEST_F(BlogCommentsPage, ThePageAfterWriting)
{
    struct SCase
    {
        int page, pages, total, lastRow;
        int newPage, newTotal;
    };
    const SCase cases[] = {
        {1, 1, 9, -1, 2, 10},  // nine on the last page, a new comment: page 2
        {1, 1, 8, -1, 1, 9},   // the ninth fits the page
        {2, 2, 18, 2, 2, 18},  // a reply to the third row of a full last page stays
        {2, 2, 18, 0, 2, 18},  // a reply to the first row of a full last page stays
        {1, 1, 9, 0, 1, 9},    // a second new comment in a row on a full last page stays
        {1, 3, 20, -1, 1, 20}, // not the last page
        {3, 3, 26, 8, 3, 27},  // a reply to the ninth row of the last page counts
    };
    for (const SCase& c : cases) {
        int total = 0;
        EXPECT_EQ(GetCommentPageAfterWrite(c.page, c.pages, c.total, c.lastRow, CBlogCommentsScreen::kPerPage,
                                           &total),
                  c.newPage);
        EXPECT_EQ(total, c.newTotal);
    }
}

} // namespace
