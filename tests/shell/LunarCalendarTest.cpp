/*
 * Checks the conversion of solar dates to Korean lunar dates against known holidays, rejected
 * input and rules that hold across the whole supported range. A small Gregorian calendar written
 * here steps from day to day, so the walks do not lean on the code under test. The fixture catches
 * debug output, since a refused date is reported by a return value of 0 and by one message naming
 * the reason. Supported dates run from 23 January 1841, the first lunar new year covered, to 31
 * December 2043.
 */
#include "shell/LunarCalendar.h"

#include "platform/DebugOutput.h"
#include "shell/LunarMonthTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The messages are compared whole, so spacing, punctuation and the final line break all count. In
// order they say that only 1841 to 2043 is supported, that the month must be 1 to 12, and that the
// day must be 1 to 31.
constexpr const char16_t* kRangeMessage = u"이 프로그램은 1841 ~ 2043 까지만 지원합니다.\n";
constexpr const char16_t* kMonthMessage = u"1 ~ 12 사이 값을 입력하세요.\n";
constexpr const char16_t* kDayMessage = u"1 ~ 31사이의 값을 입력하세요\n";

struct GregorianDate
{
    int year;
    int month;
    int day;
};

// The century rule matters within the range: 1900 has no 29 February and 2000 has one, and the
// tables below use both.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Works on its own copy of the date and carries over month and year ends: 31 December 2009 becomes
// day 32, then month 13, then 1 January 2010.
GregorianDate NextDay(GregorianDate date)
{
    if (++date.day > DaysInMonth(date.year, date.month)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

class SolarToLunarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list is static and keeps the messages of the test before, so it is emptied first. It
        // has to be static because the hook's lambda captures nothing and cannot reach the fixture
        // object.
        s_messages.clear();
        platform::SetDebugOutputHook([](std::u16string_view text) { s_messages.emplace_back(text); });
    }
    // Removes the hook so that later tests do not write into this list.
    void TearDown() override { platform::SetDebugOutputHook(nullptr); }

    static std::vector<std::u16string> s_messages;
};

std::vector<std::u16string> SolarToLunarTest::s_messages;

TEST_F(SolarToLunarTest, ConvertsKnownDates)
{
    struct Case
    {
        GregorianDate solar;
        LunarDate lunar;
    };
    // Holidays of the Korean lunar calendar: 1.1 new year, 4.8 Buddha's birthday, 8.15 Chuseok;
    // 2009, 2012 and 2020 had leap months after the 5th, 3rd and 4th months.
    const Case cases[] = {
        {{1841, 1, 23}, {1841, 1, 1, false}},  {{2009, 9, 5}, {2009, 7, 17, false}},
        {{2009, 6, 22}, {2009, 5, 30, false}}, {{2009, 6, 23}, {2009, 5, 1, true}},
        {{2009, 7, 22}, {2009, 6, 1, false}},  {{2009, 10, 3}, {2009, 8, 15, false}},
        {{2009, 5, 2}, {2009, 4, 8, false}},   {{2010, 9, 22}, {2010, 8, 15, false}},
        {{2000, 9, 12}, {2000, 8, 15, false}}, {{2020, 10, 1}, {2020, 8, 15, false}},
        {{2020, 4, 30}, {2020, 4, 8, false}},  {{2020, 5, 23}, {2020, 4, 1, true}},
        {{2020, 6, 21}, {2020, 5, 1, false}},  {{2012, 4, 21}, {2012, 3, 1, true}},
        {{2012, 5, 21}, {2012, 4, 1, false}},  {{2000, 2, 29}, {2000, 1, 25, false}},
        {{2043, 2, 10}, {2043, 1, 1, false}},  {{2043, 2, 9}, {2042, 12, 30, false}},
    };
    for (const auto& item : cases) {
        // Starts with values no conversion gives, and with the leap flag set, so a field left
        // unwritten shows up even where false is expected.
        LunarDate lunar{-1, -1, -1, true};
        ASSERT_EQ(1, SolarToLunar(item.solar.year, item.solar.month, item.solar.day, &lunar))
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
        EXPECT_EQ(item.lunar.year, lunar.year)
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
        EXPECT_EQ(item.lunar.month, lunar.month)
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
        EXPECT_EQ(item.lunar.day, lunar.day)
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
        EXPECT_EQ(item.lunar.leapMonth, lunar.leapMonth)
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
    }
    // Successful conversions report nothing.
    EXPECT_TRUE(s_messages.empty());
}

