// Small drawing functions of the controls: solid fills, one-pixel frames, lines and the popup
// background. Each makes its GDI object, uses it and deletes it.
#pragma once

#include "platform/Dc.h"
#include "platform/Types.h"

inline constexpr int kImagePopupBackground = 210;

void FillSolidRectHdc(HDC dc, const RECT* rect, COLORREF color);
void FillSolidRect(CDC* dc, const RECT* rect, COLORREF color);
// A one-pixel frame as four fills (top, right, bottom, left edge); 0 as soon as one fails, else
// the last fill's result.
// The colour blended over the rectangle at the constant alpha (0 to 255) through a memory bitmap
// (compatible with dc, or a 24-bit DIB section); nothing for an empty rectangle.
void BlendSolidRect(CDC* dc, const RECT& rect, COLORREF color, BYTE alpha);
int FrameRectWithBrush(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRectSolid(CDC* dc, const RECT* rect, COLORREF color);
// The rectangle's outline drawn with a pen of that width and colour, not filled (the pressed
// frame of picture cells and image buttons).
void DrawHollowFrame(CDC* dc, const RECT& rect, int width, COLORREF color);
// A solid line of the width and colour from start to (endX, endY) (the end point not drawn for
// one-pixel lines); the previous pen is selected back.
void DrawLine(CDC* dc, POINT start, int endX, int endY, COLORREF color, int width);
// The popup background (image 210 of the image resource store, undecoded) at x 0 and the
// rectangle's top.
void DrawPopupBackground(CDC* dc, const RECT* rect);
