/*
 * Holds the caption and box geometry that form rows share. SetCaption must come before AddCaption,
 * which creates the label from the stored rectangle.
 */
#include "ui/FormRow.h"

#include "ui/FontTable.h"

#include "platform/GdiText.h"

CFormRow::~CFormRow()
{
    // The list belongs to the base class and is destroyed after m_caption, so it must drop its
    // pointers here.
    m_children.RemoveAll();
}

void CFormRow::SetCaption(const CString& text, int x, int y, int width, int height)
{
    // Stored as edges: x 10 and width 100 give right 110.
    m_captionRect = RECT{x, y, x + width, y + height};
    m_caption.m_text = text;
    m_caption.m_transparent = 1;
    m_caption.SetStyle(GetTableFont(&CFontTable::GetFont24), kCaptionColor, DT_VCENTER | DT_SINGLELINE, 1, 0,
                       0, 0);
}

void CFormRow::SetBoxRect(int x, int y, int width, int height)
{
    m_boxRect = RECT{x, y, x + width, y + height};
}

void CFormRow::AddCaption()
{
    m_caption.CreateFromRectAutoId(&m_captionRect);
    AddChild(&m_caption);
}

int CreateFormRowControl(CControl* control, int id, int x, int y, int width, int height)
{
    control->Create(id, x, y, width, height);
    return 1;
}
