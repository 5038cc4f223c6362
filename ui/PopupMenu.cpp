/*
 * Lays out and paints an options menu on top of the row building in CPopupPage. The opener's calls
 * fill the rectangle, row size and items; OnArgs then starts BuildRows, which calls back into
 * HasRow, ChooseRowImages and HoldRows. The row height has to be set before items are added,
 * because AddItem moves the top edge by it.
 */
#include "ui/PopupMenu.h"

#include "ui/ControlDrawing.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"

namespace {

const WCHAR kSnapUpload[] = u"Snap 업로드";
const WCHAR kContact[] = u"연락하기";

CImage* GetMenuImage(int id)
{
    return GetSourceImage(id, 0);
}

} // namespace

CPopupMenu::~CPopupMenu()
{
    // m_scroll belongs to this class and is destroyed before the base destructor runs, so a child
    // link to it has to be cut here.
    RemoveAllChildren();
}

void CPopupMenu::SetRect(int x, int y, int width, int height)
{
    m_popupRect = RECT{x, y, x + width, y + height};
}

void CPopupMenu::SetItemSize(int width, int height)
{
    m_itemWidth = width;
    m_rows.m_rowHeight = height;
}

void CPopupMenu::LoadItemImages()
{
    m_middleImages[0] = GetMenuImage(kImageMiddleRow);
    m_middleImages[1] = GetMenuImage(kImageMiddleRowPressed);
    m_firstImages[0] = GetMenuImage(kImageFirstRow);
    m_firstImages[1] = GetMenuImage(kImageFirstRowPressed);
    m_lastImages[0] = GetMenuImage(kImageLastRow);
    m_lastImages[1] = GetMenuImage(kImageLastRowPressed);
    SIZE size{};
    if (m_middleImages[0] != nullptr) {
        m_middleImages[0]->GetSize(&size);
    }
    SetItemSize(size.cx, size.cy);
}

void CPopupMenu::SetTextColors(COLORREF normal, COLORREF pressed)
{
    m_normalStyle.m_textColor = normal;
    m_pressedStyle.m_textColor = pressed;
}

void CPopupMenu::SetFont(HFONT font, UINT format)
{
    m_font = font;
    m_normalStyle.m_format = format;
    m_pressedStyle.m_format = format;
}

void CPopupMenu::AddItem(LPCTSTR text)
{
    const CString item(text != nullptr ? text : u"");
    const int index = m_items.GetSize();
    m_items.Add(item);
    int* slot = nullptr;
    if (item.Find(kSnapUpload) >= 0) {
        slot = &m_hiddenItems[0];
    } else if (item.Find(kContact) >= 0) {
        slot = &m_hiddenItems[1];
    }
    if (slot != nullptr) {
        *slot = index;
        // Only the top moves, so the menu gets shorter and its bottom edge stays: with rows of 60,
        // a top of 200 becomes 260.
        m_popupRect.top += m_rows.m_rowHeight;
    }
}

bool CPopupMenu::HasRow(int item) const
{
    return item != m_hiddenItems[0] && item != m_hiddenItems[1];
}

CControl* CPopupMenu::HoldRows()
{
    // BuildRows calls this after adding the rows, so the list's height already counts just the
    // rows shown.
    if (m_cutToFit == 0 || m_rows.GetHeight() <= GetHeight()) {
        return &m_rows;
    }
    m_scroll.Create(kScrollViewId, 0, 0, m_itemWidth, GetHeight());
    m_scroll.SetContent(&m_rows);
    return &m_scroll;
}

void CPopupMenu::ChooseRowImages(int item, CImage** normal, CImage** pressed) const
{
    CImage* const* pair = m_middleImages;
    // A lone item takes the first-row pair, and a pair lacking either image gives way to the
    // middle one. Of four items, 0 is first, 3 is last, 1 and 2 are middle.
    if (item == 0 && m_firstImages[0] != nullptr && m_firstImages[1] != nullptr) {
        pair = m_firstImages;
    } else if (item == m_items.GetSize() - 1 && m_lastImages[0] != nullptr && m_lastImages[1] != nullptr) {
        pair = m_lastImages;
    }
    *normal = pair[0];
    *pressed = pair[1];
}

void CPopupMenu::OnArgs(CNavArg* /*argument*/)
{
    BuildRows();
}

void CPopupMenu::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    RECT background = *clip;
    background.top -= kBackgroundRise;
    DrawPopupBackground(dc, &background);
    CContainer::Paint(dc, clip, x, y);
}
