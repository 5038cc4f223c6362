// The notification screen against the local service: the start summary's counts and sections,
// where each row leads, coming back to it, and what each failed answer shows.
#include "NewsFixture.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/NavKinds.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "shell/DateTimeText.h"
#include "ui/NotifyPostRow.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Notification = CNewsFixture;

constexpr const char16_t* kGeneric =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";
// The description the local service gives a refusal that names none.
constexpr const char16_t* kServiceDefault =
    u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
constexpr const char16_t* kTabbed =
    u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";

} // namespace

TEST_F(Notification, ShowsTheCountsAndSectionsOfTheStartSummary)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CNotificationScreen>();
    ASSERT_NE(screen, nullptr);
    Screenshot("news-notification");
    // The white lunar date stands on the dark date band.
    const COLORREF band = GetPixel(385, 100);
    EXPECT_LT(GetRValue(band) + GetGValue(band) + GetBValue(band), 3 * 0x40);
    // The sample data of the service's day: minji has five new guestbook entries, fifteen new
    // comments (as many as the comments screen lists), three friends with updates, seoyeon's
    // birthday and two friend requests.
    EXPECT_EQ(TextsIn(FindOnPage(CNotificationScreen::ID_GUESTBOOK_NEWS)->m_parent),
              u"5|개의|신규 방명록 업데이트");
    EXPECT_EQ(TextsIn(FindOnPage(CNotificationScreen::ID_COMMENTS)->m_parent), u"15|개의|반가운 댓글 등록");
    EXPECT_EQ(TextsIn(FindOnPage(CNotificationScreen::ID_UPDATES)->m_parent), u"3|명의|이음 업데이트");
    EXPECT_EQ(FindTextOnPage(u"도착한 소식이 없습니다."), nullptr);
    EXPECT_EQ(TextsIn(FindOnPage(CNotificationScreen::ID_BIRTHDAY_COUNT)), u"생일이음|1");
    EXPECT_EQ(TextsIn(FindOnPage(CNotificationScreen::ID_REQUEST_COUNT)), u"이음신청|2");
    ASSERT_EQ(screen->GetBirthdays().GetSize(), 1);
    EXPECT_EQ(screen->GetBirthdays()[0].memberId, CString(u"seoyeon"));
    EXPECT_NE(FindOnPage(CNotificationScreen::ID_FIRST_REQUEST + 1), nullptr);
    CString today;
    FormatCurrentTime(today, 14);
    EXPECT_EQ(GetControlText(FindById(CNotificationScreen::ID_DATE)), today.Str());
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CNotificationScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedTab(), 0);
    EXPECT_EQ(DumpChildren(tabs).size(), 4u);
}

struct SNewsRowTarget
{
    const char* name;
    int rowId;
    std::function<bool(CPage*)> isTarget;
};

class NotificationRows : public CNewsFixture, public testing::WithParamInterface<SNewsRowTarget>
{};

TEST_P(NotificationRows, OpenTheirNewsScreenWhoseMenuLeadsBack)
{
    LogInAs(kMinji);
    ASSERT_NE(OpenNews<CNotificationScreen>(), nullptr);
    Tap(FindOnPage(GetParam().rowId));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && GetParam().isTarget(TopPage()); }));
    // The menu bar takes the pen once the screen's answers and pictures are in.
    ASSERT_TRUE(WaitForRequests() && WaitForPictures());
    // The news screens open each other as the only screen.
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    Screenshot(std::string("news-from-notification-") + GetParam().name);
    Tap(FindByText(u"알림"));
    EXPECT_TRUE(WaitForSettled(u"CNotificationScreen"));
}

