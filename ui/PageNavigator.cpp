/*
 * Lays out one group of page numbers between two end parts and turns button presses into page or
 * year choices. Pages are counted from 0 inside and shown from 1. The page count must be set
 * before the current page, which is clamped against it, and both before creation. Creation
 * measures the numbers first, then places the left end, the numbers and the right end, handing on
 * the x where the next part begins. A press does not change the current page here; it is reported
 * to the owner through m_pageChosen.
 */
#include "ui/PageNavigator.h"

#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextWrapping.h"

#include "platform/CString.h"

namespace {

constexpr COLORREF kNavigatorBackground = kScreenGrey;
constexpr int kImageFirst = 603;
constexpr int kImageFirstPressed = 604;
constexpr int kImagePrevious = 629;
constexpr int kImagePreviousPressed = 630;
constexpr int kImageNext = 617;
constexpr int kImageNextPressed = 618;
constexpr int kImageLast = 613;
constexpr int kImageLastPressed = 614;
constexpr int kImageNextYear = 643;
constexpr int kImageNextYearPressed = 644;
constexpr int kImagePreviousYear = 645;
constexpr int kImagePreviousYearPressed = 646;
// Where a year button stands when there are no pages at all.
constexpr int kLoneYearX = 204;
// Room beside a number's caption within its button.
constexpr int kNumberPadding = 4;

// GDI applies DT_VCENTER only together with DT_SINGLELINE, so the two flags stay together.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE; // 37
constexpr UINT kLeftCentred = DT_VCENTER | DT_SINGLELINE;         // 36

CTextStyle MakeStyle(COLORREF color, UINT format, int leftMargin)
{
    CTextStyle style = MakeTransparentStyle(color, format);
    style.m_marginLeft = leftMargin;
    return style;
}

} // namespace

CPageNavigator::~CPageNavigator()
{
    // The children are detached before their objects are deleted, so the container is not left
    // holding pointers to deleted buttons.
    RemoveAllChildren();
    m_controls.DeleteAll();
}

void CPageNavigator::SetYears(int previous, int next)
{
    m_previousYear = previous;
    m_nextYear = next;
}

void CPageNavigator::SetCurrentPage(int page)
{
    // A page past the end becomes the last one: with 12 pages, 20 gives 11. With a page count of
    // 0, page 0 gives -1, which still counts as group 0 because -1 / 5 is 0 in C++.
    m_currentPage = page < m_pageCount ? std::max(page, 0) : m_pageCount - 1;
}

bool CPageNavigator::IsInLastGroup() const
{
    return m_currentPage / kPerGroup == (m_pageCount - 1) / kPerGroup;
}

int CPageNavigator::GetGroupButtonCount() const
{
    // Counts the pages from the start of the current group to the end: with 12 pages, page 10
    // leaves 12 - 10 = 2 buttons, while page 3 leaves 12, cut to 5. The unset count of -1 ends up
    // as 0.
    const int left = m_pageCount - (m_currentPage / kPerGroup) * kPerGroup;
    if (left < 0) {
        return 0;
    }
    return left < kPerGroup ? left : kPerGroup;
}

void CPageNavigator::SetStyles()
{
    m_numberStyle = MakeStyle(0x5B5B5B, kCentred, 0);
    m_pressedStyle = MakeStyle(0x575655, kCentred, 0);
    m_currentStyle = MakeStyle(0xCD8716, kCentred, 0);
    m_yearStyle = MakeStyle(0x997437, kLeftCentred, 16);
    m_yearPressedStyle = MakeStyle(0xFFFFFF, kLeftCentred, 16);
}

bool CPageNavigator::OnCreate()
{
    // Must be set before FitNumbers, because GetNumberCaption puts the brackets round this index
    // and they add to the measured width.
    m_indexInGroup = m_currentPage % kPerGroup;
    SetStyles();
    const int count = GetGroupButtonCount();
    // Centres the row with room for four image buttons. A year button is as wide as the two it
    // replaces, so the numbers do not move. Five numbers of 50 in a width of 480 start the row at
    // (480 - 250 - 200) / 2 = 15.
    const int start = (GetWidth() - FitNumbers(count) - 4 * kButtonWidth) / 2;
    // A year button stands only where paging ends: the previous year beside the first group, the
    // next year beside the last. A year of 0 or less gives no button.
    const bool previousYear = m_yearMode != 0 && m_currentPage < kPerGroup && m_previousYear > 0;
    const bool nextYear = m_yearMode != 0 && IsInLastGroup() && m_nextYear > 0;
    const int x = AddNumberedButtons(AddLeftEnd(start, previousYear), count);
    AddRightEnd(x, nextYear);
    return true;
}

int CPageNavigator::AddLeftEnd(int start, bool previousYear)
{
    if (previousYear) {
        const int x = m_pageCount < 1 ? kLoneYearX : start;
        AddYearButton(ID_PREVIOUS_YEAR, x, m_previousYear, u" %d년", kImagePreviousYear,
                      kImagePreviousYearPressed);
        return start + kYearButtonWidth;
    }
    if (m_pageCount < 1) {
        return start;
    }
    AddImageButton(ID_FIRST, start, kImageFirst, kImageFirstPressed);
    AddImageButton(ID_PREVIOUS, start + kButtonWidth, kImagePrevious, kImagePreviousPressed);
    return start + 2 * kButtonWidth;
}

