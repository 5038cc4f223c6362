/*
 * Supplies the current local time, real or fixed, and does the calendar arithmetic and text forms
 * of stored times. Dates pass through std::chrono::sys_days, a plain count of days, so month ends
 * and leap years need no special code.
 */
#include "ServiceClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace devservice {

namespace {

std::chrono::sys_days ToDays(const LocalTime& time)
{
    return std::chrono::sys_days(std::chrono::year(time.year) /
                                 std::chrono::month(static_cast<unsigned>(time.month)) /
                                 std::chrono::day(static_cast<unsigned>(time.day)));
}

void SetDate(LocalTime& time, std::chrono::sys_days days)
{
    const std::chrono::year_month_day date(days);
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
}

// May leave a partial number in value on failure, so callers read into a scratch variable.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

bool CServiceClock::SetFixedDay(std::string_view day)
{
    LocalTime time;
    // The length test refuses a stamp with a time part, which ParseStamp alone would accept;
    // minutes and seconds therefore stay 0.
    if (day.size() != 10 || !ParseStamp(day, time)) {
        return false;
    }
    time.hour = 12;
    std::lock_guard<std::mutex> guard(m_lock);
    m_fixed = true;
    m_fixedTime = time;
    return true;
}

LocalTime CServiceClock::Now() const
{
    {
        // The lock covers the flag and the time together, so a reader never sees one without the
        // other.
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_fixed) {
            return m_fixedTime;
        }
    }
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    LocalTime time;
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
    return time;
}

std::string FormatStamp(const LocalTime& time)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

bool ParseStamp(std::string_view text, LocalTime& time)
{
    LocalTime read;
    // The size is tested before text[4] and text[7] are read. The fields go into a local copy, so
    // the caller's time is unchanged on failure.
    if (!ReadDigits(text, 0, 4, read.year) || text.size() < 10 || text[4] != '-' ||
        !ReadDigits(text, 5, 2, read.month) || text[7] != '-' || !ReadDigits(text, 8, 2, read.day) ||
        !IsValidDate(read.year, read.month, read.day)) {
        return false;
    }
    // Ten characters are a date alone and 19 or more a full stamp, with anything after the 19th
    // ignored; lengths between are refused.
    if (text.size() >= 19) {
        if (text[10] != ' ' || !ReadDigits(text, 11, 2, read.hour) || !ReadDigits(text, 14, 2, read.minute) ||
            !ReadDigits(text, 17, 2, read.second) || read.hour > 23 || read.minute > 59 || read.second > 59) {
            return false;
        }
    } else if (text.size() != 10) {
        return false;
    }
    time = read;
    return true;
}

LocalTime AddDays(const LocalTime& time, int days)
{
    LocalTime moved = time;
    SetDate(moved, ToDays(time) + std::chrono::days(days));
    return moved;
}

LocalTime AddMinutes(const LocalTime& time, int minutes)
{
    int total = time.hour * 60 + time.minute + minutes;
    int days = total / (24 * 60);
    total %= 24 * 60;
    // Division rounds toward zero, so a negative rest borrows a day: 00:10 minus 20 minutes gives
    // -10, then 1430 with days at -1, which is 23:50 the day before.
    if (total < 0) {
        total += 24 * 60;
        --days;
    }
    LocalTime moved = AddDays(time, days);
    moved.hour = total / 60;
    moved.minute = total % 60;
    return moved;
}

// The time of day does not count: 23:59 to 00:01 the next day is 1.
int DaysBetween(const LocalTime& from, const LocalTime& to)
{
    return static_cast<int>((ToDays(to) - ToDays(from)).count());
}

bool IsValidDate(int year, int month, int day)
{
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    // ok() knows the month lengths: 2024-02-29 passes, 2023-02-29 does not.
    return std::chrono::year_month_day(std::chrono::year(year) /
                                       std::chrono::month(static_cast<unsigned>(month)) /
                                       std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

// Keeps just the digits, so a date without a time gives 8 of them, not 14.
std::string CompactStamp(std::string_view stamp)
{
    std::string compact;
    for (const char c : stamp) {
        if (c >= '0' && c <= '9') {
            compact += c;
        }
    }
    return compact;
}

std::string MinuteStamp(std::string_view stamp)
{
    // substr cuts at the end of a shorter text, so a bare date comes back whole.
    return std::string(stamp.substr(0, 16));
}

std::string DayText(std::string_view stamp)
{
    return std::string(stamp.substr(0, 10));
}

} // namespace devservice
