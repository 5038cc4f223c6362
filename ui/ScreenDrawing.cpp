/*
 * Paints plain backgrounds, separator lines and a translucent strip straight onto the given DC.
 * The callbacks take x and y as the control's top-left corner there and derive the rest from its
 * width and height. They ignore the clip argument, so cutting is left to the DC's own clipping.
 */
#include "ui/ScreenDrawing.h"

#include "ui/Control.h"
#include "ui/ControlDrawing.h"

#include "platform/Brush.h"
#include "platform/Pen.h"

void FillScreenBackground(CDC* dc, const RECT* rect)
{
    CBrush brush;
    brush.CreateSolidBrush(kScreenGrey);
    CPen pen;
    pen.CreatePen(PS_NULL, 0, kScreenGrey);
    const HBRUSH previousBrush = dc->SelectBrush(brush);
    const HPEN previousPen = dc->SelectPen(pen);
    dc->Rectangle(rect);
    // GDI does not delete a selected brush or pen, so both leave the DC before their destructors
    // run.
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
}

void DrawSeparatorLine(CDC* dc, int x, int y, int length)
{
    const POINT start{x, y};
    DrawLine(dc, start, x + length, y, kSeparatorColor, 1);
}

void DrawBottomSeparator(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    // A 40-pixel control at y 100 covers rows 100 to 139, so the line lands on row 140.
    DrawSeparatorLine(dc, x, y + control->GetHeight(), control->GetWidth());
}

void DrawBottomSeparatorLight(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const POINT start{x, y + control->GetHeight()};
    DrawLine(dc, start, x + control->GetWidth(), start.y, kLightSeparatorColor, 1);
}

void PaintViewerBackground(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    CBrush brush;
    brush.CreateSolidBrush(kViewerBackground);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kViewerBackground);
    const HBRUSH previousBrush = dc->SelectBrush(brush);
    const HPEN previousPen = dc->SelectPen(pen);
    const RECT rect{x, y, x + control->GetWidth(), y + control->GetHeight()};
    dc->Rectangle(&rect);
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
}

void PaintTranslucentStrip(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    constexpr BYTE kStripAlpha = 50;
    const RECT rect{x, y, x + control->GetWidth(), y + control->GetHeight()};
    // About 80 percent of what lies underneath stays (205 of 255); blending again over the result
    // darkens it further.
    BlendSolidRect(dc, rect, 0x000000, kStripAlpha);
}
