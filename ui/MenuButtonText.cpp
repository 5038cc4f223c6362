/*
 * Draws captions piece by piece: a CMenuCaptionFont prepares the context and must outlive the
 * drawing and measuring calls, which use whatever font is selected.
 */
#include "ui/MenuButtonText.h"

#include "ui/RowText.h"

CMenuCaptionFont::CMenuCaptionFont(CDC* dc)
    : m_dc(dc), m_previousFont(dc->SelectFont(GetRowFont(20))), m_previousMode(dc->SetBkMode(TRANSPARENT)),
      m_previousColor(dc->GetTextColor())
{}

CMenuCaptionFont::~CMenuCaptionFont()
{
    m_dc->SetTextColor(m_previousColor);
    m_dc->SetBkMode(m_previousMode);
    m_dc->SelectFont(m_previousFont);
}

int MeasureCaptionPiece(CDC* dc, const CString& text)
{
    RECT area{0, 0, 0, 0};
    dc->DrawText(text, text.GetLength(), &area, DT_SINGLELINE | DT_CALCRECT);
    return area.right - area.left;
}

int DrawCaptionPiece(CDC* dc, const CString& text, COLORREF color, UINT format, int left, int top, int right,
                     int bottom)
{
    dc->SetTextColor(color);
    RECT area{left, top, right, bottom};
    dc->DrawText(text, text.GetLength(), &area, format);
    // With left at 10 and a text 30 wide this returns 40, ready to be the next piece's left.
    return left + MeasureCaptionPiece(dc, text);
}
