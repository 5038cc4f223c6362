/*
 * Checks the conversions between SYSTEMTIME and text: parsing from fixed character positions,
 * formatting in five styles, and formatting the current time of a clock the test controls. Many
 * tests start from marker values, kUntouched for times and "previous" for texts, so that what a
 * function leaves alone can be told from what it sets. The debug output hook is shared state, and
 * the test that replaces it has to put it back.
 */
#include "shell/DateTimeText.h"

#include "platform/DebugOutput.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Every field set to a value that no parse below produces.
constexpr SYSTEMTIME kUntouched = {9999, 99, 9, 99, 99, 99, 99, 999};

// The weekday is not worked out from the date: unless given, it is 0, which SYSTEMTIME reads as
// Sunday.
SYSTEMTIME MakeTime(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0,
                    WORD dayOfWeek = 0)
{
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    time.wDayOfWeek = dayOfWeek;
    return time;
}

// Compares field by field, so that a failure names the field, with the text added to tell which
// case it was.
void ExpectSameTime(const SYSTEMTIME& expected, const SYSTEMTIME& actual, const CString& text)
{
    EXPECT_EQ(expected.wYear, actual.wYear) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wMonth, actual.wMonth) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wDay, actual.wDay) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wHour, actual.wHour) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wMinute, actual.wMinute) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wSecond, actual.wSecond) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wDayOfWeek, actual.wDayOfWeek) << ToUtf8(text.Str());
    EXPECT_EQ(expected.wMilliseconds, actual.wMilliseconds) << ToUtf8(text.Str());
}

TEST(ParseDateTime, ReadsFixedPositions)
{
    struct Case
    {
        const WCHAR* text;
        int flag;
        SYSTEMTIME expected;
    };
    // The weekday stays 9 and the milliseconds 999 throughout, so parsing sets neither. Eight
    // digits leave the time at 99, while ten give hour 23 and set the absent minute and second to
    // 0. An empty text zeroes the date, and without the dashed flag the time too.
    const Case cases[] = {
        // year month dayOfWeek day hour minute second milliseconds
        {u"20091231", 0, {2009, 12, 9, 31, 99, 99, 99, 999}},
        {u"20091231", kParseDashedDate, {2009, 12, 9, 31, 99, 99, 99, 999}},
        {u"2009-12-31", kParseDashedDate, {2009, 12, 9, 31, 99, 99, 99, 999}},
        {u"20091231235958", 0, {2009, 12, 9, 31, 23, 59, 58, 999}},
        {u"20090102030405", 1, {2009, 1, 9, 2, 3, 4, 5, 999}},
        {u"2009123123", 0, {2009, 12, 9, 31, 23, 0, 0, 999}},
        {u"2009-12", kParseDashedDate, {2009, 12, 9, 0, 99, 99, 99, 999}},
        {u"", 0, {0, 0, 9, 0, 0, 0, 0, 999}},
        {u"", kParseDashedDate, {0, 0, 9, 0, 99, 99, 99, 999}},
    };
    for (const auto& item : cases) {
        // A fresh copy for each case, or fields set by the case before could pass for untouched
        // ones.
        SYSTEMTIME time = kUntouched;
        // The result is 1 even for an empty text, so it does not tell a caller whether a date was
        // read.
        EXPECT_EQ(1, ParseDateTime(item.text, &time, item.flag));
        ExpectSameTime(item.expected, time, item.text);
    }
}

TEST(ParseDateTime, NullOutputIsHarmless)
{
    EXPECT_EQ(1, ParseDateTime(u"20091231", nullptr, 0));
}

TEST(FormatDateTime, Styles)
{
    struct Case
    {
        SYSTEMTIME time;
        int style;
        const WCHAR* expected;
    };
    const SYSTEMTIME saturday = MakeTime(2009, 9, 5, 15, 7, 9, 6);
    // The year is not padded, so year 999 gives a stamp of 13 characters instead of 14. A weekday
    // outside 0 to 6 leaves the parentheses empty, though the date itself is valid: the name comes
    // from wDayOfWeek alone.
    const Case cases[] = {
        {saturday, kDateTimeStamp, u"20090905150709"},
        {saturday, kDateTimeShort, u"2009-09-05 15:07"},
        {saturday, kDateTimeKorean, u"2009년 9월 5일"},
        {saturday, kDateTimeLunar, u"음 7.17"},
        {saturday, kDateTimeWithWeekday, u"2009-09-05 (토)"},
        {MakeTime(2009, 1, 2, 3, 4, 5), kDateTimeStamp, u"20090102030405"},
        {MakeTime(2009, 12, 31, 23, 59, 58), kDateTimeStamp, u"20091231235958"},
        {MakeTime(2009, 12, 31, 0, 0, 0), kDateTimeShort, u"2009-12-31 00:00"},
        {MakeTime(999, 1, 2, 3, 4, 5), kDateTimeStamp, u"9990102030405"},
        {MakeTime(2009, 12, 31), kDateTimeKorean, u"2009년 12월 31일"},
        {MakeTime(2009, 6, 23), kDateTimeLunar, u"음 5.1"},
        {MakeTime(2043, 12, 31), kDateTimeLunar, u"음 12.1"},
        {MakeTime(2009, 9, 5, 0, 0, 0, 7), kDateTimeWithWeekday, u"2009-09-05 ()"},
        {MakeTime(2009, 9, 5, 0, 0, 0, 0xFFFF), kDateTimeWithWeekday, u"2009-09-05 ()"},
    };
    for (const auto& item : cases) {
        // Starting from a filled text shows that the result replaces it and is not appended.
        CString out(u"previous");
        FormatDateTime(&item.time, out, item.style);
        EXPECT_EQ(CString(item.expected), out) << item.style << " " << ToUtf8(item.expected);
    }
}

