/*
 * Draws a pill of three pieces, left cap, stretched middle and right cap, with the count centred
 * over the middle, or a single plus picture when the text is "+". SetCount picks the text and
 * measures it, Place stretches both middles to that width and creates the control, and Paint lays
 * the pieces out from the same width. SetCount and SetMargin therefore have to come before Place.
 * Images that the source does not supply are skipped.
 */
#include "ui/CountBadge.h"

#include "ui/ImageSource.h"
#include "ui/MainWindow.h"
#include "ui/RowText.h"
#include "ui/TextMeasure.h"

#include <algorithm>

CCountBadge::CCountBadge()
{
    m_leftCap = GetSourceImage(771, kUndecodedColor);
    m_rightCap = GetSourceImage(772, kUndecodedColor);
    m_pressedLeftCap = GetSourceImage(767, kUndecodedColor);
    m_pressedRightCap = GetSourceImage(768, kUndecodedColor);
    m_plusImage = GetSourceImage(598, kUndecodedColor);
    m_pressedPlusImage = GetSourceImage(599, kUndecodedColor);
    SetCount(0);
}

int CCountBadge::SetCount(int count)
{
    if (count == 0) {
        m_text = u"+";
    } else {
        m_text.Format(u"%d", count);
    }
    const HFONT font = GetRowFont(24);
    // Measuring "99" as well sets a floor, so counts of one and two digits give badges of much the
    // same width.
    m_textWidth =
        std::max(::GetTextWidth(GetMainWindow(), font, m_text), ::GetTextWidth(GetMainWindow(), font, u"99"));
    return 1;
}

bool CCountBadge::Place(int id, int rightEdge, int y, int height)
{
    if (CImage* middle = GetSourceImage(769, kUndecodedColor)) {
        middle->ScaleTo(&m_middle, m_textWidth, kMiddleHeight);
    }
    if (CImage* middle = GetSourceImage(770, kUndecodedColor)) {
        middle->ScaleTo(&m_pressedMiddle, m_textWidth, kMiddleHeight);
    }
    // With text width 30, margin 15 and right edge 450 the badge starts at 371 and is 74 wide,
    // ending at 445. Of the 44 extra pixels, 29 are the left cap and 15 remain for the right one.
    return Create(id, rightEdge - m_textWidth - m_margin - 34, y, m_textWidth + 44, height);
}

void CCountBadge::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const bool pressed = m_state == WIDGET_PRESSED;
    if (ShowsPlus()) {
        if (CImage* plus = pressed ? m_pressedPlusImage : m_plusImage) {
            plus->Draw(dc, x, y, 0);
        }
        return;
    }
    if (CImage* left = pressed ? m_pressedLeftCap : m_leftCap) {
        left->Draw(dc, x, y, 0);
    }
    (pressed ? m_pressedMiddle : m_middle).Draw(dc, x + kCapWidth, y, 0);
    if (CImage* right = pressed ? m_pressedRightCap : m_rightCap) {
        right->Draw(dc, x + kCapWidth + m_textWidth, y, 0);
    }
    const HFONT previousFont = dc->SelectFont(GetRowFont(24));
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF previousColor = dc->SetTextColor(0xFFFFFF);
    RECT area{x + kCapWidth, y - 1, x + kCapWidth + m_textWidth, y + 26};
    dc->DrawText(m_text, m_text.GetLength(), &area, DT_CENTER | DT_VCENTER);
    dc->SetTextColor(previousColor);
    dc->SetBkMode(previousMode);
    dc->SelectFont(previousFont);
}
