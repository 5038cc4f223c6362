// The friends' updates screen against the local service: the friends' pictures and the selected
// friend's updates with their time texts, where an update leads, picking another friend, and the
// empty and failed answers.
#include "NewsFixture.h"

#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/PrevNextBar.h"
#include "screens/home/news/UpdateAgeText.h"
#include "ui/IeumUpdateRow.h"
#include "ui/WebImageGrid.h"

#include "service/xml/IeumUpdateDetailResult.h"
#include "service/xml/IeumUpdateListResult.h"

#include "platform/Time.h"

#include <gtest/gtest.h>

namespace {

using IeumUpdates = CNewsFixture;

// Collects the update rows in the order of their ids, which count up from ID_FIRST_ROW without
// gaps. The first id without such a row ends the search, so a screen that shows no updates gives
// an empty vector. The pointers are good only as long as the screen keeps these rows.
std::vector<CIeumUpdateRow*> UpdateRows(CControl* screen)
{
    std::vector<CIeumUpdateRow*> rows;
    for (int id = CIeumUpdatesScreen::ID_FIRST_ROW;; ++id) {
        auto* row = dynamic_cast<CIeumUpdateRow*>(
            CNewsFixture::FindWithin(screen, [id](CControl* control) { return control->m_id == id; }));
        if (row == nullptr) {
            return rows;
        }
        rows.push_back(row);
    }
}

// Minutes since 1970 of a civil date and time.
long long MinutesOf(int year, int month, int day, int hour, int minute)
{
    // The year is counted from March, so that a leap day falls at its very end. January and
    // February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // The calendar repeats every 400 years. Division drops the fraction towards zero, so 399 is
    // taken off a negative year first to round it down.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Days since 1 March, with March as month 0. 1 March gives 0; 1 January is month 10 and gives
    // (153 * 10 + 2) / 5 = 306.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January
    // 1970. For 1970-01-01 the year is 1969, the era 4 and the day of the era 135080, so 584388 +
    // 135080 - 719468 = 0.
    const long long days = era * 146097 + dayOfEra - 719468;
    return (days * 24 + hour) * 60 + minute;
}

// "YYYY-MM-DD HH:MM" in minutes since 1970.
long long MinutesOf(const CString& text)
{
    // The digits are read at fixed places with no check, so the text must have at least 16
    // characters in exactly this form.
    const std::u16string digits = text.Str();
    auto number = [&digits](std::size_t first, std::size_t count) {
        int value = 0;
        for (std::size_t i = first; i < first + count; ++i) {
            // Each digit moves the value one decimal place up: "2024" goes through 2, 20 and 202
            // to 2024.
            value = value * 10 + (digits[i] - u'0');
        }
        return value;
    };
    return MinutesOf(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2));
}

// The device's local time on the same scale as the times of the updates, without any time zone
// conversion. Seconds are dropped, so the result is the start of the current minute.
long long NowInMinutes()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return MinutesOf(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
}

} // namespace

TEST_F(IeumUpdates, ShowsTheFriendsAndTheFirstFriendsUpdates)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CIeumUpdatesScreen>();
    ASSERT_NE(screen, nullptr);
    Screenshot("news-updates");
    const CIeumUpdateListResult& list = screen->GetFriends();
    ASSERT_GT(list.entries.GetSize(), 0);
    // No friend was named in the opening, so the screen chooses the first of the list.
    EXPECT_EQ(screen->GetIeumId(), list.entries[0].text1);
    EXPECT_EQ(screen->GetSelectedIndex(), 0);
    auto* grid = dynamic_cast<CWebImageGrid*>(FindOnPage(CIeumUpdatesScreen::ID_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCellCount(), 6);
    // One friend page: both paging buttons are off.
    auto* bar = dynamic_cast<CPrevNextBar*>(FindOnPage(CIeumUpdatesScreen::ID_PREV_NEXT));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_previous.m_state, WIDGET_DISABLED);
    EXPECT_EQ(bar->m_next.m_state, WIDGET_DISABLED);

    const CIeumUpdateDetailResult& detail = screen->GetDetail();
    const std::vector<CIeumUpdateRow*> rows = UpdateRows(screen);
    // The answer carries its own count beside the items, and the smaller of the two decides how
    // many rows are built.
    ASSERT_EQ(static_cast<int>(rows.size()), std::min(detail.count, detail.news.GetSize()));
    SYSTEMTIME now{};
    GetLocalTime(&now);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CIeumNewsPostItem& item = detail.news[static_cast<int>(i)];
        // The kind and the time text are worked out with the functions GetUpdateKind and
        // FormatUpdateAge, so this checks that each row got its own item's values. Literal time
        // texts are checked in TimeTextsFollowTheDevicesClock.
        EXPECT_EQ(rows[i]->m_kind, CIeumUpdatesScreen::GetUpdateKind(item.bbs_svc));
        EXPECT_EQ(rows[i]->m_name, item.bbs_title);
        EXPECT_EQ(rows[i]->m_timeText, FormatUpdateAge(item.bbs_write_dt, now));
        // Only the last row is highlighted: three rows give 0, 0, 1.
        EXPECT_EQ(rows[i]->m_highlighted, i + 1 == rows.size() ? 1 : 0);
    }
}

