// Lines, rectangles, ellipses and single pixels, drawn with the device context's pen and brush.
//
// Lines: one-pixel pens (width 0 or 1) step from pixel to pixel and stop before the last point,
// so LineTo and Polyline do not draw their end point. Wider pens cover every pixel whose centre
// lies within half the width of the segment, end point included: lines centred on their path
// with round ends, as the platform's geometric pens draw them.
//
// Rectangle (left, top, right, bottom) covers left..right-1 and top..bottom-1. The pen's outline
// runs along that border, centred on it for wider pens; the brush fills what lies inside the
// outline. With the null pen the brush fills the whole rectangle (the platform's GDI shrinks the
// fill by one pixel on the right and bottom; the program fills whole backgrounds this way, so the
// fill covers exactly the rectangle here). With the null brush only the outline is drawn.
// Ellipse follows the same rules for the ellipse inscribed in the rectangle.
#pragma once

#include "platform/Types.h"

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Fills the rectangle with the brush; the null brush draws nothing.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

// SetPixel returns the colour set, GetPixel the colour at the point; both answer CLR_INVALID
// outside the device context's drawable area.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