TEST_F(SolarToLunarTest, RejectsDatesOutsideTheTableOrInvalid)
{
    struct Case
    {
        GregorianDate solar;
        const char16_t* message;
    };
    // 1 to 22 January 1841 lie in a supported year but before its lunar new year, so they get the
    // range message. Days are checked against the real length of the month: 31 April and 29
    // February 1900 are refused although the message speaks only of 1 to 31.
    const Case cases[] = {
        {{2044, 1, 1}, kRangeMessage},   {{2044, 6, 15}, kRangeMessage}, {{2044, 12, 31}, kRangeMessage},
        {{1840, 12, 31}, kRangeMessage}, {{1841, 1, 1}, kRangeMessage},  {{1841, 1, 22}, kRangeMessage},
        {{0, 1, 1}, kRangeMessage},      {{2009, 0, 1}, kMonthMessage},  {{2009, 13, 1}, kMonthMessage},
        {{1900, 2, 29}, kDayMessage},    {{2009, 2, 29}, kDayMessage},   {{2009, 4, 31}, kDayMessage},
        {{2009, 1, 0}, kDayMessage},     {{2009, 1, 32}, kDayMessage},   {{2009, 12, -1}, kDayMessage},
    };
    for (const auto& item : cases) {
        // Emptied for each row, so the count below stands for this call alone.
        s_messages.clear();
        // All four fields are preset so that the checks can show a refused date leaves the
        // caller's result untouched.
        LunarDate lunar{7, 7, 7, true};
        EXPECT_EQ(0, SolarToLunar(item.solar.year, item.solar.month, item.solar.day, &lunar))
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
        EXPECT_EQ(7, lunar.year);
        EXPECT_EQ(7, lunar.month);
        EXPECT_EQ(7, lunar.day);
        EXPECT_TRUE(lunar.leapMonth);
        ASSERT_EQ(1u, s_messages.size());
        EXPECT_EQ(std::u16string(item.message), s_messages[0])
            << item.solar.year << "-" << item.solar.month << "-" << item.solar.day;
    }
}

TEST_F(SolarToLunarTest, EveryYearHasOneNewYearInJanuaryOrFebruary)
{
    // Starts in 1842 because the first days of January 1841 cannot be converted, which would fail
    // the ASSERT inside the loop.
    for (int year = 1842; year <= kLastLunarYear; ++year) {
        std::vector<GregorianDate> newYears;
        for (GregorianDate date{year, 1, 1}; date.month <= 2; date = NextDay(date)) {
            LunarDate lunar{};
            ASSERT_EQ(1, SolarToLunar(date.year, date.month, date.day, &lunar));
            // The leap flag is checked as well, since the first day of a leap first month would
            // not be a new year.
            if (lunar.month == 1 && lunar.day == 1 && !lunar.leapMonth) {
                EXPECT_EQ(year, lunar.year);
                newYears.push_back(date);
            }
        }
        ASSERT_EQ(1u, newYears.size()) << year;
        // The new year falls between 21 January and 20 February.
        const int dayOfYear = newYears[0].month == 1 ? newYears[0].day : 31 + newYears[0].day;
        // Both bounds are days of the year: 20 February is 31 + 20 = 51. The new year of 8
        // February 1997, for example, is day 39.
        EXPECT_GE(dayOfYear, 21) << year;
        EXPECT_LE(dayOfYear, 51) << year;
    }
}

