/*
 * Draws the fill first and the frame over it, ignoring the clip rectangle.
 */
#include "ui/compose/ToolButton.h"

#include "ui/ControlDrawing.h"

void CToolButton::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    FillSolidRect(dc, &area, m_fillColour);
    FrameRectSolid(dc, &area, m_frameColour);
}
