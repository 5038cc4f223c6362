/*
 * Lets the member choose a day on three wrapping drums, with an optional solar or lunar switch.
 * Build makes the whole page anew on each opening or return, and TearDown deletes the made
 * controls when the screen is left; m_current and m_currentCalendar outlive both and are the start
 * of the next build. While the page is up, the drums' offsets and the switch hold the choice, and
 * they are read only when the right title button is pressed. BuildDrum and ValueAtOffset are
 * inverses of each other and must keep the same row arithmetic.
 */
#include "screens/writing/pickers/DatePickerScreen.h"

#include "screens/writing/WritingOpenings.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"

#include "ui/ButtonImages.h"
#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

#include "platform/Time.h"

namespace {

constexpr COLORREF kPickerGrey = 0xE8E8E8;
constexpr COLORREF kDrumTextColor = 0x000000;
constexpr int kImageHeader = 384;
constexpr int kImageBand = 382;
constexpr int kImageFrame = 211;
constexpr int kImageKnob = 397;
constexpr int kImageTrack = 398;
constexpr RECT kHeaderRect{111, 165, 371, 199};
constexpr RECT kSwitchRect{71, 94, 410, 145};
constexpr RECT kFramedRect{71, 94, 410, 144};
constexpr RECT kSolarRect{72, 95, 241, 143};
constexpr RECT kLunarRect{240, 95, 409, 143};
// Counted from the wheel frame, whose top is at 195 on the screen, so the drums start 28 pixels
// inside it.
constexpr int kDrumTop = 223 - 195;
constexpr int kDrumHeight = 481;
constexpr int kRowListTop = -5;
constexpr int kMonthCount = 12;
constexpr int kDayCount = 31;
// The selection band lies behind the drums' centred row.
constexpr int kBandTop =
    kDrumTop + kRowListTop + CDatePickerScreen::kCentredRow * CDatePickerScreen::kRowHeight;

void DrawSelectionBand(CControl* /*frame*/, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    if (CImage* band = GetSourceImage(kImageBand, kScreenGrey)) {
        band->Draw(dc, x, y + kBandTop, 0);
    }
}

SToggleLabel MakeWord(const WCHAR* text, COLORREF color, const RECT& rect)
{
    SToggleLabel label;
    label.text = CString(text);
    label.style = MakeTransparentStyle(color, kCentredLine);
    label.rect = rect;
    return label;
}

// The value of a drum whose rows count up from first: the centred row's, wrapped into the rows.
int ValueAtOffset(int offset, int first, int count)
{
    // The offset divided by the row height is the row at the top, and the centred row lies
    // kCentredRow further down. For months, a sum of 14 is above 12 and becomes 2. The count is
    // subtracted once at most, so the offset has to be within one round of the rows already.
    int value = offset / CDatePickerScreen::kRowHeight + first + CDatePickerScreen::kCentredRow;
    if (value > first + count - 1) {
        value -= count;
    }
    return value;
}

} // namespace

int CDatePickerScreen::YearAtOffset(int offset)
{
    return ValueAtOffset(offset, kFirstYear, kYearCount);
}

int CDatePickerScreen::MonthAtOffset(int offset)
{
    return ValueAtOffset(offset, 1, kMonthCount);
}

int CDatePickerScreen::DayAtOffset(int offset)
{
    return ValueAtOffset(offset, 1, kDayCount);
}

CDatePickerScreen::CDatePickerScreen(SDatePickOpening opening)
    : CTypedScreen(std::move(opening)), m_lunarSwitch(GetOpening().lunarSwitch)
{
    Init();
}

CDatePickerScreen::~CDatePickerScreen()
{
    // The child list is emptied first, so that it holds no pointers to the controls deleted next.
    m_children.RemoveAll();
    m_ownedControls.DeleteAll();
}