TEST(FormatDateTime, WeekdayNames)
{
    const WCHAR* names[] = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};
    for (WORD day = 0; day < 7; ++day) {
        // Date and weekday advance together, from Sunday the 7th with day 0 to Saturday the 13th
        // with day 6.
        const SYSTEMTIME time = MakeTime(2010, 3, 7 + day, 0, 0, 0, day); // 7 March 2010 is a Sunday
        CString out;
        FormatDateTime(&time, out, kDateTimeWithWeekday);
        CString expected;
        expected.Format(u"2010-03-%02d (%s)", 7 + day, names[day]);
        EXPECT_EQ(expected, out);
    }
}

TEST(FormatDateTime, LunarStyleWithoutLunarDateIsEmpty)
{
    // An empty hook swallows the debug output while these dates are tried. The loop uses EXPECT
    // and not ASSERT, so a failure still reaches the line that resets the hook.
    platform::SetDebugOutputHook([](std::u16string_view) {});
    // 2044-01-01 is the day after the last date converted in the Styles test; 29 February 1900 and
    // month 13 do not exist.
    const SYSTEMTIME times[] = {MakeTime(2044, 1, 1), MakeTime(1841, 1, 22), MakeTime(1900, 2, 29),
                                MakeTime(2009, 13, 1)};
    for (const auto& time : times) {
        CString out(u"previous");
        FormatDateTime(&time, out, kDateTimeLunar);
        // A known style that has no result clears the text, unlike an unknown style, which keeps
        // it.
        EXPECT_EQ(CString(), out) << time.wYear << "-" << time.wMonth << "-" << time.wDay;
    }
    platform::SetDebugOutputHook(nullptr);
}

TEST(FormatDateTime, UnknownStyleOrNoTimeLeavesTheTextAlone)
{
    const SYSTEMTIME time = MakeTime(2009, 9, 5, 15, 7, 9, 6);
    for (int style : {0, 3, 13, 17, -1}) {
        CString out(u"previous");
        FormatDateTime(&time, out, style);
        EXPECT_EQ(CString(u"previous"), out) << style;
    }
    CString out(u"previous");
    // A null time keeps the text even though the style is a valid one.
    FormatDateTime(nullptr, out, kDateTimeStamp);
    EXPECT_EQ(CString(u"previous"), out);
}

TEST(FormatTime, MatchesFormatDateTime)
{
    const SYSTEMTIME time = MakeTime(2010, 2, 14, 8, 30, 0, 0);
    for (int style :
         {kDateTimeStamp, kDateTimeShort, kDateTimeKorean, kDateTimeLunar, kDateTimeWithWeekday}) {
        CString expected;
        CString actual;
        FormatDateTime(&time, expected, style);
        FormatTime(&time, actual, style);
        // Without this check the comparison would also pass if both functions wrote nothing.
        EXPECT_FALSE(actual.IsEmpty()) << style;
        EXPECT_EQ(expected, actual) << style;
    }
}

struct CurrentTimeCase
{
    int style;
    const WCHAR* text;
};

TEST(FormatCurrentTime, FormatsTheLocalTimeOfTheClock)
{
    // Saturday 5 September 2009, 15:07:09 local time; the weekday comes from the clock.
    CManualClock clock(SYSTEMTIME{2009, 9, 0, 5, 15, 7, 9, 0});
    const CurrentTimeCase cases[] = {
        {kDateTimeStamp, u"20090905150709"},        {kDateTimeShort, u"2009-09-05 15:07"},
        {kDateTimeKorean, u"2009년 9월 5일"},       {kDateTimeLunar, u"음 7.17"},
        {kDateTimeWithWeekday, u"2009-09-05 (토)"},
    };
    for (const CurrentTimeCase& item : cases) {
        CString out;
        FormatCurrentTime(out, item.style);
        EXPECT_EQ(CString(item.text), out) << item.style;
    }

    // Advance() takes milliseconds. 61 seconds turn 15:07:09 into 15:08:10, so the minute and the
    // second both have to change.
    clock.Advance(61 * 1000);
    CString out(u"previous");
    FormatCurrentTime(out, kDateTimeStamp);
    EXPECT_EQ(CString(u"20090905150810"), out);
    // The text still holds the stamp from the call before, which is what has to survive.
    FormatCurrentTime(out, 0);
    EXPECT_EQ(CString(u"20090905150810"), out) << "an unknown style leaves the text alone";
}

} // namespace
