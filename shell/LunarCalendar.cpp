/*
 * Converts a date by counting days. The Gregorian date becomes a day number, then a count from the
 * first day of the month table; SolarToLunar takes whole lunar years off that count, and
 * FindLunarMonth takes off months and leap months until the rest fits. The count starts at 1 at
 * every stage, so a count equal to a length means the last day, not the next period.
 */
#include "shell/LunarCalendar.h"

#include "platform/DebugOutput.h"
#include "shell/LunarMonthTable.h"

namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days from 1 January of the year 1 to 22 January 1841, so that 23 January 1841 is day 1.
constexpr int kDaysBeforeLunarEpoch = 672068;

// Century years need to divide by 400: 1900 has no 29 February, 2000 has one.
bool IsGregorianLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the array, so it must be 1 to 12; SolarToLunar checks that before it asks for
// a length.
int GetGregorianMonthLength(int year, int month)
{
    return month == 2 && IsGregorianLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

// Day 1 is 1 January of the year 1.
int GetGregorianDayNumber(int year, int month, int day)
{
    const int yearsBefore = year - 1;
    // For 23 January 1841, the 1840 full years give 671600 + 460 - 18 + 4 = 672046; adding 23
    // makes 672069, one more than kDaysBeforeLunarEpoch.
    int days = 365 * yearsBefore + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
    for (int m = 1; m < month; ++m) {
        days += GetGregorianMonthLength(year, m);
    }
    return days + day;
}

int GetMonthLength(BYTE code)
{
    return code == 2 || code == 5 || code == 6 ? 30 : 29;
}

bool HasLeapMonth(BYTE code)
{
    return code >= 3;
}

// Means something only when HasLeapMonth is true: codes 1 and 2 would also give 29.
int GetLeapMonthLength(BYTE code)
{
    return code == 4 || code == 6 ? 30 : 29;
}

int GetLunarYearLength(const BYTE* codes)
{
    int days = 0;
    for (int m = 0; m < kLunarMonthsPerYear; ++m) {
        days += GetMonthLength(codes[m]);
        if (HasLeapMonth(codes[m])) {
            days += GetLeapMonthLength(codes[m]);
        }
    }
    return days;
}

// Finds the month of the lunar year that holds its day-th day (day 1 is the year's first day).
bool FindLunarMonth(const BYTE* codes, int day, LunarDate& date)
{
    for (int m = 0; m < kLunarMonthsPerYear; ++m) {
        date.month = m + 1;
        date.leapMonth = false;
        if (day <= GetMonthLength(codes[m])) {
            date.day = day;
            return true;
        }
        day -= GetMonthLength(codes[m]);
        // A leap month keeps the number of the month before it. With code 5 in the first month,
        // day 31 is 1 after the subtraction above and becomes day 1 of leap month 1.
        if (HasLeapMonth(codes[m])) {
            date.leapMonth = true;
            if (day <= GetLeapMonthLength(codes[m])) {
                date.day = day;
                return true;
            }
            day -= GetLeapMonthLength(codes[m]);
        }
    }
    return false;
}

} // namespace

int SolarToLunar(int year, int month, int day, LunarDate* lunar)
{
    // Tests the Gregorian year, so the days of early 2044 that still belong to lunar 2043 are
    // refused too.
    if (year < kFirstLunarYear || year > kLastLunarYear) {
        OutputDebugStringW(u"이 프로그램은 1841 ~ 2043 까지만 지원합니다.\n");
        return 0;
    }
    if (month < 1 || month > 12) {
        OutputDebugStringW(u"1 ~ 12 사이 값을 입력하세요.\n");
        return 0;
    }
    if (day < 1 || day > GetGregorianMonthLength(year, month)) {
        OutputDebugStringW(u"1 ~ 31사이의 값을 입력하세요\n");
        return 0;
    }
    int dayOfTable = GetGregorianDayNumber(year, month, day) - kDaysBeforeLunarEpoch;
    if (dayOfTable < 1) {
        // 1 to 22 January 1841 still belong to the lunar year 1840, which the table lacks.
        OutputDebugStringW(u"이 프로그램은 1841 ~ 2043 까지만 지원합니다.\n");
        return 0;
    }
    for (int row = 0; row < kLunarYearCount; ++row) {
        const BYTE* codes = g_lunarMonthCodes[row];
        const int yearLength = GetLunarYearLength(codes);
        // In a year of 355 days, 355 stays in this row and 356 goes on as day 1 of the next.
        if (dayOfTable > yearLength) {
            dayOfTable -= yearLength;
            continue;
        }
        LunarDate date{};
        date.year = kFirstLunarYear + row;
        if (!FindLunarMonth(codes, dayOfTable, date)) {
            break;
        }
        // A null lunar is allowed: the result then only tells whether the date can be converted.
        if (lunar != nullptr) {
            *lunar = date;
        }
        return 1;
    }
    OutputDebugStringW(u"이 프로그램은 1841 ~ 2043 까지만 지원합니다.\n");
    return 0;
}
