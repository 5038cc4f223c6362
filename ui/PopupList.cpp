/*
 * Holds the items of a popup list and supplies its row images; OnArgs builds the rows, so items
 * and styles have to be in place before it.
 */
#include "ui/PopupList.h"

// The base starts fresh and only the setup is taken over; the copy builds its own rows in OnArgs.
// The row images are shared pointers, so they must outlive both lists.
CPopupList::CPopupList(const CPopupList& other) : CPopupPage()
{
    m_rows.m_rowHeight = other.m_rows.m_rowHeight;
    m_itemWidth = other.m_itemWidth;
    m_rowImages[0] = other.m_rowImages[0];
    m_rowImages[1] = other.m_rowImages[1];
    m_normalStyle.CopyFrom(other.m_normalStyle);
    m_pressedStyle.CopyFrom(other.m_pressedStyle);
    m_font = other.m_font;
    m_items = other.m_items;
    m_callback = other.m_callback;
    m_user = other.m_user;
    m_popupRect = other.m_popupRect;
}

void CPopupList::AddItem(LPCTSTR text)
{
    m_items.Add(CString(text != nullptr ? text : u""));
}

LPCTSTR CPopupList::GetItemText(int index) const
{
    if (index < 0 || index >= m_items.GetSize()) {
        return u"";
    }
    return m_items[index];
}

void CPopupList::ChooseRowImages(int /*item*/, CImage** normal, CImage** pressed) const
{
    *normal = m_rowImages[0];
    *pressed = m_rowImages[1];
}

void CPopupList::OnArgs(CNavArg* /*argument*/)
{
    BuildRows();
}