TEST_F(SolarToLunarTest, NewYearsMatchKoreanSeollal)
{
    // 1997 and 2027 are years in which Korea's new year is a day after China's.
    const GregorianDate seollal[] = {
        {1841, 1, 23}, {1900, 1, 31}, {1950, 2, 17}, {1997, 2, 8},  {2000, 2, 5},
        {2010, 2, 14}, {2020, 1, 25}, {2027, 2, 7},  {2043, 2, 10},
    };
    for (const auto& date : seollal) {
        LunarDate lunar{};
        ASSERT_EQ(1, SolarToLunar(date.year, date.month, date.day, &lunar)) << date.year;
        EXPECT_EQ(date.year, lunar.year);
        EXPECT_EQ(1, lunar.month) << date.year;
        EXPECT_EQ(1, lunar.day) << date.year;
        EXPECT_FALSE(lunar.leapMonth) << date.year;
    }
}

// Walks every day of the table: each day is the next lunar day, months have 29 or 30 days, a
// leap month follows the month of its number, and each lunar year has twelve months and at
// most one leap month.
TEST_F(SolarToLunarTest, ConsecutiveDaysAreConsecutiveLunarDays)
{
    LunarDate previous{};
    // The first supported day seeds the comparison, and the loop then starts on the day after it.
    ASSERT_EQ(1, SolarToLunar(1841, 1, 23, &previous));
    int leapMonthsThisYear = 0;
    // Counts the seed day, which the loop does not visit.
    int days = 1;
    // The bound is applied to the solar year, so the walk ends on 31 December 2043, before lunar
    // year 2043 is over.
    for (GregorianDate date = NextDay({1841, 1, 23}); date.year <= kLastLunarYear; date = NextDay(date)) {
        LunarDate lunar{};
        ASSERT_EQ(1, SolarToLunar(date.year, date.month, date.day, &lunar))
            << date.year << "-" << date.month << "-" << date.day;
        ++days;
        // Within a month only the day may change, and by exactly one, so a skipped or repeated day
        // fails at once.
        if (lunar.day != 1) {
            ASSERT_EQ(previous.year, lunar.year);
            ASSERT_EQ(previous.month, lunar.month);
            ASSERT_EQ(previous.leapMonth, lunar.leapMonth);
            ASSERT_EQ(previous.day + 1, lunar.day) << date.year << "-" << date.month << "-" << date.day;
        } else {
            // A new month may begin only after day 29 or 30, which fixes the length of the month
            // just ended.
            ASSERT_TRUE(previous.day == 29 || previous.day == 30) << date.year << "-" << date.month;
            // A leap month repeats the number before it: 22 June 2009 is day 30 of month 5, and
            // the next day is day 1 of leap month 5. It is tested before the change of year, so
            // that a leap twelfth month would still belong to the old year.
            if (lunar.leapMonth) {
                ASSERT_FALSE(previous.leapMonth);
                ASSERT_EQ(previous.month, lunar.month);
                ASSERT_EQ(previous.year, lunar.year);
                // Counts and checks in one step, so a second leap month before the next new year
                // fails here.
                ASSERT_EQ(1, ++leapMonthsThisYear) << lunar.year;
            } else if (previous.month == 12) {
                ASSERT_EQ(previous.year + 1, lunar.year);
                ASSERT_EQ(1, lunar.month);
                // The count of leap months starts again with each lunar year.
                leapMonthsThisYear = 0;
            } else {
                ASSERT_EQ(previous.year, lunar.year);
                // Together with the year changing only after month 12, this gives each complete
                // lunar year all twelve numbers in order.
                ASSERT_EQ(previous.month + 1, lunar.month);
            }
        }
        previous = lunar;
    }
    // The 203 years hold 203 * 365 = 74095 days and 49 leap days, 1900 having none; without the 22
    // days before 23 January 1841 that leaves 74122.
    EXPECT_EQ(74122, days); // 23 January 1841 to 31 December 2043
}

} // namespace
