// The bottom tab bar of the four news screens: the news tab, the member's own main home over the
// screen, the friend list as the only screen and the upload tool.
#include "NewsFixture.h"

#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/news/NotificationScreen.h"
#include "shell/ProgramLaunch.h"

#include <gtest/gtest.h>

namespace {

// Takes each news screen through the same walk along its bottom bar, with a table row supplying
// the factory, the class name, the bar's id and the one difference in behaviour. The upload and
// own-home tabs come first because the screen survives them; the friends tab replaces it, so it is
// opened a second time before the news tab is tried.
struct SNewsTabsRow
{
    const char* name;
    CPage* (*make)();
    const char16_t* className;
    int barId;
    bool newsTabLeaves; // the news tab opens the notification screen (else it does nothing)
};

// Every instantiation has the same function type, so a plain pointer in the table can stand for
// any screen. Each call makes a new page, which the test needs twice.
template <class TScreen>
CPage* Make()
{
    return new TScreen;
}

class NewsTabs : public CNewsFixture, public testing::WithParamInterface<SNewsTabsRow>
{
protected:
    // The assertions return only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void OpenScreen()
    {
        ASSERT_TRUE(OpenAndSettle(GetParam().make(), nullptr, EOpen::Alone));
        ASSERT_TRUE(IsScreenOfClass(TopPage(), GetParam().className));
    }
};

} // namespace

TEST_P(NewsTabs, LeadToTheNewsTheOwnMainHomeAndTheFriends)
{
    const SNewsTabsRow& row = GetParam();
    LogInAs(kJunho);
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    CPage* screen = TopPage();
    Screenshot(std::string("news-tabs-") + row.name);

    // The upload tool is not installed on the test's device: the notice says so.
    ASSERT_NO_FATAL_FAILURE(TapTab(row.barId, NEWS_TAB_UPLOAD_TOOL));
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kProgramMissingNotice);
    Tap(FindByText(u"확인"));
    // The same page object, not just the same class, must still be on top after the notice closes.
    EXPECT_EQ(TopPage(), screen);

    ASSERT_NO_FATAL_FAILURE(TapTab(row.barId, NEWS_TAB_OWN_PAGES));
    ExpectJunhosBlogOverTheNews(0);
    // The blog is laid over the news screen, whose object stays in the history and is returned to
    // by GoBack.
    EXPECT_EQ(ScreenBelowTop(), screen);
    GoBack();
    ASSERT_TRUE(WaitForSettled(row.className));

    ASSERT_NO_FATAL_FAILURE(TapTab(row.barId, NEWS_TAB_FRIENDS));
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));
    // An empty history means the news screen was not kept, so the old pointer must not be used
    // from here on.
    EXPECT_EQ(Manager().GetHistoryCount(), 0);

    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    screen = TopPage();
    ASSERT_NO_FATAL_FAILURE(TapTab(row.barId, NEWS_TAB_NEWS));
    // Waited for in both cases, so that a tab that should do nothing has had the time to show
    // otherwise.
    ASSERT_TRUE(WaitForRequests());
    if (row.newsTabLeaves) {
        EXPECT_TRUE(WaitForSettled(u"CNotificationScreen"));
        EXPECT_EQ(Manager().GetHistoryCount(), 0);
    } else {
        EXPECT_EQ(TopPage(), screen);
        EXPECT_TRUE(Manager().IsIdle());
    }
}

// The notification screen is the only row with false: its news tab leads to itself, so the page
// must stay the same object.
INSTANTIATE_TEST_SUITE_P(
    Screens, NewsTabs,
    testing::Values(SNewsTabsRow{"notification", &Make<CNotificationScreen>, u"CNotificationScreen",
                                 CNotificationScreen::ID_TAB_BAR, false},
                    SNewsTabsRow{"guestbook", &Make<CGuestbookNewsScreen>, u"CGuestbookNewsScreen",
                                 CGuestbookNewsScreen::ID_TAB_BAR, true},
                    SNewsTabsRow{"comments", &Make<CNewCommentsScreen>, u"CNewCommentsScreen",
                                 CNewCommentsScreen::ID_TAB_BAR, true},
                    SNewsTabsRow{"updates", &Make<CIeumUpdatesScreen>, u"CIeumUpdatesScreen",
                                 CIeumUpdatesScreen::ID_TAB_BAR, true}),
    [](const testing::TestParamInfo<SNewsTabsRow>& row) { return std::string(row.param.name); });
