/*
 * The setters store the images, text and style; FitHeight counts the text's lines and moves the
 * box's bottom edge, and Paint draws background, text and arrow in that order. FitHeight depends
 * on the images, style, text and box width, so it is called after these are set, and again when
 * one changes, as the setters do not resize the box. The middle image's height is both the
 * background's repeat and the line pitch, which keeps text and background in step.
 */
#include "ui/TextBox.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"

#include "platform/GdiText.h"
#include "platform/Paint.h"

namespace {

int GetImageHeight(CImage* image)
{
    // A missing image counts as height 0, so its inset disappears.
    SIZE size{};
    if (image != nullptr) {
        image->GetSize(&size);
    }
    return size.cy;
}

} // namespace

CTextBox::CTextBox()
{
    m_textStyle.Set(0, 0, true, 0);
}

void CTextBox::SetImages(CImage* top, CImage* middle, CImage* bottom)
{
    m_topImage = top;
    m_middleImage = middle;
    m_bottomImage = bottom;
    m_textStyle.m_lineSpacing = GetImageHeight(middle);
    m_topInset = GetImageHeight(top);
    m_bottomInset = GetImageHeight(bottom);
}

void CTextBox::SetTextStyle(HFONT font, COLORREF color, int leftMargin, int rightMargin, UINT format)
{
    m_font = font;
    m_textStyle.m_textColor = color;
    m_leftMargin = leftMargin;
    m_rightMargin = rightMargin;
    m_textStyle.m_format = format;
}

void CTextBox::SetText(LPCTSTR text)
{
    m_text = text != nullptr ? CString(text) : CString();
}

int CTextBox::GetMiddleHeight() const
{
    return GetImageHeight(m_middleImage);
}

RECT CTextBox::GetTextArea(int x, int y) const
{
    return RECT{x + m_leftMargin, y + m_topInset, x + GetWidth() - m_rightMargin,
                y + GetHeight() - m_bottomInset};
}

void CTextBox::FitHeight(int minimum, int maximum)
{
    // Only the width of this area is used, so the box's position does not matter here.
    const RECT area = GetTextArea(0, 0);
    int lines = 0;
    HWND window = GetMainWindow();
    // There is no paint DC at this point, so the main window's DC serves for measuring. If none is
    // available the line count stays 0.
    HDC dc = ::GetDC(window);
    if (dc != nullptr) {
        const HGDIOBJ previous = m_font != nullptr ? ::SelectObject(dc, m_font) : nullptr;
        lines = m_textStyle.CountLines(dc, area.right - area.left, m_text);
        // The DC gets its former font back before it is released.
        if (previous != nullptr) {
            ::SelectObject(dc, previous);
        }
        ::ReleaseDC(window, dc);
    }
    const bool singleLine = (m_textStyle.m_format & DT_SINGLELINE) != 0;
    // Insets of 10 and 10 with three lines of 30 give 110. A single-line text adds nothing to the
    // insets, so the minimum may decide its height.
    int height = m_topInset + m_bottomInset + (singleLine ? 0 : lines * GetMiddleHeight());
    if (height < minimum) {
        height = minimum;
    }
    // The maximum is applied last and so wins over a larger minimum.
    if (maximum >= 1 && height > maximum) {
        height = maximum;
    }
    m_rect.bottom = m_rect.top + height;
}

void CTextBox::PaintBackground(CDC* dc, int x, int y)
{
    const int middleHeight = GetMiddleHeight();
    const int stretch = GetHeight() - m_topInset - m_bottomInset;
    if (m_middleImage != nullptr && middleHeight > 0) {
        // Rounded up so that no gap remains: a stretch of 70 with a middle image of 30 takes 3
        // copies. They reach 20 pixels too far, which is why the bottom image is drawn after them.
        const int copies = stretch > 0 ? (stretch + middleHeight - 1) / middleHeight : 0;
        for (int i = 0; i < copies; ++i) {
            m_middleImage->Draw(dc, x, y + m_topInset + i * middleHeight, 0);
        }
    }
    if (m_topImage != nullptr) {
        m_topImage->Draw(dc, x, y, 0);
    }
    if (m_bottomImage != nullptr) {
        m_bottomImage->Draw(dc, x, y + GetHeight() - m_bottomInset, 0);
    }
}

void CTextBox::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    PaintBackground(dc, x, y);
    const RECT area = GetTextArea(x, y);
    if (!m_text.IsEmpty()) {
        const HFONT previous = m_font != nullptr ? dc->SelectFont(m_font) : nullptr;
        TEXTMETRICW metrics{};
        dc->GetTextMetrics(&metrics);
        // Centres a line within one middle image: a font height of 20 in an image of 30 gives 5. A
        // font taller than the image gives a negative inset, which widens the area instead.
        const int inset = (GetMiddleHeight() - metrics.tmHeight) / 2;
        RECT lines = area;
        lines.top += inset;
        lines.bottom -= inset;
        m_textStyle.DrawText(*dc, &lines, m_text);
        if (previous != nullptr) {
            dc->SelectFont(previous);
        }
    }
    if (m_arrow != 0) {
        const int id = m_state == WIDGET_PRESSED ? kImageArrowPressed : kImageArrow;
        if (CImage* arrow = GetSourceImage(id, kUndecodedColor)) {
            // The offsets count from the text area's corner, so the right margin and bottom inset
            // move the arrow too.
            arrow->Draw(dc, area.right - 14, area.bottom - 13, 0);
        }
    }
}
