// The date picker opened from a screen below it: the drums centred on today or on the date handed
// in, turned with the pen (a row at a time, past the end of each drum and round again), the solar
// and lunar switch, and the result handed back to the screen below as its own type: the chosen
// day, a day the month lacks brought to the month's last, or "cancelled".
#include "screens/writing/WritingToolTest.h"

#include "screens/common/ResultArg.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/pickers/DatePickResult.h"
#include "screens/writing/pickers/DatePickerScreen.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr POINT kCancelButton{50, 35};
constexpr POINT kDoneButton{425, 35};
constexpr POINT kSwitch{240, 119};
// The drums' middles on the screen, and a height inside them to start a drag from.
constexpr int kYearX = 124;
constexpr int kMonthX = 268;
constexpr int kDayX = 388;
constexpr int kDragY = 450;

struct SDay
{
    int year;
    int month;
    int day;

    bool operator==(const SDay& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
};

std::ostream& operator<<(std::ostream& out, const SDay& day)
{
    return out << day.year << "-" << day.month << "-" << day.day;
}

// The picker opened over the receiver, which keeps the date it hands back.
class DatePickerTest : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        m_receiver->Keep<SDatePicked>();
    }

    // Whether the last return handed back nothing (the picker cancelled).
    bool HandedBackNothing() const
    {
        const CResultReceiverPage::SReceived* last = m_receiver->GetLast();
        return last != nullptr && last->argumentClass == nullptr;
    }
    // The day's lunar flag, -1 without a day.
    int PickedLunar() const
    {
        const SDatePicked* result = HandedBack<SDatePicked>();
        return result == nullptr ? -1 : result->calendar == ECalendar::Lunar ? 1 : 0;
    }
    // Its day, always at 00:00:00; none without a result or a date in it.
    std::optional<SDay> PickedDay() const
    {
        const SDatePicked* result = HandedBack<SDatePicked>();
        SYSTEMTIME time{};
        if (result == nullptr || !result->date.IsSet() || !result->date.GetSystemTime(&time)) {
            return std::nullopt;
        }
        EXPECT_EQ(time.wHour + time.wMinute + time.wSecond + time.wMilliseconds, 0);
        return SDay{time.wYear, time.wMonth, time.wDay};
    }

    // Opens a picker over the receiver, from the day given (solar or lunar) or from none.
    CDatePickerScreen* Open(int hideSwitch, std::optional<SDay> start = std::nullopt, int lunar = 0)
    {
        SDatePickOpening opening;
        if (start.has_value()) {
            SYSTEMTIME time{};
            time.wYear = static_cast<WORD>(start->year);
            time.wMonth = static_cast<WORD>(start->month);
            time.wDay = static_cast<WORD>(start->day);
            EXPECT_TRUE(opening.date.SetSystemTime(time));
            opening.calendar = lunar != 0 ? ECalendar::Lunar : ECalendar::Solar;
        }
        opening.lunarSwitch = hideSwitch != 0 ? ELunarSwitch::Hidden : ELunarSwitch::Shown;
        auto* picker = new CDatePickerScreen(opening);
        picker->SetCaller(m_receiver);
        Manager().OpenScreen(picker, nullptr);
        Pump();
        EXPECT_EQ(Manager().GetTopScreen(), picker);
        return picker;
    }
    // Drags a drum by whole rows (up: positive) with the pen, slowly enough not to fling, and
    // lets it come to rest.
    void Turn(CDatePickerScreen* picker, CWrapScrollView& drum, int x, int rows)
    {
        if (rows == 0) {
            return;
        }
        const int step = rows > 0 ? -5 : 5;
        const int moves = std::abs(rows) * CDatePickerScreen::kRowHeight / 5;
        m_driver.PenDown(x, kDragY + kStatusBarHeight);
        m_driver.PumpUntilIdle();
        for (int i = 1; i <= moves; ++i) {
            m_driver.AdvanceClock(200);
            m_driver.PenMove(x, kDragY + step * i + kStatusBarHeight);
            m_driver.PumpUntilIdle();
        }
        m_driver.PenUp(x, kDragY + step * moves + kStatusBarHeight);
        m_driver.PumpUntilIdle();
        for (int frame = 0; frame < 625 && (drum.GetScrollState() != SCROLL_IDLE || drum.HasScrollTimer());
             ++frame) {
            m_driver.AdvanceClock(16);
            m_driver.PumpUntilIdle();
        }
        EXPECT_EQ(drum.m_offset % CDatePickerScreen::kRowHeight, 0) << "the drum rests on a row";
        EXPECT_EQ(Manager().GetTopScreen(), picker);
    }
    // The text of the drum's centred row.
    static CString CentredText(CWrapScrollView& drum)
    {
        auto* rows = dynamic_cast<CRowList*>(drum.m_content);
        const int index = (drum.m_offset / CDatePickerScreen::kRowHeight + CDatePickerScreen::kCentredRow) %
                          rows->GetRowCount();
        return dynamic_cast<CLabel*>(rows->GetRow(index))->m_text;
    }
    void Shoot(const std::string& name)
    {
        Manager().GetTopScreen()->Invalidate();
        Pump();
        Screenshot(name);
    }
};