INSTANTIATE_TEST_SUITE_P(
    Each, NotificationRows,
    testing::Values(
        SNewsRowTarget{"guestbook", CNotificationScreen::ID_GUESTBOOK_NEWS,
                       [](CPage* page) { return dynamic_cast<CGuestbookNewsScreen*>(page) != nullptr; }},
        SNewsRowTarget{"comments", CNotificationScreen::ID_COMMENTS,
                       [](CPage* page) { return dynamic_cast<CNewCommentsScreen*>(page) != nullptr; }},
        SNewsRowTarget{"updates", CNotificationScreen::ID_UPDATES,
                       [](CPage* page) { return dynamic_cast<CIeumUpdatesScreen*>(page) != nullptr; }}),
    [](const testing::TestParamInfo<SNewsRowTarget>& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(Notification, BirthdayAndRequestRowsStillOpenTheirTargetsAfterComingBack)
{
    LogInAs(kMinji);
    ASSERT_NE(OpenNews<CNotificationScreen>(), nullptr);
    // Each opening leaves the screen in the history and coming back builds it again; the
    // arguments it hands over are its own and outlive the stay in the history.
    for (int round = 0; round < 2; ++round) {
        auto* birthday = dynamic_cast<CNotifyPostRow*>(FindOnPage(CNotificationScreen::ID_FIRST_BIRTHDAY));
        ASSERT_NE(birthday, nullptr);
        Tap(&birthday->m_rowButton);
        ASSERT_TRUE(WaitFor([this] { return dynamic_cast<CHomeScreen*>(TopPage()) != nullptr; }))
            << TopPageName() << " " << std::string(BoxText().begin(), BoxText().end());
        ASSERT_TRUE(WaitForRequests());
        GoBack();
        ASSERT_TRUE(WaitForSettled(u"CNotificationScreen"));

        birthday = dynamic_cast<CNotifyPostRow*>(FindOnPage(CNotificationScreen::ID_FIRST_BIRTHDAY));
        ASSERT_NE(birthday, nullptr);
        Tap(&birthday->m_actionButton);
        // The birthday's guestbook with its writing form over it; leaving the form leaves the
        // guestbook too.
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        auto* guestbook = dynamic_cast<CGuestbookScreen*>(ScreenBelowTop());
        ASSERT_NE(guestbook, nullptr);
        EXPECT_EQ(guestbook->GetKind(), EGuestbookKind::Birthday);
        Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
        ASSERT_TRUE(WaitForSettled(u"CNotificationScreen"));

        auto* view = dynamic_cast<CScrollView*>(FindById(CNotificationScreen::ID_SCROLL_VIEW));
        ASSERT_NE(view, nullptr);
        view->m_offset = view->GetLastPosition();
        Pump();
        Tap(FindOnPage(CNotificationScreen::ID_FIRST_REQUEST));
        ASSERT_TRUE(WaitForScreen(u"CIeumRequestDetailScreen"));
        GoBack();
        ASSERT_TRUE(WaitForSettled(u"CNotificationScreen"));
    }
}

TEST_F(Notification, OwnPagesTabOpensTheMembersMainHome)
{
    LogInAs(kJunho);
    ASSERT_NE(OpenNews<CNotificationScreen>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapTab(CNotificationScreen::ID_TAB_BAR, NEWS_TAB_OWN_PAGES));
    ExpectJunhosBlogOverTheNews(0);
    GoBack();
    ASSERT_TRUE(WaitForSettled(u"CNotificationScreen"));
    ASSERT_NO_FATAL_FAILURE(TapTab(CNotificationScreen::ID_TAB_BAR, NEWS_TAB_FRIENDS));
    EXPECT_TRUE(WaitForScreen(u"CIeumListScreen"));
}

// The summary's failures, over a page of the test's own that stays when the opening is cancelled.
class NotificationFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(NotificationFailures, ShowTheirNoticeAndLeaveThePreviousScreen)
{
    LogInAs(kMinji);
    ExpectOpeningFailure<CNotificationScreen>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, NotificationFailures,
    testing::Values(
        SFailureRow{"notification_204", "kind=nocontent&path=vidiziv.azi/intro", kGeneric},
        SFailureRow{"notification_306", "kind=refuse&status=306&description=no%20news&path=vidiziv.azi/intro",
                    u"no news"},
        SFailureRow{"notification_400", "kind=refuse&status=400&path=vidiziv.azi/intro", kServiceDefault},
        SFailureRow{
            "notification_403", "kind=refuse&status=403&path=vidiziv.azi/intro",
            u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다."},
        SFailureRow{"notification_500", "kind=refuse&status=500&path=vidiziv.azi/intro", kTabbed},
        SFailureRow{"notification_cut", "kind=cut&path=vidiziv.azi/intro", kTabbed},
        SFailureRow{"notification_malformed", "kind=malformed&path=vidiziv.azi/intro", kTabbed},
        SFailureRow{"notification_blocked", "kind=block&path=vidiziv.azi/intro", nullptr}),
    FailureRowName);

// As the landing after the login, a failed opening still shows the screen with its bars, so that
// the member can go on (here: ask for the news again) instead of facing the empty start screen.
class NotificationLandingFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(NotificationLandingFailures, ShowTheScreenWithItsBarsUnderTheirNotice)
{
    LogInAs(kMinji);
    OpenBasePage();
    ExpectFailure(GetParam(), [this] {
        Manager().OpenScreen(NewScreen(SNotificationOpening{ENotificationKind::Landing}), nullptr);
    });
    ASSERT_TRUE(IsScreenOfClass(TopPage(), u"CNotificationScreen"));
    ASSERT_NE(FindById(CNotificationScreen::ID_MENU_BAR), nullptr);
    ASSERT_NE(FindById(CNotificationScreen::ID_TAB_BAR), nullptr);
    if (std::string(GetParam().fault) == kServiceDown) {
        return;
    }
    // The news tab asks for the news again, and they come once the service answers.
    m_server->GetFaults().Clear();
    TapTab(CNotificationScreen::ID_TAB_BAR, NEWS_TAB_NEWS);
    ASSERT_TRUE(WaitForScreen(u"CNotificationScreen"));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(ReceivedCalls().back(), "GET /vidiziv.azi/intro");
    EXPECT_EQ(Box(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, NotificationLandingFailures,
    testing::Values(
        SFailureRow{"landing_204", "kind=nocontent&path=vidiziv.azi/intro", kGeneric, u"CNotificationScreen"},
        SFailureRow{"landing_500", "kind=refuse&status=500&path=vidiziv.azi/intro", kTabbed,
                    u"CNotificationScreen"},
        SFailureRow{"landing_cut", "kind=cut&path=vidiziv.azi/intro", kTabbed, u"CNotificationScreen"},
        SFailureRow{"landing_down", kServiceDown, kTabbed, u"CNotificationScreen"}),
    FailureRowName);

TEST_F(Notification, AClosedServiceEndsTheProgramWhenItsNoticeIsClosed)
{
    LogInAs(kMinji);
    OpenBasePage();
    AddFault("kind=refuse&status=503&description=closed&path=vidiziv.azi/intro");
    Manager().OpenScreenClearHistory(new CNotificationScreen, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"closed");
    EXPECT_TRUE(Manager().IsIdle());
    Screenshot("news-notification-failure-503");
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    // The program's end takes every screen with it.
    EXPECT_EQ(TopPage(), nullptr);
}

TEST_F(Notification, ABlockNoticeShowsTheScreenUnderTheBlockedScreen)
{
    LogInAs(kMinji);
    CPage* below = OpenIntoBlockNotice<CNotificationScreen>("kind=block&path=vidiziv.azi/intro");
    // The opening completed first: the news, not the page before, lies under the blocked screen.
    EXPECT_TRUE(IsScreenOfClass(below, u"CNotificationScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
}
