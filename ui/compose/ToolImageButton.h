// CToolImageButton: the colour slider of the tool panels, a knob picture (the button's normal
// image) that the pen drags along the slider. The parent hears OnCommand (slider, 99, knob
// position, 100) when the knob is grabbed, (.., 0) while it moves and (.., 101) when it is let go.
//
// The knob can be grabbed only on its picture; until the knob first moves, its rectangle is the
// whole slider, so the first grab may happen anywhere on it. The knob travels 0 to 205 pixels.
#pragma once

#include "ui/ImageButton.h"

enum EToolSliderCode
{
    TOOL_SLIDER_NOTICE = 99,   // the code of every slider notice
    TOOL_SLIDER_MOVED = 0,     // second value while the knob moves
    TOOL_SLIDER_GRABBED = 100, // second value when the knob is grabbed
    TOOL_SLIDER_RELEASED = 101,
};

class CToolImageButton : public CImageButton
{
public:
    // The knob's travel, whatever range the owner sets.
    static constexpr int kTravel = 205;

    CToolImageButton() = default;
    ~CToolImageButton() override = default;

    bool OnCreate() override;
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    void SetRange(int range) { m_range = range; }
    int GetRange() const { return m_range; }
    int GetPosition() const { return m_position; }
    bool IsDragging() const { return m_dragging != 0; }
    const RECT& GetKnobRect() const { return m_knobRect; }

private:
    // Knob position and rectangle follow the pen at x, within the travel.
    void FollowPen(int x);
    void TellParent(int event);

    int m_range = 0;
    int m_dragging = 0;
    int m_grabOffset = 0; // pen x minus knob left at the grab
    int m_position = 0;
    RECT m_knobRect{}; // in the slider's own frame; empty until OnCreate
};
