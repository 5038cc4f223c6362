/*
 * Turns the time of a post into a short age by comparing two stamps written as plain decimal
 * numbers. ReadStamp makes such a number from each time, FormatUpdateAge picks the wording from
 * their difference, and Field supplies the real hours and minutes for the text.
 */
#include "screens/home/news/UpdateAgeText.h"

#include <cstdint>

namespace {

constexpr int kStampDigits = 12; // YYYYMMDDHHMM
// A stamp of the next day at the same time is 10000 more; a day of 24 hours, written HHMM, is
// 2400. Taking 7640 off a day change brings both to the same scale.
constexpr std::int64_t kDayChange = 7640;
constexpr std::int64_t kOneDay = 2400;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

struct SStamp
{
    std::int64_t value = 0;
    CString digits;
};

// The digits of the text ("-", ":" and spaces removed) as one number.
bool ReadStamp(const CString& text, SStamp& stamp)
{
    for (char16_t character : text.Str()) {
        if (character == u'-' || character == u':' || character == u' ') {
            continue;
        }
        if (character < u'0' || character > u'9') {
            return false;
        }
        stamp.digits += static_cast<WCHAR>(character);
        stamp.value = stamp.value * 10 + (character - u'0');
    }
    // Text without exactly twelve digits is refused, an empty one included; the caller then shows
    // the service's text unchanged.
    return stamp.digits.GetLength() == kStampDigits;
}

int Field(const SStamp& stamp, int first)
{
    return (stamp.digits[first] - u'0') * 10 + (stamp.digits[first + 1] - u'0');
}

CString NowText(const SYSTEMTIME& now)
{
    CString text;
    text.Format(u"%04d-%02d-%02d %02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
    return text;
}

} // namespace

CString FormatUpdateAge(const CString& writeTime, const SYSTEMTIME& now)
{
    SStamp then;
    SStamp current;
    if (!ReadStamp(writeTime, then) || !ReadStamp(NowText(now), current)) {
        return writeTime;
    }
    const bool dayChanged = Field(then, 6) != Field(current, 6);
    std::int64_t difference = current.value - then.value;
    // From the 14th 23:50 to the 15th 00:10 the stamps differ by 7660, which becomes 20. The same
    // time a day later gives 10000 - 7640 = 2360, still within kOneDay.
    if (dayChanged) {
        difference -= kDayChange;
    }
    CString text;
    if (difference >= 0 && difference < kMinutesPerHour) {
        const int dayMinutes = dayChanged ? kHoursPerDay * kMinutesPerHour : 0;
        const int minutes = Field(current, 8) * kMinutesPerHour + Field(current, 10) + dayMinutes -
                            (Field(then, 8) * kMinutesPerHour + Field(then, 10));
        // The count starts at 1, so a post of this very minute reads "1분전" and one from 20 minutes
        // ago "21분전".
        text.Format(u"- %d분전", minutes + 1);
    } else if (difference >= kMinutesPerHour && difference <= kOneDay) {
        text.Format(u"- %d시간전", Field(current, 8) - Field(then, 8) + (dayChanged ? kHoursPerDay : 0));
    } else {
        // A negative difference, from a post stamped later than now, ends up here too.
        text = then.digits.Mid(4, 2) + u"." + then.digits.Mid(6, 2) + u" " + then.digits.Mid(8, 2) + u":" +
               then.digits.Mid(10, 2);
    }
    return text;
}
