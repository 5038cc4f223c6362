// Clipping and saved device-context states. A device context has at most one clip rectangle
// (there are no region objects here): drawing calls land only inside it, as well as inside the
// surface. IntersectClipRect narrows it to a rectangle in logical coordinates, converted with the
// origins at the time of the call, so a later origin change leaves the clip where it was on the
// surface. SaveDC and RestoreDC keep and bring back the origins, the clip, the colours, the
// background mode and the current position; the selected objects are not part of that state.
#pragma once

#include "platform/Types.h"

#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2

// The new clip: NULLREGION when it is empty, SIMPLEREGION otherwise; ERROR for a bad handle.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
// The drawable part in logical coordinates (the clip within the surface); the same results.
int GetClipBox(HDC hdc, LPRECT rect);
// Removes the clip when region is NULL (the only region there is here); SIMPLEREGION, or ERROR
// for a bad handle or another region.
int SelectClipRgn(HDC hdc, HRGN region);

// Pushes the state and returns its depth (1 for the first), 0 for a bad handle.
int SaveDC(HDC hdc);
// Brings back the state saved at that depth (negative: counted back from the last) and drops it
// and every later one.
BOOL RestoreDC(HDC hdc, int savedDepth);
