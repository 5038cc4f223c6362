// Every failure of the blog home's calls against the local service, row by row of their tables:
// the text shown, no transition left pending, the screen below (the opening) or the blog home
// (a tap's call) usable afterwards; the block notice; a closed blog.
#include "BlogHomeFixture.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kGeneric = kServiceUnavailableText;
constexpr const char16_t* kDelayed = kServiceDelayedText;

class BlogHomeFailures : public CBlogHomeFixture
{
protected:
    void OpenBlog(const char16_t* blogId)
    {
        Manager().OpenScreen(new CBlogHomeScreen({.kind = EBlogHomeKind::Blog, .ownerId = blogId}), nullptr);
        Pump();
    }
};

// The opening call: the service's description (else the generic text) for its refusals and an
// empty answer, the delayed text for the rest; the member stays where the blog was opened from.
const SFailureRow kMainFailures[] = {
    {"main-500-described", "kind=refuse&status=500&description=점검 중입니다", u"점검 중입니다"},
    {"main-500-bare", "kind=bare&status=500", kGeneric},
    {"main-306-described", "kind=refuse&status=306&description=옮겨진 블로그입니다", u"옮겨진 블로그입니다"},
    {"main-400-described", "kind=refuse&status=400&description=잘못된 요청입니다", u"잘못된 요청입니다"},
    {"main-403-described", "kind=refuse&status=403&description=볼 수 없습니다", u"볼 수 없습니다"},
    {"main-409-described", "kind=refuse&status=409&description=다시 시도해 주세요", u"다시 시도해 주세요"},
    {"main-503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
    {"main-204", "kind=nocontent", kGeneric},
    {"main-401", "kind=refuse&status=401&description=다시 로그인하세요", kDelayed},
    {"main-404-bare", "kind=bare&status=404", kDelayed},
    {"main-malformed", "kind=malformed", kDelayed},
    {"main-cut", "kind=cut", kDelayed},
    {"main-late", "kind=late&delay=12000", kDelayed, nullptr, true},
    {"main-blocked", "kind=block", nullptr},
};

TEST_F(BlogHomeFailures, TheOpeningsFailuresLeaveTheMemberWhereTheyWere)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    for (const SFailureRow& row : WithPath(kMainFailures, "blog.svc/ajunho/main")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenBlog(u"ajunho"); });
        if (row.text == nullptr) {
            // The opening completed first: the blog home lies under the blocked screen.
            EXPECT_TRUE(
                IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), u"CBlogHomeScreen"));
            LeaveBlockedScreen();
            ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
    // A closed blog: the service's own answer.
    ExpectFailure({"main-closed-blog", "", u"해당 메뉴가 닫혀 있습니다."}, [this] { OpenBlog(u"adayeon"); });
    EXPECT_EQ(TopPage(), m_opener);
    ExpectFailure({"main-down", kServiceDown, kDelayed}, [this] { OpenBlog(u"ajunho"); });
    EXPECT_EQ(TopPage(), m_opener);
}

// The post of a recent comment: a post that is gone has its own text; the blog home stays.
const SFailureRow kPostFailures[] = {
    {"post-403", "kind=refuse&status=403&description=없는 글", u"게시물이 없습니다!"},
    {"post-500-described", "kind=refuse&status=500&description=점검 중입니다", u"점검 중입니다"},
    {"post-503-bare", "kind=bare&status=503", kGeneric},
    {"post-204", "kind=nocontent", kDelayed},
    {"post-malformed", "kind=malformed", kDelayed},
    {"post-cut", "kind=cut", kDelayed},
    {"post-blocked", "kind=block", nullptr},
};

TEST_F(BlogHomeFailures, ARecentCommentsPostThatFailsLeavesTheBlogHome)
{
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    for (const SFailureRow& row : WithPath(kPostFailures, "blog.svc/ajunho/board/")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { TapInPage(RowButton(CBlogHomeScreen::ID_FIRST_COMMENT_ROW)); });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
        }
        ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
        EXPECT_EQ(TopPage(), home);
    }
}

// The home tab's main-id call: the same texts as the opening's, over the blog home.
TEST_F(BlogHomeFailures, TheHomeTabsMainIdFailureLeavesTheBlogHome)
{
    const SFailureRow rows[] = {
        {"mainid-500-described", "kind=refuse&status=500&description=점검 중입니다", u"점검 중입니다"},
        {"mainid-204", "kind=nocontent", kGeneric},
        {"mainid-cut", "kind=cut", kDelayed},
    };
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    for (const SFailureRow& row : WithPath(rows, "vidiziv.azi/mainid/")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Tap(FindWithin(FindById(CBlogHomeScreen::ID_TAB_BAR), [](CControl* control) {
                return control->m_id == 2 && dynamic_cast<CImageButton*>(control) != nullptr;
            }));
        });
        EXPECT_EQ(TopPage(), home);
    }
    // Answered: the member's own home page on top.
    Tap(FindWithin(FindById(CBlogHomeScreen::ID_TAB_BAR), [](CControl* control) {
        return control->m_id == 2 && dynamic_cast<CImageButton*>(control) != nullptr;
    }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CHomeScreen"));
}

} // namespace
