/*
 * Builds a form row from a caption and a tappable text box and passes taps on the box to the row's
 * callback. The owner sets the caption, rectangles, text and arrow first, and OnCreate then turns
 * them into child controls. Afterwards the box's commands arrive in OnCommand, and Paint puts the
 * separator over the finished children.
 */
#include "ui/EditFieldRow.h"

#include "ui/ImageSource.h"
#include "ui/ScreenDrawing.h"

bool CEditFieldRow::OnCreate()
{
    SetPadding(0, 0, 0, kBandBelow);
    AddCaption();
    m_textBox.CreateFromRect(kTextBoxId, &m_boxRect);
    // Fits the box to its text, so SetText has to come before creation.
    m_textBox.FitHeight(m_boxRect.bottom - m_boxRect.top, 0);
    m_textBox.ShowArrow(m_arrow != 0);
    AddChild(&m_textBox);
    return true;
}

void CEditFieldRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CContainer::Paint(dc, clip, x, y);
    // A row painted at y 100 with height 60 gets its line at 159.
    DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
}

void CEditFieldRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // The callback may delete the row: nothing of it is read after the call.
    if (sender->m_id == kTextBoxId) {
        m_tapped.Call();
    }
}

void CEditFieldRow::SetImages(int top, int middle, int bottom)
{
    m_textBox.SetImages(GetSourceImage(top, kRowGrey), GetSourceImage(middle, kRowGrey),
                        GetSourceImage(bottom, kRowGrey));
}

void CEditFieldRow::SetText(const CString& text, HFONT font, COLORREF color, int margin, UINT format)
{
    m_textBox.SetText(text.GetString());
    m_textBox.SetTextStyle(font, color, margin, margin, format);
}

CEditFieldRow* SetFormRowArrow(CEditFieldRow* row)
{
    row->m_arrow = 1;
    return row;
}
