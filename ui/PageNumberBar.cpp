/*
 * Keeps the current page and group itself and moves them on button presses. Creation places the
 * four end buttons round the slots of a full group and builds the first group's numbers. OnCommand
 * then either rewrites the captions in place or builds new number buttons, switches between the
 * full and the short layout when the last group is entered or left, and calls m_pageChosen at the
 * end. Pages and groups count from 0, captions from 1. The page count, group size and button width
 * must stay the same while the bar is shown, since the layout shifts are worked out from them each
 * time.
 */
#include "ui/PageNumberBar.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"

namespace {

constexpr int kImageBackground = 765;
constexpr int kImageFirst = 603;
constexpr int kImageFirstPressed = 604;
constexpr int kImagePreviousGroup = 629;
constexpr int kImagePreviousGroupPressed = 630;
constexpr int kImageNextGroup = 617;
constexpr int kImageNextGroupPressed = 618;
constexpr int kImageLast = 613;
constexpr int kImageLastPressed = 614;

CTextStyle MakeStyle(COLORREF color)
{
    return MakeTransparentStyle(color, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

CPageNumberBar::CPageNumberBar()
    : m_normalStyle(MakeStyle(0xCD8716)), m_pressedStyle(MakeStyle(0x005ADE)),
      m_selectedStyle(MakeStyle(0x575655)), m_openMark(u"["), m_closeMark(u"]")
{
    m_background = GetSourceImage(kImageBackground, kUndecodedColor);
    // Normal and pressed images alternate in the order of the button ids, so OnCreate finds the
    // pair of button i at 2 * i and 2 * i + 1.
    const int ids[8] = {
        kImageFirst,     kImageFirstPressed,     kImagePreviousGroup, kImagePreviousGroupPressed,
        kImageNextGroup, kImageNextGroupPressed, kImageLast,          kImageLastPressed};
    for (int i = 0; i < 8; ++i) {
        m_buttonImages[i] = GetSourceImage(ids[i], kUndecodedColor);
    }
    m_font = GetTableFont(&CFontTable::GetFont24);
}

CPageNumberBar::~CPageNumberBar()
{
    // The number buttons must leave the child list before their array is freed, and the four end
    // buttons, being members, before they are destroyed.
    FreeButtons();
    RemoveAllChildren();
}

// The last group.

int CPageNumberBar::GetLastGroup() const
{
    // With 12 pages in groups of 5 this is 11 / 5 = 2. Subtracting 1 first keeps 10 pages at group
    // 1, so an exact multiple ends in a full group and not an empty one.
    return m_perGroup > 0 ? (m_pageCount - 1) / m_perGroup : 0;
}

int CPageNumberBar::GetLastGroupSize() const
{
    return m_pageCount - GetLastGroup() * m_perGroup;
}

int CPageNumberBar::GetShift() const
{
    // Half the width of the missing buttons: a last group of 2 out of 5 gives 3 * 50 / 2 = 75.
    return static_cast<int>((m_perGroup - GetLastGroupSize()) * m_buttonWidth / 2.0);
}

bool CPageNumberBar::IsShortGroup(int group) const
{
    return group == GetLastGroup() && GetLastGroupSize() < m_perGroup;
}

// Layout.

bool CPageNumberBar::OnCreate()
{
    const int n = m_perGroup;
    const int w = m_buttonWidth;
    // Four end buttons and n numbers are centred as one row. In a width of 480 it starts at (480 -
    // 450) / 2 = 15, the end buttons stand at 15, 65, 365 and 415, and the numbers fill 115 to
    // 365.
    const int x0 = (GetWidth() - w * (n + 4)) / 2;
    const int y = (GetHeight() - m_buttonHeight) / 2;
    CImageButton* buttons[4] = {&m_first, &m_previousGroupButton, &m_nextGroupButton, &m_last};
    const int xs[4] = {x0, x0 + w, x0 + w * (n + 2), x0 + w * (n + 3)};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->m_state = WIDGET_NORMAL;
        buttons[i]->OnPressedChanged(false);
        buttons[i]->SetImages(m_buttonImages[2 * i], m_buttonImages[2 * i + 1], nullptr, nullptr);
        buttons[i]->Create(ID_FIRST + i, xs[i], y, w, m_buttonHeight);
        AddChild(buttons[i]);
    }
    BuildButtons(0, 0);
    // Fewer pages than one group: the buttons of pages that do not exist are hidden at once.
    if (m_pageCount >= 1 && IsShortGroup(0)) {
        ShiftForShortGroup(GetLastGroupSize());
    }
    return true;
}

void CPageNumberBar::FreeButtons()
{
    for (int i = 0; i < m_numberCount; ++i) {
        // The container points into the array, so each button is removed from it before the array
        // goes.
        RemoveChild(&m_numbers[i]);
    }
    m_numbers.reset();
    m_numberCount = 0;
}

void CPageNumberBar::MakeButtons(int firstNumber, int index)
{
    FreeButtons();
    const int n = m_perGroup > 0 ? m_perGroup : 0;
    // The array and its count must be in place before SetCaption, which finds the button through
    // GetNumberButton and does nothing for an index out of range. New buttons stand at the places
    // of a full group.
    m_numbers = std::make_unique<CTextButton[]>(static_cast<std::size_t>(n));
    m_numberCount = n;
    const int x1 = static_cast<int>(GetWidth() / 2.0 - n * m_buttonWidth / 2.0);
    for (int i = 0; i < n; ++i) {
        CTextButton& button = m_numbers[i];
        SetCaption(i, firstNumber - 1 + i, i == index);
        button.SetTextStyles(m_normalStyle, &m_pressedStyle, &m_selectedStyle, nullptr);
        button.m_font = m_font;
        button.Place(kFirstNumberId + i, x1 + m_buttonWidth * i, (GetHeight() - m_buttonHeight) / 2,
                     m_buttonWidth, m_buttonHeight);
        AddChild(&button);
    }
}

void CPageNumberBar::BuildButtons(int firstPage, int index)
{
    MakeButtons(firstPage + 1, index);
    // Current and reported values are set alike, so a tap on the number already marked is not
    // taken for a change.
    m_currentPage = m_reportedPage = firstPage;
    m_currentGroup = m_previousGroup = m_perGroup > 0 ? firstPage / m_perGroup : 0;
    m_indexInGroup = m_previousIndex = index;
}

void CPageNumberBar::BuildButtonsAt(int page, int index)
{
    // The numbers start at the last group's first page, not at the page given: with 12 pages, page
    // 11 and index 1 give captions from 11 up, with [12] marked.
    MakeButtons(GetLastGroup() * m_perGroup + 1, index);
    m_currentPage = m_reportedPage = page;
    m_currentGroup = m_previousGroup = m_perGroup > 0 ? page / m_perGroup : 0;
    m_indexInGroup = m_previousIndex = index;
}

CTextButton* CPageNumberBar::GetNumberButton(int index) const
{
    if (index < 0 || index >= m_numberCount) {
        return nullptr;
    }
    return &m_numbers[index];
}

void CPageNumberBar::SetCaption(int index, int page, bool current)
{
    CTextButton* button = GetNumberButton(index);
    if (button == nullptr) {
        return;
    }
    button->m_caption.Format(u"%d", page + 1);
    if (current) {
        button->m_caption = m_openMark + button->m_caption + m_closeMark;
    }
    button->Invalidate();
}

void CPageNumberBar::MoveButton(CControl* button, int dx)
{
    // Changes the rectangle only; the callers invalidate the whole bar afterwards.
    button->m_rect.left += dx;
    button->m_rect.right += dx;
}

void CPageNumberBar::ShiftForShortGroup(int count)
{
    // The moves are relative, so this must run just once on a full layout and be undone by
    // ShiftForFullGroup. With a shift of 75 in a width of 480, the end buttons go to 90, 140, 290
    // and 340, and two numbers fill 190 to 290.
    const int shift = GetShift();
    MoveButton(&m_first, shift);
    MoveButton(&m_previousGroupButton, shift);
    MoveButton(&m_nextGroupButton, -shift);
    MoveButton(&m_last, -shift);
    for (int i = 0; i < m_numberCount; ++i) {
        CTextButton& button = m_numbers[i];
        if (i < count) {
            MoveButton(&button, shift);
        } else {
            button.m_visible = 0;
            button.OnShow(false);
        }
    }
    Invalidate();
}

void CPageNumberBar::ShiftForFullGroup()
{
    const int shift = GetShift();
    MoveButton(&m_first, -shift);
    MoveButton(&m_previousGroupButton, -shift);
    MoveButton(&m_nextGroupButton, shift);
    MoveButton(&m_last, shift);
    // The numbers get absolute places, unlike the end buttons, because they may have been rebuilt
    // at their full places just before, and a relative move would push them off.
    const int start = (GetWidth() - m_buttonWidth * (m_perGroup + 4)) / 2 + 2 * m_buttonWidth;
    for (int i = 0; i < m_numberCount; ++i) {
        CTextButton& button = m_numbers[i];
        const int width = button.GetWidth();
        button.m_rect.left = start + m_buttonWidth * i;
        button.m_rect.right = button.m_rect.left + width;
        button.m_visible = 1;
        button.OnShow(true);
    }
    Invalidate();
}

// Painting and choosing.

void CPageNumberBar::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_background != nullptr) {
        m_background->Draw(dc, x, y, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CPageNumberBar::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    const int n = m_perGroup;
    const int lastGroup = GetLastGroup();
    // Kept because the cases below change m_currentGroup before asking whether the group being
    // left was short.
    const int left = m_currentGroup;
    switch (sender->m_id) {
    case ID_FIRST:
        if (m_currentGroup == 0) {
            return;
        }
        // Frees the old number buttons. That is possible here because the sender is an end button,
        // a member that outlives them.
        BuildButtons(0, 0);
        if (IsShortGroup(left)) {
            ShiftForFullGroup();
        }
        Invalidate();
        break;
    case ID_PREVIOUS_GROUP:
        if (m_currentGroup == 0) {
            return;
        }
        --m_currentGroup;
        // Going back lands on the last page of the group before: from group 2 to group 1 it is
        // page 9, at index 4.
        m_currentPage = m_currentGroup * n + n - 1;
        if (IsShortGroup(left)) {
            ShiftForFullGroup();
        }
        for (int i = 0; i < n; ++i) {
            SetCaption(i, m_currentGroup * n + i, i == n - 1);
        }
        m_previousGroup = m_currentGroup;
        m_reportedPage = m_currentPage;
        m_indexInGroup = m_previousIndex = n - 1;
        break;
    case ID_NEXT_GROUP: {
        if (m_currentGroup >= lastGroup) {
            return;
        }
        ++m_currentGroup;
        m_currentPage = m_currentGroup * n;
        int written = n;
        if (IsShortGroup(m_currentGroup)) {
            // Only the buttons that have a page get a caption; the others are hidden, and their
            // captions are written again when a full group returns.
            written = GetLastGroupSize();
            ShiftForShortGroup(written);
        }
        for (int i = 0; i < written; ++i) {
            SetCaption(i, m_currentGroup * n + i, i == 0);
        }
        m_previousGroup = m_currentGroup;
        m_reportedPage = m_currentPage;
        m_indexInGroup = m_previousIndex = 0;
        break;
    }
    case ID_LAST:
        if (m_currentGroup >= lastGroup) {
            return;
        }
        // The group being left is never the last one, so the end buttons are in the full layout
        // and the shift below applies once.
        BuildButtonsAt(m_pageCount - 1, GetLastGroupSize() - 1);
        if (GetLastGroupSize() < n) {
            ShiftForShortGroup(GetLastGroupSize());
        }
        Invalidate();
        break;
    default: {
        const int index = sender->m_id - kFirstNumberId;
        if (GetNumberButton(index) == nullptr) {
            break; // not one of the bar's buttons: the page as it is
        }
        m_indexInGroup = index;
        m_currentPage = m_currentGroup * n + index;
        if (m_currentPage == m_reportedPage) {
            return;
        }
        // m_previousIndex belongs to the current group, as each group change resets it. In group
        // 1, a tap from index 0 to 3 turns [6] into 6 and 9 into [9].
        SetCaption(m_previousIndex, m_currentGroup * n + m_previousIndex, false);
        SetCaption(index, m_currentPage, true);
        m_previousIndex = index;
        m_reportedPage = m_currentPage;
        break;
    }
    }
    // Called last, when the members already agree with the page passed on.
    m_pageChosen.Call(m_currentPage);
}