TEST_F(DatePickerTest, OpensOnTodayAndHandsItBackChosen)
{
    CDatePickerScreen* picker = Open(1);
    // The driver's clock stands on Monday 4 March 2024.
    EXPECT_EQ(picker->GetYearDrum().m_offset, 55 * (2024 - 1845));
    EXPECT_EQ(picker->GetMonthDrum().m_offset, 12 * 55 - 2 * 55);
    EXPECT_EQ(picker->GetDayDrum().m_offset, 31 * 55 - 55);
    EXPECT_EQ(CentredText(picker->GetYearDrum()), CString(u"2024"));
    EXPECT_EQ(CentredText(picker->GetMonthDrum()), CString(u"03"));
    EXPECT_EQ(CentredText(picker->GetDayDrum()), CString(u"04"));
    // The frame with the three drums, the title bar and the plain frame in place of the switch.
    ASSERT_NE(picker->FindChild(CDatePickerScreen::kFrameId), nullptr);
    EXPECT_EQ(picker->FindChild(CDatePickerScreen::kFrameId)->m_rect.top, 195);
    EXPECT_EQ(picker->GetYearDrum().m_rect.right - picker->GetYearDrum().m_rect.left, 159);
    EXPECT_EQ(picker->GetDayDrum().m_rect.bottom - picker->GetDayDrum().m_rect.top, 481);
    EXPECT_NE(picker->FindChild(CDatePickerScreen::kTitleBarId), nullptr);
    EXPECT_EQ(picker->FindChild(CDatePickerScreen::kSwitchId), nullptr);
    Shoot("date-picker-today");

    TapAt(kDoneButton.x, kDoneButton.y);
    EXPECT_EQ(Manager().GetTopScreen(), m_receiver);
    EXPECT_NE(HandedBack<SDatePicked>(), nullptr);
    EXPECT_EQ(PickedDay(), (SDay{2024, 3, 4}));
    EXPECT_EQ(PickedLunar(), 0);
    EXPECT_NE(HandedBack<SDatePicked>(), nullptr);
    EXPECT_EQ(HandedBack<CInputResult>(), nullptr);
}

