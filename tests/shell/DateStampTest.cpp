// Birthdays as the service writes them read into the date the phone's contacts keep.
#include "shell/DateStamp.h"

#include "platform/Time.h"

#include <gtest/gtest.h>

namespace {

// The date fields count only when read is true; the zeros in refused rows are not compared.
struct CDottedCase
{
    const char16_t* text;
    bool read;
    WORD year;
    WORD month;
    WORD day;
};

TEST(DateStamp, DottedBirthdaysAreReadAsTheDateTheySayOrRefused)
{
    // A text is either eight plain digits or three dotted parts whose month and day may have one
    // digit. The day must exist as well: 2000.2.29 is read, but 1900.2.29 is refused because 1900
    // was no leap year.
    const CDottedCase cases[] = {
        {u"1990.05.17", true, 1990, 5, 17}, {u"1990.5.17", true, 1990, 5, 17},
        {u"1990.5.7", true, 1990, 5, 7},    {u"1990.12.1", true, 1990, 12, 1},
        {u"19900517", true, 1990, 5, 17},   {u"2000.2.29", true, 2000, 2, 29},
        {u"1900.2.29", false, 0, 0, 0},     {u"1990.13.1", false, 0, 0, 0},
        {u"1990.4.31", false, 0, 0, 0},     {u"1990.0.10", false, 0, 0, 0},
        {u"1990.5", false, 0, 0, 0},        {u"1990.5.17.3", false, 0, 0, 0},
        {u"1990.5.x", false, 0, 0, 0},      {u"1990.517", false, 0, 0, 0},
        {u"199005171", false, 0, 0, 0},     {u"", false, 0, 0, 0},
        {u"비공개", false, 0, 0, 0},        {u"1990..17", false, 0, 0, 0},
    };
    for (const CDottedCase& test : cases) {
        CDateStamp stamp;
        // The pointer difference is the index of the row in the table, which names the failing
        // case.
        EXPECT_EQ(stamp.SetDottedDate(CString(test.text)), test.read) << "case " << (&test - cases);
        EXPECT_EQ(stamp.IsSet(), test.read) << "case " << (&test - cases);
        if (!test.read) {
            continue;
        }
        SYSTEMTIME time{};
        ASSERT_TRUE(stamp.GetSystemTime(&time));
        EXPECT_EQ(time.wYear, test.year);
        EXPECT_EQ(time.wMonth, test.month);
        EXPECT_EQ(time.wDay, test.day);
    }
}

TEST(DateStamp, ARefusedTextLeavesAnEarlierDate)
{
    CDateStamp stamp;
    ASSERT_TRUE(stamp.SetDottedDate(CString(u"1985.1.2")));
    // Well formed, but February has no 30th. Its month and day both differ from the earlier 1 and
    // 2, so a partly overwritten date would show.
    EXPECT_FALSE(stamp.SetDottedDate(CString(u"1985.2.30")));
    SYSTEMTIME time{};
    ASSERT_TRUE(stamp.GetSystemTime(&time));
    EXPECT_EQ(time.wMonth, 1);
    EXPECT_EQ(time.wDay, 2);
}

} // namespace
