// The time text of a friend's update, by a table of posting and local times.
#include "screens/home/news/UpdateAgeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SAgeRow
{
    const char16_t* posted; // as the service writes it
    SYSTEMTIME now;
    const char16_t* text;
};

// The braces zero the fields not set here, seconds among them, so each local time is a whole
// minute. The casts are needed because the fields are 16-bit WORDs.
SYSTEMTIME At(int year, int month, int day, int hour, int minute)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    return time;
}

class UpdateAgeText : public testing::TestWithParam<SAgeRow>
{};

TEST_P(UpdateAgeText, TellsHowLongAgoWithinADayElseTheDate)
{
    EXPECT_EQ(FormatUpdateAge(GetParam().posted, GetParam().now).Str(), std::u16string(GetParam().text));
}

// Under an hour the text is the elapsed minutes plus one: 14:10 to 14:30 is 20 minutes and shows
// 21, and the same minute shows 1. From an hour on it is whole hours with nothing added, so 09:00
// to 15:30 shows 6. Midnight alone does not matter, as 23:50 to 00:10 still shows 21. After 24
// hours or more, or once the month has changed, the month, day and time are shown: 02-29 23:00
// seen at 03-01 01:00 is only two hours old, yet gives the date.
INSTANTIATE_TEST_SUITE_P(Times, UpdateAgeText,
                         testing::Values(SAgeRow{u"2024-03-15 14:10", At(2024, 3, 15, 14, 30), u"- 21분전"},
                                         SAgeRow{u"2024-03-15 14:58", At(2024, 3, 15, 15, 5), u"- 8분전"},
                                         SAgeRow{u"2024-03-15 14:30", At(2024, 3, 15, 14, 30), u"- 1분전"},
                                         SAgeRow{u"2024-03-15 09:00", At(2024, 3, 15, 15, 30), u"- 6시간전"},
                                         SAgeRow{u"2024-03-14 23:00", At(2024, 3, 15, 10, 0), u"- 11시간전"},
                                         SAgeRow{u"2024-03-14 23:50", At(2024, 3, 15, 0, 10), u"- 21분전"},
                                         SAgeRow{u"2024-03-14 10:00", At(2024, 3, 15, 10, 41),
                                                 u"03.14 10:00"},
                                         SAgeRow{u"2024-02-29 23:00", At(2024, 3, 1, 1, 0), u"02.29 23:00"},
                                         SAgeRow{u"2023-12-31 23:30", At(2024, 1, 1, 0, 10), u"12.31 23:30"},
                                         // A post dated after the phone's clock is never "recent".
                                         SAgeRow{u"2024-03-15 16:00", At(2024, 3, 15, 15, 0), u"03.15 16:00"},
                                         // Text that is no time is shown as it came.
                                         SAgeRow{u"soon", At(2024, 3, 15, 15, 0), u"soon"}));

} // namespace