// Rows turned with the pen, from a start date, across the ends of the drums.
TEST_F(DatePickerTest, DrumsTurnedByThePenWrapAroundTheirEnds)
{
    struct Case
    {
        const char* name;
        SDay start;
        int yearRows;
        int monthRows;
        int dayRows;
        SDay chosen;
    };
    const Case cases[] = {
        {"a row on each", {2020, 5, 10}, 1, 1, 1, {2021, 6, 11}},
        {"rows back", {2020, 5, 10}, -2, -3, -4, {2018, 2, 6}},
        {"past 2042 to 1841", {2042, 6, 10}, 1, 0, 0, {1841, 6, 10}},
        {"before 1841 to 2042", {1841, 6, 10}, -1, 0, 0, {2042, 6, 10}},
        {"January back to December", {2020, 1, 15}, 0, -1, 0, {2020, 12, 15}},
        {"December on to January", {2020, 12, 15}, 0, 1, 0, {2020, 1, 15}},
        {"the 31st on to the 1st", {2020, 7, 31}, 0, 0, 1, {2020, 7, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CDatePickerScreen* picker = Open(1, test.start);
        Turn(picker, picker->GetYearDrum(), kYearX, test.yearRows);
        Turn(picker, picker->GetMonthDrum(), kMonthX, test.monthRows);
        Turn(picker, picker->GetDayDrum(), kDayX, test.dayRows);
        CString expected;
        expected.Format(u"%d", test.chosen.year);
        EXPECT_EQ(CentredText(picker->GetYearDrum()), expected);
        TapAt(kDoneButton.x, kDoneButton.y);
        ASSERT_EQ(Manager().GetTopScreen(), m_receiver);
        EXPECT_NE(HandedBack<SDatePicked>(), nullptr);
        EXPECT_EQ(PickedDay(), test.chosen);
    }
}

TEST_F(DatePickerTest, JanuaryIsCentredFromTheWrappedOffset)
{
    CDatePickerScreen* picker = Open(1, SDay{2020, 1, 15});
    EXPECT_EQ(picker->GetMonthDrum().m_offset, 440);
    EXPECT_EQ(CentredText(picker->GetMonthDrum()), CString(u"01"));
    Shoot("date-picker-january");
}

TEST_F(DatePickerTest, ValuesReadFromOffsetsWrapIntoTheirRange)
{
    struct Case
    {
        int rows; // the offset in rows
        int value;
    };
    const Case years[] = {{0, 1845}, {197, 2042}, {198, 1841}, {201, 1844}, {202, 1845}};
    for (const Case& test : years) {
        EXPECT_EQ(CDatePickerScreen::YearAtOffset(test.rows * 55), test.value) << test.rows;
    }
    const Case months[] = {{0, 5}, {7, 12}, {8, 1}, {11, 4}, {12, 5}};
    for (const Case& test : months) {
        EXPECT_EQ(CDatePickerScreen::MonthAtOffset(test.rows * 55), test.value) << test.rows;
    }
    const Case days[] = {{0, 5}, {26, 31}, {27, 1}, {30, 4}, {31, 5}};
    for (const Case& test : days) {
        EXPECT_EQ(CDatePickerScreen::DayAtOffset(test.rows * 55), test.value) << test.rows;
    }
}

// A day the month lacks is not handed back as chosen with a date the clock cannot hold.
TEST_F(DatePickerTest, DayPastTheMonthsEndBecomesItsLastDay)
{
    struct Case
    {
        SDay start;
        int dayRows;
        SDay chosen;
    };
    const Case cases[] = {
        {{2024, 2, 28}, 3, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 2, 28}},
        {{2024, 4, 29}, 2, {2024, 4, 30}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.start.year * 100 + test.start.month);
        CDatePickerScreen* picker = Open(1, test.start);
        Turn(picker, picker->GetDayDrum(), kDayX, test.dayRows);
        TapAt(kDoneButton.x, kDoneButton.y);
        EXPECT_NE(HandedBack<SDatePicked>(), nullptr);
        EXPECT_EQ(PickedDay(), test.chosen);
    }
}

TEST_F(DatePickerTest, CancelHandsBackCancelledWithoutADay)
{
    CDatePickerScreen* picker = Open(1, SDay{2020, 5, 10});
    Turn(picker, picker->GetYearDrum(), kYearX, 3);
    TapAt(kCancelButton.x, kCancelButton.y);
    EXPECT_EQ(Manager().GetTopScreen(), m_receiver);
    EXPECT_TRUE(HandedBackNothing());
    EXPECT_FALSE(PickedDay().has_value());
}

TEST_F(DatePickerTest, SwitchMarksTheDateLunarUnlessItIsHidden)
{
    CDatePickerScreen* picker = Open(0, SDay{2020, 8, 15}, 1);
    CCalendarToggle& toggle = picker->GetSwitch();
    ASSERT_EQ(picker->FindChild(CDatePickerScreen::kSwitchId), &toggle);
    EXPECT_TRUE(toggle.IsChecked());
    // The chosen word takes the bright look.
    EXPECT_EQ(toggle.GetLabel(1).text, CString(u"음력"));
    EXPECT_EQ(toggle.GetLabel(1).style.m_textColor, 0xF5F5F8u);
    EXPECT_EQ(toggle.GetLabel(0).style.m_textColor, 0x969593u);
    Shoot("date-picker-lunar");
    TapAt(kDoneButton.x, kDoneButton.y);
    EXPECT_EQ(PickedLunar(), 1);

    picker = Open(0, SDay{2020, 8, 15}, 1);
    TapAt(kSwitch.x, kSwitch.y);
    EXPECT_FALSE(picker->GetSwitch().IsChecked());
    EXPECT_EQ(picker->GetSwitch().GetLabel(0).style.m_textColor, 0xF5F5F8u);
    Shoot("date-picker-solar");
    TapAt(kDoneButton.x, kDoneButton.y);
    EXPECT_EQ(PickedLunar(), 0);
    EXPECT_EQ(PickedDay(), (SDay{2020, 8, 15}));

    Open(1, SDay{2020, 8, 15}, 1);
    TapAt(kDoneButton.x, kDoneButton.y);
    EXPECT_EQ(PickedLunar(), 0);
}

// An argument of another kind is not read as a date, and a covered picker keeps no controls and
// builds itself again from its date when it is shown again.
TEST_F(DatePickerTest, ArgumentOfAnotherKindStartsTodayAndCoveringTearsTheScreenDown)
{
    CResultArg<CInputResult> notADate;
    notADate.m_result.m_code = INPUT_RESULT_CONFIRMED;
    auto* picker = new CDatePickerScreen({.lunarSwitch = ELunarSwitch::Hidden});
    Manager().OpenScreen(picker, &notADate);
    Pump();
    EXPECT_EQ(CentredText(picker->GetYearDrum()), CString(u"2024"));
    Turn(picker, picker->GetMonthDrum(), kMonthX, 2);

    auto* cover = new CResultReceiverPage;
    Manager().OpenScreen(cover, nullptr);
    Pump();
    EXPECT_EQ(picker->GetChildCount(), 0);
    EXPECT_EQ(picker->GetCaller(), nullptr);
    Manager().GoBack(0, nullptr);
    Pump();
    ASSERT_EQ(Manager().GetTopScreen(), picker);
    EXPECT_GT(picker->GetChildCount(), 0);
    EXPECT_EQ(CentredText(picker->GetMonthDrum()), CString(u"03"));
}

} // namespace
