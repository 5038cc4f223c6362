// CDatePickerScreen ("날짜선택"): the member picks a date on three endless drums (year 1841 to
// 2042, month, day), the centred (fifth visible) row of each being the value, and, unless the
// switch is hidden, marks it solar or lunar. The title bar's left button goes back with nothing,
// the right one with the chosen day (an SDatePicked).
//
// The screen is built as it opens or is shown again, from the remembered date and torn down whenever it is
// covered or released, so it holds no controls while it is not shown.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/pickers/DatePickResult.h"

#include "shell/DateStamp.h"

#include "ui/CalendarToggle.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/Label.h"
#include "ui/RowList.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"
#include "ui/WrapScrollView.h"

#include "platform/CString.h"

class CDatePickerScreen : public CTypedScreen<CScreen, SDatePickOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kSwitchId = 2;
    static constexpr int kFrameId = 3;
    static constexpr int kYearDrumId = 4;
    static constexpr int kMonthDrumId = 6;
    static constexpr int kDayDrumId = 8;
    static constexpr int kRowHeight = 55;
    static constexpr int kFirstYear = 1841;
    static constexpr int kLastYear = 2042;
    static constexpr int kYearCount = kLastYear - kFirstYear + 1;
    // The centred row lies four rows under the top one.
    static constexpr int kCentredRow = 4;

    // The opening's switch hidden: a plain frame stands where the solar/lunar switch would be.
    explicit CDatePickerScreen(SDatePickOpening opening = {});
    ~CDatePickerScreen() override;

    // Removes the children, deletes the controls made here and forgets the caller.
    void Release() override;
    // The picker's grey, then the children.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // Remembers the screen that opened the picker (not owned); null keeps the one remembered.
    void SetCaller(CScreen* caller);

    CWrapScrollView& GetYearDrum() { return m_yearDrum; }
    CWrapScrollView& GetMonthDrum() { return m_monthDrum; }
    CWrapScrollView& GetDayDrum() { return m_dayDrum; }
    CCalendarToggle& GetSwitch() { return m_switch; }
    CScreen* GetCaller() const { return m_caller; }

    // The value of the drum's centred row for an offset (a multiple of the row height after
    // snapping): the year, month or day.
    static int YearAtOffset(int offset);
    static int MonthAtOffset(int offset);
    static int DayAtOffset(int offset);

protected:
    // Opened with a set date, the drums start there; otherwise, and when shown again, at the date of the
    // last build, or at today (solar) the first time.
    void OnOpening(const SDatePickOpening& opening) override;
    void OnShownAgain() override;
    // Covered: torn down as by Release.
    void OnActivated(bool active) override;

private:
    void Init();
    // The page, its drums at the start date when one is set.
    void Build(const SDatePickOpening* start);
    void TearDown();
    // A drum of rows labelled by the format from first on, its offset set (wrapped) so that the
    // value is centred.
    void BuildDrum(CWrapScrollView& drum, CRowList& rows, int id, const RECT& rect, int count, int first,
                   const WCHAR* format, int value);
    void AddSwitch();
    // The drums' day chosen, handed back.
    void HandBackDay();
    // The day of the drums at 00:00:00 with the switch's calendar; a day past the month's end
    // becomes its last day.
    void ReadDrums();

    ELunarSwitch m_lunarSwitch = ELunarSwitch::Shown;
    CString m_title;
    CScreen* m_caller = nullptr;  // not owned: the screen that opened the picker
    CControlList m_ownedControls; // owned: the title bar and the drums' row labels
    CCalendarToggle m_switch;
    CContainer m_wheelFrame;
    CLabel m_headerLabel;
    CLabel m_framedLabel;
    CWrapScrollView m_yearDrum;
    CWrapScrollView m_monthDrum;
    CWrapScrollView m_dayDrum;
    CRowList m_yearRows;
    CRowList m_monthRows;
    CRowList m_dayRows;
    RECT m_frameRect{};
    RECT m_yearRect{};
    RECT m_monthRect{};
    RECT m_dayRect{};
    CDateStamp m_current;
    ECalendar m_currentCalendar = ECalendar::Solar;
};