TEST_F(IeumUpdates, AnUpdateOpensItsPostAndAnotherFriendReplacesTheScreen)
{
    LogInAs(kMinji);
    auto* screen = OpenNews<CIeumUpdatesScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<CIeumUpdateRow*> rows = UpdateRows(screen);
    ASSERT_FALSE(rows.empty());
    // Indexed by the row's kind. Kind 0 has no screen to open, and the assertion below keeps it
    // from being used as an index.
    const char16_t* places[] = {nullptr, u"CPhotoItemScreen", u"CDiaryListScreen", u"CBlogPostScreen"};
    const int kind = rows[0]->m_kind;
    ASSERT_GT(kind, 0);
    Tap(rows[0]);
    // A blog post shows once its pictures are in.
    EXPECT_TRUE(WaitForPictures());
    ASSERT_TRUE(WaitForScreen(places[kind]));
    GoBack();
    ASSERT_TRUE(WaitForSettled(u"CIeumUpdatesScreen"));
    // The screen is looked up again after the return instead of relying on the pointer from before
    // the tap.
    screen = dynamic_cast<CIeumUpdatesScreen*>(TopPage());
    const CString first = screen->GetIeumId();

    const CIeumUpdateListResult& list = screen->GetFriends();
    ASSERT_GT(list.entries.GetSize(), 1);
    auto* grid = dynamic_cast<CWebImageGrid*>(FindOnPage(CIeumUpdatesScreen::ID_GRID));
    ASSERT_NE(grid, nullptr);
    // The history and the calls are counted before the tap, so that the checks below see only what
    // picking the friend changed.
    const int historyBefore = Manager().GetHistoryCount();
    const int friendCount = list.entries.GetSize();
    const CString secondFriend = list.entries[1].text1;
    const int listCalls = CountCallsTo("GET /vidiziv.azi/update/ieum");
    ASSERT_TRUE(WaitForPictures([grid] { return grid; }));
    Tap(reinterpret_cast<CControl*>(grid->GetCell(1)));
    // The old and the new screen have the same class, so waiting for a class name would be
    // satisfied at once by the old one. Comparing the page itself tells them apart.
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() != screen; }));
    auto* next = dynamic_cast<CIeumUpdatesScreen*>(TopPage());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetIeumId(), list.entries[1].text1);
    EXPECT_NE(next->GetIeumId(), first);
    EXPECT_EQ(next->GetSelectedIndex(), 1);
    // An unchanged count shows that the new screen took the old one's place: going back does not
    // lead through the friends picked before.
    EXPECT_EQ(Manager().GetHistoryCount(), historyBefore);
    // The friends the screen before showed, handed over, not asked for again.
    EXPECT_EQ(next->GetFriends().entries.GetSize(), friendCount);
    EXPECT_EQ(next->GetFriends().entries[1].text1, secondFriend);
    EXPECT_EQ(CountCallsTo("GET /vidiziv.azi/update/ieum"), listCalls);
    Screenshot("news-updates-second-friend");
}

