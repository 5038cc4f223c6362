/*
 * Draws a two-position switch and, on a click, trades the looks of its two words along with the
 * checked flag, so the chosen look moves with the knob.
 */
#include "ui/CalendarToggle.h"

#include "ui/FontTable.h"
#include "ui/Image.h"

#include <utility>

void CCalendarToggle::SetKnobImage(CImage* image)
{
    if (image != nullptr) {
        m_knobImage = image;
    }
}

void CCalendarToggle::SetTrackImage(CImage* image)
{
    if (image != nullptr) {
        m_trackImage = image;
    }
}

void CCalendarToggle::SetLabels(const SToggleLabel& first, const SToggleLabel& second)
{
    m_labels[0] = first;
    m_labels[1] = second;
}

void CCalendarToggle::OnClick()
{
    // The looks are traded before Toggle, because Toggle reports the change at once and a handler
    // should find looks and flag in step.
    std::swap(m_labels[0].style, m_labels[1].style);
    Toggle();
    Invalidate();
}

void CCalendarToggle::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    if (m_trackImage != nullptr) {
        m_trackImage->Draw(dc, x, y, 0);
    }
    if (m_knobImage != nullptr) {
        SIZE knob{};
        m_knobImage->GetSize(&knob);
        m_knobImage->Draw(dc, m_checked != 0 ? x + knob.cx : x, y, 0);
    }
    HFONT font = m_font != nullptr ? m_font : GetTableFont(&CFontTable::GetFont24);
    const HGDIOBJ previous = font != nullptr ? ::SelectObject(*dc, font) : nullptr;
    for (SToggleLabel& label : m_labels) {
        // Word rectangles and m_rect share the parent's coordinates, so the difference is the
        // place within the switch: a left of 130 in a switch at 100, painted at x 20, lands at 50.
        const RECT placed{x + label.rect.left - m_rect.left, y + label.rect.top - m_rect.top,
                          x + label.rect.right - m_rect.left, y + label.rect.bottom - m_rect.top};
        label.style.DrawText(*dc, &placed, label.text.GetString());
    }
    // Null when no font was selected above; the words were then drawn in the current font.
    if (previous != nullptr) {
        ::SelectObject(*dc, previous);
    }
}
