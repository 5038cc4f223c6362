/*
 * Shows a new and a total count as one text whose right edge stays fixed. OnCreate sets the width
 * from the counts it finds, so they must be set before it; Paint formats the text again from the
 * current counts. The new count is drawn a second time, in its own colour, over the same digits.
 */
#include "ui/PageIndicator.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

CString CPageIndicator::GetText() const
{
    CString text;
    text.Format(u"( %d / %d )", m_newCount, m_totalCount);
    return text;
}

bool CPageIndicator::OnCreate()
{
    m_marker = GetSourceImage(kMarkerImage, kScreenGrey);
    // The marker's width is included even when the new count is 0 and Paint leaves the marker out.
    const int width = MeasureTextWidth(GetRowFont(22), GetText()) + GetImageSize(m_marker).cx;
    // With a right edge of 460 and a width of 90, the left edge moves to 370.
    m_rect.left = m_rect.right - width;
    return true;
}

void CPageIndicator::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const HFONT previousFont = dc->SelectFont(GetRowFont(22));
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF previousColor = dc->SetTextColor(0x575655);
    const CString text = GetText();
    RECT area{x, y, x + GetWidth(), y + GetHeight()};
    dc->DrawText(text, text.GetLength(), &area, DT_VCENTER);
    SIZE whole{};
    SIZE opening{};
    dc->GetTextExtent(text, text.GetLength(), &whole);
    // Measured in the font already selected, so the coloured count starts exactly where its digits
    // stand in the whole text.
    dc->GetTextExtent(u"( ", 2, &opening);
    CString count;
    count.Format(u"%d", m_newCount);
    dc->SetTextColor(0x3472DB);
    RECT countArea{x + opening.cx, y, x + GetWidth(), y + GetHeight()};
    dc->DrawText(count, count.GetLength(), &countArea, DT_VCENTER);
    // Right after the text, inside the width OnCreate gave the indicator.
    if (m_newCount != 0 && m_marker != nullptr) {
        m_marker->Draw(dc, x + whole.cx, y + 3, 0);
    }
    dc->SetTextColor(previousColor);
    dc->SetBkMode(previousMode);
    dc->SelectFont(previousFont);
}
