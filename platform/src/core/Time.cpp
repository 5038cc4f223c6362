/*
 * Converts between file times, counted in units from 1 January 1601, and calendar dates, and
 * answers the clock queries from the platform clock. Both directions go through a day number:
 * UnitsToSystemTime splits off the days and turns them into a date, while SystemTimeToFileTime
 * checks the fields and builds the count back up. Local times are the same counts moved by the
 * clock's UTC offset. The conversions that return BOOL report bad input through the last error.
 */
#include "platform/Time.h"

#include "core/ClockState.h"
#include "platform/Error.h"

namespace {

// One unit is 100 nanoseconds.
constexpr ULONGLONG kUnitsPerMillisecond = 10000;
constexpr ULONGLONG kUnitsPerSecond = 1000 * kUnitsPerMillisecond;
constexpr ULONGLONG kUnitsPerDay = 86400 * kUnitsPerSecond;
// The largest count that still fits a signed 64-bit integer, which the offset arithmetic uses.
constexpr ULONGLONG kLargestFileTime = 0x7FFFFFFFFFFFFFFFull;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back.
LONGLONG DaysFromCivil(LONGLONG year, unsigned month, unsigned day)
{
    // Years are counted from March, so that a leap day comes last and January and February belong
    // to the year before. For 1601-01-01 that gives year 1600, era 4, year of era 0 and day of
    // year 306, hence 4 * 146097 + 306 - 719468 = -134774.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years or 146097 days, after which the calendar repeats. Division truncates
    // towards zero, so negative years are shifted first to round down.
    const LONGLONG era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<LONGLONG>(dayOfEra) - 719468;
}

void CivilFromDays(LONGLONG days, LONGLONG& year, unsigned& month, unsigned& day)
{
    days += 719468;
    const LONGLONG era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on the last day of an
    // era: 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The inverse of the month formula above: day 306 gives shifted month 10, which is January,
    // and day 1 of it.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<LONGLONG>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// The value is -134774: adding it turns days since 1601 into days since 1970, subtracting it does
// the reverse.
const LONGLONG kDaysFrom1970To1601 = DaysFromCivil(1601, 1, 1);

bool IsLeapYear(unsigned year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(unsigned year, unsigned month)
{
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; SystemTimeToFileTime tests that first.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

ULONGLONG ToUnits(const FILETIME& time)
{
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromUnits(ULONGLONG units)
{
    return FILETIME{static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}

void UnitsToSystemTime(ULONGLONG units, SYSTEMTIME& out)
{
    const ULONGLONG days = units / kUnitsPerDay;
    ULONGLONG rest = units % kUnitsPerDay;
    LONGLONG year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(static_cast<LONGLONG>(days) + kDaysFrom1970To1601, year, month, day);
    out.wYear = static_cast<WORD>(year);
    out.wMonth = static_cast<WORD>(month);
    out.wDay = static_cast<WORD>(day);
    // 1 January 1601 was a Monday.
    out.wDayOfWeek = static_cast<WORD>((days + 1) % 7);
    out.wHour = static_cast<WORD>(rest / (3600 * kUnitsPerSecond));
    rest %= 3600 * kUnitsPerSecond;
    out.wMinute = static_cast<WORD>(rest / (60 * kUnitsPerSecond));
    rest %= 60 * kUnitsPerSecond;
    out.wSecond = static_cast<WORD>(rest / kUnitsPerSecond);
    out.wMilliseconds = static_cast<WORD>((rest % kUnitsPerSecond) / kUnitsPerMillisecond);
}

// The offset is added, so it is positive where local time is ahead of UTC. A time moved to before
// 1601 is refused, for example 0 units with an offset of -3600 seconds, and out is then left
// alone.
bool AddOffset(ULONGLONG units, LONGLONG offsetSeconds, ULONGLONG& out)
{
    const LONGLONG shifted =
        static_cast<LONGLONG>(units) + offsetSeconds * static_cast<LONGLONG>(kUnitsPerSecond);
    if (units > kLargestFileTime || shifted < 0) {
        return false;
    }
    out = static_cast<ULONGLONG>(shifted);
    return true;
}

} // namespace

DWORD GetTickCount()
{
    // Only the low 32 bits are kept, so the count wraps to 0 after about 49.7 days.
    return static_cast<DWORD>(platform::clock::GetMicroseconds() / 1000);
}

void GetSystemTime(LPSYSTEMTIME systemTime)
{
    if (systemTime != nullptr) {
        UnitsToSystemTime(platform::clock::GetUtcFileTime(), *systemTime);
    }
}

void GetLocalTime(LPSYSTEMTIME systemTime)
{
    if (systemTime == nullptr) {
        return;
    }
    ULONGLONG local = 0;
    if (!AddOffset(platform::clock::GetUtcFileTime(), platform::clock::GetUtcOffsetSeconds(), local)) {
        // There is no way to report failure here, so a time out of range becomes the start of
        // 1601.
        local = 0;
    }
    UnitsToSystemTime(local, *systemTime);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime)
{
    if (systemTime == nullptr || fileTime == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SYSTEMTIME& time = *systemTime;
    // The order matters: the month is checked before DaysInMonth uses it. The lower year limit
    // keeps the day count from going negative before its cast to unsigned. The day of the week is
    // not looked at.
    const bool valid = time.wYear >= 1601 && time.wYear <= 30827 && time.wMonth >= 1 && time.wMonth <= 12 &&
                       time.wDay >= 1 && time.wDay <= DaysInMonth(time.wYear, time.wMonth) &&
                       time.wHour < 24 && time.wMinute < 60 && time.wSecond < 60 && time.wMilliseconds < 1000;
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto days =
        static_cast<ULONGLONG>(DaysFromCivil(time.wYear, time.wMonth, time.wDay) - kDaysFrom1970To1601);
    // For 2 January 1601, 01:00, this is one day of 864000000000 units plus one hour of
    // 36000000000, together 900000000000.
    const ULONGLONG units = days * kUnitsPerDay + time.wHour * 3600 * kUnitsPerSecond +
                            time.wMinute * 60 * kUnitsPerSecond + time.wSecond * kUnitsPerSecond +
                            time.wMilliseconds * kUnitsPerMillisecond;
    *fileTime = FromUnits(units);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime)
{
    if (fileTime == nullptr || systemTime == nullptr || ToUnits(*fileTime) > kLargestFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UnitsToSystemTime(ToUnits(*fileTime), *systemTime);
    return TRUE;
}

// The offset is the one the clock gives at the time of the call, whatever date is being converted.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime)
{
    ULONGLONG local = 0;
    if (fileTime == nullptr || localFileTime == nullptr ||
        !AddOffset(ToUnits(*fileTime), platform::clock::GetUtcOffsetSeconds(), local)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *localFileTime = FromUnits(local);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime)
{
    ULONGLONG utc = 0;
    if (localFileTime == nullptr || fileTime == nullptr ||
        !AddOffset(ToUnits(*localFileTime), -platform::clock::GetUtcOffsetSeconds(), utc)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime = FromUnits(utc);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* first, const FILETIME* second)
{
    // Both pointers must be valid. The joined counts are compared as unsigned values, so the high
    // half decides first.
    const ULONGLONG a = ToUnits(*first);
    const ULONGLONG b = ToUnits(*second);
    return a < b ? -1 : (a > b ? 1 : 0);
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (count == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    count->QuadPart = static_cast<LONGLONG>(platform::clock::GetMicroseconds());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (frequency == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Has to match the counter, which counts microseconds: a difference of 2500000 is 2.5 seconds.
    frequency->QuadPart = 1000000;
    return TRUE;
}
