/*
 * Paints a label in layers: the picture or a solid background first, then the glyph runs or the
 * text. An attached text style draws the text itself; without one the label uses its own colours,
 * margins, format, ellipsis and keyword. Paint saves the context's font, colours and background
 * mode before the text layer and puts them back afterwards, so DrawRuns may change them freely.
 * FitHeight measures with the same font and style and moves only the bottom edge.
 */
#include "ui/Label.h"

#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/KeywordText.h"
#include "ui/MainWindow.h"
#include "ui/TextMeasure.h"
#include "ui/TextStyle.h"

#include "platform/Paint.h"

CLabel::CLabel()
{
    // Without a font table m_font stays null, and Paint and FitHeight then keep the font already
    // selected in the context.
    if (CFontTable* fonts = CFontTable::GetInstance()) {
        m_font = fonts->GetFont24();
    }
}

CLabel::~CLabel()
{
    while (!m_runs.IsEmpty()) {
        delete m_runs.RemoveHead();
    }
}

void CLabel::SetStyle(HFONT font, COLORREF textColor, UINT format, int ellipsis, int textOff, int value1,
                      int value2)
{
    if (font != nullptr) {
        m_font = font;
    }
    m_textColor = textColor;
    m_format = format;
    m_ellipsis = ellipsis;
    m_textOff = textOff;
    m_styleValue1 = value1;
    m_styleValue2 = value2;
}

void CLabel::SetTextStyle(CTextStyle* style)
{
    m_textStyle = style;
    // The keyword is handed over only at this moment, so m_keyword has to be set before the style
    // is attached for the style to receive it here.
    if (style != nullptr && !m_keyword.IsEmpty()) {
        style->SetKeyword(m_keyword);
    }
}

void CLabel::AddRun(CGlyphRun* run)
{
    // Null is dropped because DrawRuns uses each run without testing it.
    if (run != nullptr) {
        m_runs.AddTail(run);
    }
}

RECT CLabel::GetTextRect(int x, int y) const
{
    return RECT{x + m_marginLeft, y + m_marginTop, x + GetWidth() - m_marginRight,
                y + GetHeight() - m_marginBottom};
}

void CLabel::PaintImage(CDC* dc, int x, int y)
{
    SIZE size{};
    m_image->GetSize(&size);
    // Placed against the label's own area, so that a label partly scrolled out of view keeps
    // its picture where it belongs.
    int left = x;
    if ((m_imageAlign & LABEL_ALIGN_HCENTER) != 0) {
        // A 40-pixel picture in a 100-pixel label starts at x + 30; one 140 pixels wide starts at
        // x - 20 and overhangs both sides equally. Centring wins when both horizontal flags are
        // set, and likewise for the vertical ones below.
        left = x + (GetWidth() - size.cx) / 2;
    } else if ((m_imageAlign & LABEL_ALIGN_RIGHT) != 0) {
        left = x + GetWidth() - size.cx;
    }
    int top = y;
    if ((m_imageAlign & LABEL_ALIGN_VCENTER) != 0) {
        top = y + (GetHeight() - size.cy) / 2;
    } else if ((m_imageAlign & LABEL_ALIGN_BOTTOM) != 0) {
        top = y + GetHeight() - size.cy;
    }
    m_image->Draw(dc, left, top, 0);
}