TEST_F(IeumUpdates, NoFriendsWithUpdatesShowTheEmptyState)
{
    LogInAs(kMinji);
    // The fault meets the list of friends, so there is no friend whose updates could be asked for.
    AddFault("kind=nocontent&path=vidiziv.azi/update/ieum");
    ASSERT_NE(OpenNews<CIeumUpdatesScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CIeumUpdatesScreen::ID_EMPTY_TEXT)),
              u"최근 30일 간 업데이트 한 이음이 없습니다.\n 이음 물결넘기 후 방명록에\n 안부를 남겨주세요~");
    Tap(FindById(CIeumUpdatesScreen::ID_EMPTY_BUTTON));
    EXPECT_TRUE(WaitForScreen(u"CIeumListScreen"));
}

TEST_F(IeumUpdates, AFriendWithoutDetailsShowsTheNoticeOnce)
{
    LogInAs(kMinji);
    // The friend's updates answer 204, and so does the friend's home page: the notice shows and
    // the home page is not asked again and again.
    AddFault("kind=nocontent&path=vidiziv.azi/update/ieum/");
    // With both answers empty there is nothing left to show for the friend, yet the opening still
    // succeeds.
    AddFault("kind=nocontent&path=hmyd.svc/");
    auto* screen = OpenNews<CIeumUpdatesScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsDetailMissing());
    auto* button = FindOnPage(CIeumUpdatesScreen::ID_GUESTBOOK);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<CWidget*>(button)->m_state, WIDGET_DISABLED);
    // Counts the calls for home pages. More than one would mean that the empty answer made the
    // screen ask again.
    int homeCalls = 0;
    for (const std::string& call : ReceivedCalls()) {
        homeCalls += call.rfind("GET /hmyd.svc/", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(homeCalls, 1);
    Screenshot("news-updates-no-detail");
}

class IeumUpdatesFailures : public CNewsFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(IeumUpdatesFailures, ShowTheirTextAndKeepThePreviousScreen)
{
    LogInAs(kMinji);
    ExpectOpeningFailure<CIeumUpdatesScreen>(GetParam());
}

// Expected for a cut and for a malformed answer alike, and for the list of friends as well as for
// one friend's updates.
constexpr const char16_t* kDelayed =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요.";

// The slash at the end of the path makes the difference: with it the fault spares the list and
// meets only the friend's updates. The blocked row has no text to give, so it holds nullptr.
INSTANTIATE_TEST_SUITE_P(
    Statuses, IeumUpdatesFailures,
    testing::Values(
        SFailureRow{"updates_306", "kind=refuse&status=306&description=moved&path=vidiziv.azi/update/ieum",
                    u"moved"},
        SFailureRow{"updates_400", "kind=refuse&status=400&description=bad&path=vidiziv.azi/update/ieum",
                    u"bad"},
        SFailureRow{"updates_403", "kind=refuse&status=403&description=refused&path=vidiziv.azi/update/ieum",
                    u"refused"},
        SFailureRow{"updates_cut", "kind=cut&path=vidiziv.azi/update/ieum", kDelayed},
        SFailureRow{"updates_malformed", "kind=malformed&path=vidiziv.azi/update/ieum", kDelayed},
        // The friend's updates after the friends came.
        SFailureRow{"updates_detail_cut", "kind=cut&path=vidiziv.azi/update/ieum/", kDelayed},
        SFailureRow{"updates_detail_500",
                    "kind=refuse&status=500&description=busy&path=vidiziv.azi/update/ieum/", u"busy"},
        SFailureRow{"updates_blocked", "kind=block&path=vidiziv.azi/update/ieum", nullptr}),
    FailureRowName);

TEST_F(IeumUpdates, ABlockNoticeCancelsTheOpeningFirst)
{
    // The guestbook news do it the other way round: there the opening completes and the news lie
    // under the blocked screen.
    LogInAs(kMinji);
    // The test's page, not the friends' updates, lies under the blocked screen.
    EXPECT_TRUE(
        IsScreenOfClass(OpenIntoBlockNotice<CIeumUpdatesScreen>("kind=block&path=vidiziv.azi/update/ieum"),
                        u"CResultReceiverPage"));
}

TEST_F(IeumUpdates, EachScreenKeepsItsOwnAnswers)
{
    LogInAs(kMinji);
    auto* first = OpenNews<CIeumUpdatesScreen>();
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->GetFriends().entries.GetSize(), 1);
    // A copy, taken before the second screen opens, so that it cannot change along with the first
    // screen's answer.
    const CString firstName = first->GetDetail().ie_name;
    ASSERT_FALSE(firstName.IsEmpty());
    // A second screen over the first, about the second friend, with the first one's friends.
    const SIeumUpdatesOpening other{.mode = EIeumUpdatesMode::Friend,
                                    .ieumId = first->GetFriends().entries[1].text1,
                                    .listPage = 0,
                                    .selectedIndex = 1,
                                    .friends = std::make_shared<CIeumUpdateListResult>(first->GetFriends())};
    ASSERT_TRUE(OpenAndSettle(new CIeumUpdatesScreen(other), nullptr));
    auto* second = dynamic_cast<CIeumUpdatesScreen*>(TopPage());
    ASSERT_NE(second, nullptr);
    // The two screens exist at the same time, one over the other, unlike picking a friend in the
    // grid, which replaces the screen.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetIeumId(), other.ieumId);
    // The names must differ, or the check of the first screen's name below could not notice an
    // overwritten answer.
    EXPECT_NE(second->GetDetail().ie_name, firstName);
    // The first screen, under the second, still holds its own friend's updates.
    EXPECT_EQ(ScreenBelowTop(), first);
    EXPECT_EQ(first->GetDetail().ie_name, firstName);
    // The second screen got its friends through the opening, so the list was asked for only once.
    EXPECT_EQ(CountCallsTo("GET /vidiziv.azi/update/ieum"), 1);
}

