// The small drawing operations of screens: the grey screen background and the separator lines
// that rows draw under themselves (installed as post-paint callbacks).
#pragma once

#include "ui/Palette.h"

#include "platform/Dc.h"
#include "platform/Types.h"

class CControl;

// Fills the rectangle with the screen grey (a null pen and a solid brush; both deleted after).
void FillScreenBackground(CDC* dc, const RECT* rect);
// A one-pixel line in the separator colour from (x, y) to (x + length, y).
void DrawSeparatorLine(CDC* dc, int x, int y, int length);
// Paint callbacks: the separator line on the pixel row just below the control, as wide as it.
void DrawBottomSeparator(CControl* control, CDC* dc, const RECT* clip, int x, int y);
void DrawBottomSeparatorLight(CControl* control, CDC* dc, const RECT* clip, int x, int y);
// Paint callbacks of the whole-screen photo views: the dark background over the control's
// rectangle, and a translucent strip (black at alpha 50 of 255) under a bar's buttons.
void PaintViewerBackground(CControl* control, CDC* dc, const RECT* clip, int x, int y);
void PaintTranslucentStrip(CControl* control, CDC* dc, const RECT* clip, int x, int y);