void CLabel::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_image != nullptr) {
        PaintImage(dc, x, y);
    } else if (m_transparent == 0) {
        FillSolidRect(dc, clip, m_backgroundColor);
    }
    // Leaves before the context is touched, so there is nothing to restore.
    if (m_text.IsEmpty() && m_runs.IsEmpty()) {
        return;
    }
    const HFONT previousFont = m_font != nullptr ? dc->SelectFont(m_font) : nullptr;
    const COLORREF previousColor = dc->GetTextColor();
    const int previousMode = dc->GetBkMode();
    const COLORREF previousBackground = dc->GetBkColor();
    const RECT whole{x, y, x + GetWidth(), y + GetHeight()};
    if (m_textStyle != nullptr) {
        // Runs take precedence over m_text, and are drawn only while a style is attached, as it
        // supplies their line height.
        if (!m_runs.IsEmpty()) {
            DrawRuns(dc, GetTextRect(x, y));
        } else {
            // The style gets the label's whole rectangle; the margins are applied only to runs and
            // to text drawn without a style.
            m_textStyle->DrawText(*dc, &whole, m_text);
        }
    } else {
        dc->SetTextColor(m_textColor);
        if (m_transparent != 0) {
            dc->SetBkMode(TRANSPARENT);
        }
        if (m_image == nullptr) {
            dc->SetBkColor(m_backgroundColor);
        }
        RECT area = GetTextRect(x, y);
        if (m_textOff == 0) {
            CString shown = m_text;
            if (m_ellipsis != 0) {
                FitTextToWidth(*dc, m_text, &shown, area.right - area.left);
            }
            // Searched for in the shortened text: a keyword lost to the ellipsis leaves the plain
            // DrawText below to draw the line.
            if (!m_keyword.IsEmpty() && shown.Find(m_keyword) >= 0) {
                DrawTextWithKeyword(*dc, shown, &area, m_format, m_keyword, m_textColor);
            } else {
                dc->DrawText(shown, shown.GetLength(), &area, m_format);
            }
        }
    }
    dc->SetBkColor(previousBackground);
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColor);
    if (previousFont != nullptr) {
        dc->SelectFont(previousFont);
    }
}

void CLabel::DrawRuns(CDC* dc, const RECT& area)
{
    const int lineHeight = m_textStyle != nullptr ? m_textStyle->m_lineSpacing : 0;
    dc->SetTextColor(m_textColor);
    if (m_transparent != 0) {
        dc->SetBkMode(TRANSPARENT);
    }
    if (m_image == nullptr) {
        dc->SetBkColor(m_backgroundColor);
    }
    int placed = 0;
    POINT at{area.left, area.top};
    for (POSITION position = m_runs.GetHeadPosition(); position != nullptr;) {
        CGlyphRun* run = m_runs.GetNext(position);
        // With an area 100 wide and runs of 40, the third would reach 120 and so starts the next
        // line at the left edge. A run that ends exactly at the edge stays on its line.
        if (placed + run->m_width > area.right - area.left) {
            at = POINT{area.left, at.y + lineHeight};
            placed = 0;
        }
        if (run->m_image != nullptr) {
            run->m_image->Draw(dc, at.x, at.y, 0);
        } else {
            RECT cell{at.x, at.y, at.x + run->m_width, at.y + lineHeight};
            dc->SetTextColor(run->m_color);
            dc->DrawText(run->m_text, 1, &cell, 0);
        }
        at.x += run->m_width;
        placed += run->m_width;
    }
}

// Text decides the height when there is any, otherwise the run block does, whose height must
// already be in m_runBlockHeight. With neither, the height is 0 and the margins are not added.
void CLabel::FitHeight()
{
    int height = 0;
    if (!m_text.IsEmpty()) {
        HWND window = GetMainWindow();
        HDC dc = ::GetDC(window);
        const HFONT previous = m_font != nullptr ? static_cast<HFONT>(::SelectObject(dc, m_font)) : nullptr;
        const int width = GetWidth() - m_marginLeft - m_marginRight;
        if (m_textStyle != nullptr) {
            height = m_textStyle->MeasureHeight(dc, width, m_text);
        } else {
            // Without a style the label's own format measures the text.
            RECT measured{0, 0, width, 0};
            ::DrawTextW(dc, m_text, m_text.GetLength(), &measured, m_format | DT_CALCRECT);
            // DT_CALCRECT draws nothing and only extends the rectangle to hold the text.
            height = measured.bottom - measured.top;
        }
        if (previous != nullptr) {
            ::SelectObject(dc, previous);
        }
        ::ReleaseDC(window, dc);
        height += m_marginTop + m_marginBottom;
    } else if (!m_runs.IsEmpty()) {
        height = m_runBlockHeight + m_marginTop + m_marginBottom;
    }
    // Text 48 high with margins of 4 and 4 gives 56, so a top of 100 puts the bottom at 156.
    m_rect.bottom = m_rect.top + height;
}
