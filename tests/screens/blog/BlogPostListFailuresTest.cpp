// Every failure of the blog post list's calls against the local service, row by row of their
// tables: the page's call (the member stays where the list was opened from), also answered with
// nothing (the notice with the service's description, empty as it is), the menus' fetch (no menu
// opens, the list stays) and the first comment (the form stays with its text); the block notice.
#include "BlogPostListFixture.h"

#include "screens/CallRecords.h"
#include "screens/common/AnswerPolicy.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kGeneric = kServiceUnavailableTabbedText;
constexpr const char16_t* kMenuOff =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

class BlogPostListFailures : public CBlogPostListFixture
{};

// Shared by the page's call and the menus' fetch: the description for 306, 400, 401 and 503
// (else the generic text), a board switched off, the generic text for the rest.
const SFailureRow kListFailures[] = {
    {"list-503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
    {"list-503-bare", "kind=bare&status=503", kGeneric},
    {"list-306-described", "kind=refuse&status=306&description=옮겨졌습니다", u"옮겨졌습니다"},
    {"list-400-described", "kind=refuse&status=400&description=잘못된 요청", u"잘못된 요청"},
    {"list-401-described", "kind=refuse&status=401&description=다시 로그인", u"다시 로그인"},
    {"list-403", "kind=refuse&status=403&description=다른 말", kMenuOff},
    {"list-500-described", "kind=refuse&status=500&description=점검 중", kGeneric},
    {"list-404-bare", "kind=bare&status=404", kGeneric},
    {"list-malformed", "kind=malformed", kGeneric},
    {"list-cut", "kind=cut", kGeneric},
    {"list-late", "kind=late&delay=12000", kGeneric, nullptr, true},
    {"list-blocked", "kind=block", nullptr},
};

TEST_F(BlogPostListFailures, ThePagesFailuresLeaveTheMemberWhereTheyWere)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    for (const SFailureRow& row : WithPath(kListFailures, "blog.svc/ajunho/board/lmenu/3")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Fill(u"ajunho", u"3", u"", u"", 1);
            Manager().OpenScreen(new CBlogPostListScreen(m_opening), nullptr);
            Pump();
        });
        if (row.text == nullptr) {
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CBlogPostListScreen"));
            LeaveBlockedScreen();
            ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
}

// The page answered with nothing (a board the service holds no post of, or any page so
// answered): the notice with the service's description, shown even when it described nothing (an
// empty notice); no page is built, and the member stays where the list was opened from, or, going
// back to the list, on the screen they were leaving.
TEST_F(BlogPostListFailures, AnEmptyAnswerIsToldAsTheServiceDescribedIt)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    struct SEmptyCase
    {
        SFailureRow row;
        const char16_t* blog;
        const char16_t* menu;
    };
    const SEmptyCase cases[] = {
        // Taeyang's second menu holds no post: the service answers it so itself.
        {{"empty-menu", "", u""}, u"ataeyang", u"2"},
        {{"list-204", "kind=nocontent&count=1&path=blog.svc/ajunho/board/lmenu/3", u""}, u"ajunho", u"3"},
    };
    for (const SEmptyCase& item : cases) {
        SCOPED_TRACE(item.row.name);
        const std::size_t before = ServiceCalls().size();
        ExpectFailure(item.row, [this, &item] {
            Fill(item.blog, item.menu, u"", u"", 1);
            Manager().OpenScreen(new CBlogPostListScreen(m_opening), nullptr);
            Pump();
        });
        EXPECT_EQ(TopPage(), m_opener);
        EXPECT_EQ(callrecords::CallsSince(ServiceCalls(), before),
                  std::vector<std::string>{"GET /blog.svc/" + ToUtf8(item.blog) + "/board/lmenu/" +
                                           ToUtf8(item.menu) + "?pageno=1&perpage="});
    }
    // Back to the list from a post, the list answered with nothing: the post stays on top.
    CBlogPostListScreen* list = Open(kMinji, u"ajunho", u"3");
    ASSERT_NE(list, nullptr);
    std::vector<CBlogPostTextRow*> rows = Rows();
    ASSERT_FALSE(rows.empty());
    TapInPanel(RowPart(rows[0], CBlogPostTextRow::kTitleButtonId));
    ASSERT_TRUE(WaitForScreen(u"CBlogPostScreen"));
    ASSERT_TRUE(WaitForPictures());
    CPage* post = TopPage();
    ExpectFailure({"list-204-again", "kind=nocontent&count=1&path=blog.svc/ajunho/board/lmenu/3", u""},
                  [this] {
                      Manager().GoBack(0, nullptr);
                      Pump();
                  });
    EXPECT_EQ(TopPage(), post);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), list);
}

TEST_F(BlogPostListFailures, AFailedMenuFetchOpensNoMenu)
{
    CBlogPostListScreen* list = Open(kMinji, u"ajunho", u"3");
    ASSERT_NE(list, nullptr);
    for (const SFailureRow& row : WithPath(kListFailures, "blog.svc/ajunho/board/lmenu/list")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { Tap(Tabs()->GetTab(3)); });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
        }
        ASSERT_TRUE(WaitForScreen(u"CBlogPostListScreen"));
        EXPECT_EQ(TopPage(), list);
    }
}

// The badge's first comment refused, sent again: written, the post's comments open.
TEST_F(BlogPostListFailures, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"blog-post-list-first-comment",
                                 [this] {
                                     ASSERT_NE(Open(kMinji, u"aseoyeon", u"5"), nullptr);
                                     const std::vector<CBlogPostTextRow*> rows = Rows();
                                     ASSERT_EQ(rows.size(), 1U);
                                     TapInPanel(RowPart(rows[0], CBlogPostTextRow::kBadgeId));
                                 },
                                 "blog.svc/aseoyeon/board/",
                                 [this] { return IsScreenOfClass(TopPage(), u"CBlogCommentsScreen"); }});
}

TEST_F(BlogPostListFailures, ARefusedFirstCommentKeepsTheForm)
{
    const SFailureRow rows[] = {
        {"comment-500", "kind=refuse&status=500&description=점검 중", kGeneric},
        {"comment-403", "kind=refuse&status=403", kMenuOff},
        {"comment-204", "kind=nocontent", kGeneric},
        {"comment-cut", "kind=cut", kGeneric},
    };
    ASSERT_NE(Open(kMinji, u"aseoyeon", u"5"), nullptr);
    std::vector<CBlogPostTextRow*> rowsShown = Rows();
    ASSERT_EQ(rowsShown.size(), 1U);
    TapInPanel(RowPart(rowsShown[0], CBlogPostTextRow::kBadgeId));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"다시 보낼 댓글");
    CPage* form = TopPage();
    for (const SFailureRow& row : WithPath(rows, "blog.svc/aseoyeon/board/")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { TapAt(425, 35); });
        EXPECT_EQ(TopPage(), form);
    }
    // Sent again from the form: written, the comments open.
    TapAt(425, 35);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
}

} // namespace
