// CToolButton: a colour button of the tool panels, a rectangle filled with one colour and framed
// one pixel wide with another. Pressing it does not change its look; a click reaches the parent
// as OnCommand (button, 0).
#pragma once

#include "ui/Button.h"

class CToolButton : public CButton
{
public:
    CToolButton() = default;
    ~CToolButton() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetFrameColour(COLORREF colour) { m_frameColour = colour; }
    void SetFillColour(COLORREF colour) { m_fillColour = colour; }

    COLORREF m_frameColour = 0;
    COLORREF m_fillColour = 0;
};
