// CServiceClock: the stand-in's idea of the local time. Real by default; fixed at noon of a given
// day (--today) so that sample data, new-entry counts, birthdays and the times of writes are the
// same on every run.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace devservice {

struct LocalTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class CServiceClock
{
public:
    // Fixes the clock at 12:00:00 of the day "YYYY-MM-DD"; false (clock unchanged) when it does
    // not read as a date.
    bool SetFixedDay(std::string_view day);
    LocalTime Now() const;

private:
    mutable std::mutex m_lock;
    bool m_fixed = false;
    LocalTime m_fixedTime;
};

// The stored form of a time, "YYYY-MM-DD HH:MM:SS", which sorts as the times do.
std::string FormatStamp(const LocalTime& time);
// Reads the stored form (the time part may be missing); false when it does not read.
bool ParseStamp(std::string_view text, LocalTime& time);
// The time moved by whole days (calendar arithmetic) or minutes.
LocalTime AddDays(const LocalTime& time, int days);
LocalTime AddMinutes(const LocalTime& time, int minutes);
// Whole days from the date of `from` to the date of `to` (negative when `to` is earlier).
int DaysBetween(const LocalTime& from, const LocalTime& to);
bool IsValidDate(int year, int month, int day);

// Forms of a stored time that the answers carry.
std::string CompactStamp(std::string_view stamp); // YYYYMMDDHHMMSS
std::string MinuteStamp(std::string_view stamp);  // YYYY-MM-DD HH:MM
std::string DayText(std::string_view stamp);      // YYYY-MM-DD

} // namespace devservice