CString CPageNavigator::GetNumberCaption(int index) const
{
    CString caption;
    // For page 7 the group starts at 5, so index 0 is written 6 and index 2 is written [8].
    caption.Format(index == m_indexInGroup ? u"[%d]" : u"%d",
                   (m_currentPage / kPerGroup) * kPerGroup + index + 1);
    return caption;
}

int CPageNavigator::FitNumbers(int count)
{
    int total = 0;
    // Tries the fonts in order and stops at the first that leaves room for four end buttons. If
    // neither does, the second font and its widths stay in the members and are used as they are.
    for (HFONT font : {GetTableFont(&CFontTable::GetFont24), GetTableFont(&CFontTable::GetFont20)}) {
        m_numberFont = font;
        total = 0;
        for (int i = 0; i < count; ++i) {
            const int needed = MeasureTextWidth(font, GetNumberCaption(i)) + kNumberPadding;
            m_numberWidths[static_cast<std::size_t>(i)] = std::max(kButtonWidth, needed);
            total += m_numberWidths[static_cast<std::size_t>(i)];
        }
        if (total + 4 * kButtonWidth <= GetWidth()) {
            break;
        }
    }
    return total;
}

int CPageNavigator::AddNumberedButtons(int x, int count)
{
    for (int i = 0; i < count; ++i) {
        const bool current = i == m_indexInGroup;
        const int width = m_numberWidths[static_cast<std::size_t>(i)];
        auto* button = m_controls.Add(new CTextButton());
        button->m_caption = GetNumberCaption(i);
        button->SetTextStyles(current ? m_currentStyle : m_numberStyle, &m_pressedStyle, nullptr, nullptr);
        button->m_font = m_numberFont;
        // The id carries the index within the group, from which OnCommand works out the page
        // again.
        button->Place(ID_FIRST_NUMBER + i, x, 0, width, kButtonHeight);
        AddChild(button);
        x += width;
    }
    return x;
}

void CPageNavigator::AddRightEnd(int x, bool nextYear)
{
    if (nextYear) {
        AddYearButton(ID_NEXT_YEAR, m_pageCount < 1 ? kLoneYearX : x, m_nextYear, u"%d년", kImageNextYear,
                      kImageNextYearPressed);
        return;
    }
    if (m_pageCount > 0) {
        AddImageButton(ID_NEXT, x, kImageNext, kImageNextPressed);
        AddImageButton(ID_LAST, x + kButtonWidth, kImageLast, kImageLastPressed);
    }
}

void CPageNavigator::AddImageButton(int id, int x, int normalImage, int pressedImage)
{
    auto* button = m_controls.Add(new CImageButton());
    button->SetImages(GetSourceImage(normalImage, kNavigatorBackground),
                      GetSourceImage(pressedImage, kNavigatorBackground), nullptr, nullptr);
    button->Create(id, x, 0, kButtonWidth, kButtonHeight);
    AddChild(button);
}

void CPageNavigator::AddYearButton(int id, int x, int year, const WCHAR* format, int normalImage,
                                   int pressedImage)
{
    auto* button = m_controls.Add(new CTextButton());
    button->m_caption.Format(format, year);
    button->SetImages(GetSourceImage(normalImage, kNavigatorBackground),
                      GetSourceImage(pressedImage, kNavigatorBackground), nullptr, nullptr);
    button->SetTextStyles(m_yearStyle, &m_yearPressedStyle, nullptr, nullptr);
    button->m_font = GetTableFont(&CFontTable::GetFont20);
    button->Place(id, x, 0, kYearButtonWidth, kButtonHeight);
    AddChild(button);
}

void CPageNavigator::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    const int id = sender->m_id;
    switch (id) {
    case ID_FIRST:
        // A press that would lead to the page already shown is dropped; the other end buttons
        // check their bounds in the same way.
        if (m_currentPage != 0) {
            Report(0, 0, 0);
        }
        return;
    case ID_PREVIOUS:
        if (m_currentPage - 1 >= 0) {
            Report(0, 0, m_currentPage - 1);
        }
        return;
    case ID_NEXT:
        if (m_currentPage + 1 < m_pageCount) {
            Report(0, 0, m_currentPage + 1);
        }
        return;
    case ID_LAST:
        if (m_currentPage != m_pageCount - 1) {
            Report(0, 0, m_pageCount - 1);
        }
        return;
    case ID_PREVIOUS_YEAR:
        Report(1, m_previousYear, 0);
        return;
    case ID_NEXT_YEAR:
        Report(1, m_nextYear, 0);
        return;
    default:
        break;
    }
    // A number is reported even when it is the current page. With the current page between 5 and
    // 9, id 103 gives index 3 and page 3 + 5 = 8. Ids outside the group's range are ignored.
    const int index = id - ID_FIRST_NUMBER;
    if (index >= 0 && index < kPerGroup) {
        // Stored before Report, after which no member may be touched.
        m_indexInGroup = index;
        Report(0, 0, index + (m_currentPage / kPerGroup) * kPerGroup);
    }
}

void CPageNavigator::Report(int yearFlag, int year, int page)
{
    // The function may delete the navigator: it is given its own copy.
    m_pageChosen.Call(CPageChoice{yearFlag, year, page});
}
