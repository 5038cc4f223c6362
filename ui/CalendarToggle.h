// CCalendarToggle: the date picker's two-position switch between the solar ("양력") and the lunar
// ("음력") calendar: a track with a knob over one half and a word over each half. Checked means
// the second word is chosen: the knob stands under it and it takes the first word's look (the
// chosen word's colour), the other word the plain look. A click toggles it and tells the parent
// as a check box does (code 1 checked, 2 unchecked).
#pragma once

#include "ui/CheckBox.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CImage;

// One word of the switch: its text, its look and its rectangle in the switch's parent.
struct SToggleLabel
{
    CString text;
    CTextStyle style;
    RECT rect{};
};

class CCalendarToggle : public CCheckBox
{
public:
    CCalendarToggle() = default;
    ~CCalendarToggle() override = default;

    // The track at the top-left, the knob at the left or (checked) one knob width to the right,
    // then both words.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // The words trade looks, the flag toggles (the parent is told), and the switch is redrawn.
    void OnClick() override;

    // A null image is ignored. The images are not owned.
    void SetKnobImage(CImage* image);
    void SetTrackImage(CImage* image);
    // The first word shows the chosen look while unchecked.
    void SetLabels(const SToggleLabel& first, const SToggleLabel& second);
    // The font both words are drawn in (not owned; null: the font table's 24).
    void SetFont(HFONT font) { m_font = font; }

    const SToggleLabel& GetLabel(int index) const { return m_labels[index != 0 ? 1 : 0]; }

private:
    CImage* m_knobImage = nullptr;  // not owned
    CImage* m_trackImage = nullptr; // not owned
    SToggleLabel m_labels[2];
    HFONT m_font = nullptr; // not owned
};