void CDatePickerScreen::Init()
{
    m_title = CString(u"날짜선택");
    m_caller = nullptr;
    // The frame is placed on the screen; the three drum rectangles below count from the frame's
    // corner.
    m_frameRect = RECT{40, 195, 441, 773};
    m_yearRect = RECT{5, kDrumTop, 164, kDrumTop + kDrumHeight};
    m_monthRect = RECT{168, kDrumTop, 289, kDrumTop + kDrumHeight};
    m_dayRect = RECT{290, kDrumTop, 407, kDrumTop + kDrumHeight};
}

void CDatePickerScreen::SetCaller(CScreen* caller)
{
    if (caller != nullptr) {
        m_caller = caller;
    }
}

void CDatePickerScreen::TearDown()
{
    // The children are taken out before their controls are deleted. The date and calendar are left
    // alone, because Build calls this first and may then start from them.
    RemoveAllChildren();
    m_ownedControls.DeleteAll();
    m_caller = nullptr;
}

void CDatePickerScreen::Release()
{
    TearDown();
    CScreen::Release();
}

void CDatePickerScreen::OnActivated(bool active)
{
    if (!active) {
        TearDown();
    }
}

void CDatePickerScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT whole{x, y, x + GetWidth(), y + GetHeight()};
    FillSolidRect(dc, &whole, kPickerGrey);
    CContainer::Paint(dc, clip, x, y);
}

void CDatePickerScreen::BuildDrum(CWrapScrollView& drum, CRowList& rows, int id, const RECT& rect, int count,
                                  int first, const WCHAR* format, int value)
{
    drum.CreateFromRect(id, &rect);
    drum.m_paintMode = PAINT_OVER_COPY;
    const int width = rect.right - rect.left;
    rows.m_rowHeight = kRowHeight;
    rows.CreateAutoId(0, kRowListTop, width, 0);
    for (int i = 0; i < count; ++i) {
        // The labels belong to m_ownedControls and the row list only refers to them, so TearDown
        // frees the labels of all three drums at once.
        auto* label = m_ownedControls.Add(new CLabel);
        label->m_text.Format(format, first + i);
        label->SetStyle(GetTableFont(&CFontTable::GetFont34), kDrumTextColor, kCentredLine, 0, 0, 0, 0);
        label->m_transparent = 1;
        label->CreateAutoId(0, kRowHeight * i, width, kRowHeight);
        rows.AddRow(label);
    }
    drum.SetContent(&rows);
    // Puts the value into the centred row, the reverse of ValueAtOffset. The first value gives a
    // negative offset, -kCentredRow rows, which is why the wrapping setter is used: for January
    // the rows above it are the last months of the year.
    drum.SetOffsetWrapped(kRowHeight * (value - first - kCentredRow));
    m_wheelFrame.AddChild(&drum);
}

void CDatePickerScreen::AddSwitch()
{
    // Without the switch a framed picture takes its place, and ReadDrums then reports a solar
    // date.
    if (m_lunarSwitch == ELunarSwitch::Hidden) {
        m_framedLabel.CreateFromRectAutoId(&kFramedRect);
        m_framedLabel.SetImage(GetSourceImage(kImageFrame, kScreenGrey));
        AddChild(&m_framedLabel);
        return;
    }
    m_switch.SetLabels(MakeWord(u"양력", kPaleText, kSolarRect), MakeWord(u"음력", kFaintText, kLunarRect));
    m_switch.SetKnobImage(GetSourceImage(kImageKnob, kUndecodedColor));
    m_switch.SetTrackImage(GetSourceImage(kImageTrack, kUndecodedColor));
    // The switch is a member and keeps its state from an earlier build. It is cleared here so that
    // the click below turns it to lunar; a switch still checked would be flipped back to solar.
    m_switch.m_checked = 0;
    m_switch.CreateFromRect(kSwitchId, &kSwitchRect);
    m_switch.m_state = WIDGET_NORMAL;
    AddChild(&m_switch);
    if (m_currentCalendar == ECalendar::Lunar) {
        m_switch.OnClick();
    }
}