// Last of the cases: the device's clock stays where this case moves it for the rest of the
// process.
TEST_F(IeumUpdates, TimeTextsFollowTheDevicesClock)
{
    LogInAs(kMinji);
    auto* first = OpenNews<CIeumUpdatesScreen>();
    ASSERT_NE(first, nullptr);
    // Copied whole, because the loop below opens new screens with a cleared history and the first
    // one does not stay.
    const CIeumUpdateDetailResult detail = first->GetDetail();
    ASSERT_GT(detail.news.GetSize(), 0);
    const long long posted = MinutesOf(detail.news[0].bbs_write_dt);
    // The clock is only moved forward here, so the update must still lie ahead of it.
    ASSERT_GT(posted, NowInMinutes()) << "the sample's update lies after the device's clock";
    // The clock moves on to given times after the post; the screen built then tells its age.
    struct SStep
    {
        long long minutesAfter;
        std::u16string text;
    };
    const CString day = detail.news[0].bbs_write_dt;
    // Cuts the date out of the post's time: "2024-03-07 14:05" becomes "03.07 14:05", without the
    // year.
    const std::u16string dateText =
        day.Mid(5, 2).Str() + u"." + day.Mid(8, 2).Str() + u" " + day.Mid(11, 5).Str();
    // The steps must ascend, as each one moves the clock on from the last. After 20 minutes the
    // text says 21, one more than has passed; after 300 minutes it says 5 hours; after 1500
    // minutes the date stands in place of an age.
    for (const SStep& step :
         {SStep{20, u"- 21분전"}, SStep{5 * 60, u"- 5시간전"}, SStep{25 * 60, dateText}}) {
        const long long target = posted + step.minutesAfter;
        const SYSTEMTIME before = [] {
            SYSTEMTIME now{};
            GetLocalTime(&now);
            return now;
        }();
        // The milliseconds to the very start of the target minute. NowInMinutes drops the seconds,
        // so those already passed are taken off: from 09:58:15.250 to 10:00 it is 120000 - 15000 -
        // 250 = 104750.
        const long long wait =
            (target - NowInMinutes()) * 60 * 1000 - before.wSecond * 1000 - before.wMilliseconds;
        // DWORD has no sign, so a negative wait would turn into a huge one in the cast below.
        ASSERT_GT(wait, 0);
        AdvanceClock(static_cast<DWORD>(wait));
        // The check needs a screen built after the clock has moved, so each step opens a new one.
        Manager().OpenScreenClearHistory(new CIeumUpdatesScreen, nullptr);
        ASSERT_TRUE(WaitForSettled(u"CIeumUpdatesScreen"));
        const std::vector<CIeumUpdateRow*> rows = UpdateRows(TopPage());
        ASSERT_FALSE(rows.empty());
        // The step's minutes are added to the message, since all three steps fail on this same
        // line.
        EXPECT_EQ(rows[0]->m_timeText.Str(), step.text) << step.minutesAfter;
    }
    Screenshot("news-updates-day-later");
}
