/*
 * Place records the caption's rectangle, and Paint draws the image button and then the caption
 * over it, in the style ChooseStyle picks for the current state. The pressed, selected and
 * disabled styles are used through their pointers at each paint, so they must live as long as the
 * button can be painted.
 */
#include "ui/TextButton.h"

#include "ui/FontTable.h"

#include "platform/Rect.h"

void CTextButton::SetTextStyles(const CTextStyle& caption, CTextStyle* pressed, CTextStyle* selected,
                                CTextStyle* disabled)
{
    m_captionStyle = caption;
    m_pressedStyle = pressed;
    m_selectedStyle = selected;
    m_disabledStyle = disabled;
}

bool CTextButton::Place(int id, int x, int y, int width, int height)
{
    m_captionRect = RECT{0, 0, width, height};
    return Create(id, x, y, width, height);
}

CTextStyle* CTextButton::ChooseStyle()
{
    switch (m_state) {
    case WIDGET_PRESSED:
        if (m_pressedStyle != nullptr) {
            return m_pressedStyle;
        }
        return m_selectedStyle != nullptr ? m_selectedStyle : &m_captionStyle;
    case WIDGET_SELECTED:
        return m_selectedStyle != nullptr ? m_selectedStyle : &m_captionStyle;
    case WIDGET_DISABLED:
        return m_disabledStyle != nullptr ? m_disabledStyle : &m_captionStyle;
    default:
        return &m_captionStyle;
    }
}

void CTextButton::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CImageButton::Paint(dc, clip, x, y);
    // A copy is shifted, so that m_captionRect stays relative to the button for the next paint.
    RECT caption = m_captionRect;
    ::OffsetRect(&caption, x, y);
    HFONT font = m_font;
    if (font == nullptr) {
        CFontTable* fonts = CFontTable::GetInstance();
        // Without a font table the caption is drawn in whatever font the DC holds.
        font = fonts != nullptr ? fonts->GetFont24() : nullptr;
    }
    const HFONT previous = font != nullptr ? dc->SelectFont(font) : nullptr;
    ChooseStyle()->DrawText(*dc, &caption, m_caption);
    if (previous != nullptr) {
        dc->SelectFont(previous);
    }
}