void CDatePickerScreen::OnOpening(const SDatePickOpening& opening)
{
    Build(&opening);
}

void CDatePickerScreen::OnShownAgain()
{
    Build(nullptr);
}

void CDatePickerScreen::Build(const SDatePickOpening* start)
{
    TearDown();
    SYSTEMTIME date{};
    // GetSystemTime also fills date, which the drums are built from. The opening's date comes
    // first, then the date kept from before, and today's solar date when neither is set or can be
    // converted. A return passes no start and so begins with the kept date.
    if (start != nullptr && start->date.IsSet() && start->date.GetSystemTime(&date)) {
        m_current = start->date;
        m_currentCalendar = start->calendar;
    } else if (!m_current.IsSet() || !m_current.GetSystemTime(&date)) {
        ::GetLocalTime(&date);
        // Keeps only the year, month and day; the third value is the weekday, left at 0, and the
        // time becomes 00:00:00.
        date = SYSTEMTIME{date.wYear, date.wMonth, 0, date.wDay, 0, 0, 0, 0};
        m_current.SetSystemTime(date);
        m_currentCalendar = ECalendar::Solar;
    }
    m_headerLabel.CreateFromRectAutoId(&kHeaderRect);
    m_headerLabel.SetImage(GetSourceImage(kImageHeader, kUndecodedColor));
    AddChild(&m_headerLabel);
    m_wheelFrame.CreateFromRect(kFrameId, &m_frameRect);
    m_wheelFrame.m_prePaint = DrawSelectionBand;
    BuildDrum(m_yearDrum, m_yearRows, kYearDrumId, m_yearRect, kYearCount, kFirstYear, u"%d", date.wYear);
    BuildDrum(m_monthDrum, m_monthRows, kMonthDrumId, m_monthRect, kMonthCount, 1, u"%02d", date.wMonth);
    BuildDrum(m_dayDrum, m_dayRows, kDayDrumId, m_dayRect, kDayCount, 1, u"%02d", date.wDay);
    AddChild(&m_wheelFrame);
    auto* titleBar = m_ownedControls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, m_title.GetString(), &kCancelButtonImages, &kDoneButtonImages);
    titleBar->SetButtonActions([] { GetScreenManager()->GoBack(0, nullptr); }, [this] { HandBackDay(); });
    AddChild(titleBar);
    AddSwitch();
    GetScreenManager()->CompleteTransition();
}

void CDatePickerScreen::ReadDrums()
{
    const int year = YearAtOffset(m_yearDrum.m_offset);
    const int month = MonthAtOffset(m_monthDrum.m_offset);
    int day = DayAtOffset(m_dayDrum.m_offset);
    const int lastDay = CDateStamp::GetDaysInMonth(year, month);
    // The day drum has 31 rows for every month, so a day past the month's end is lowered to its
    // last one: April 31 becomes April 30.
    if (day > lastDay) {
        day = lastDay;
    }
    SYSTEMTIME chosen{};
    chosen.wYear = static_cast<WORD>(year);
    chosen.wMonth = static_cast<WORD>(month);
    chosen.wDay = static_cast<WORD>(day);
    m_current.SetSystemTime(chosen);
    // The hidden switch is not asked, since AddSwitch did not set it up for this page.
    m_currentCalendar =
        m_lunarSwitch != ELunarSwitch::Hidden && m_switch.IsChecked() ? ECalendar::Lunar : ECalendar::Solar;
}

void CDatePickerScreen::HandBackDay()
{
    // The drums must be read first, as turning them does not change m_current.
    ReadDrums();
    HandBack(0, SDatePicked{.date = m_current, .calendar = m_currentCalendar});
}

CPage* CreateDatePickerScreen(SDatePickOpening opening)
{
    return new CDatePickerScreen(std::move(opening));
}
