// GDI objects: pens, brushes, fonts and bitmaps, their selection into device contexts and their
// deletion.
//
// Objects may be created, drawn and deleted on any thread; the handle table is locked. A device
// context is used by one thread at a time. A new device context holds the white brush, the black
// pen and the system font.
//
// DeleteObject of a stock object succeeds and does nothing. DeleteObject of an object that is
// selected into a device context fails (FALSE) and leaves the object alive; select the previous
// object back first. A bitmap is selected into one memory device context at a time.
#pragma once

#include "platform/GdiTypes.h"

HGDIOBJ GetStockObject(int object);

// PS_SOLID of any width (0 and 1 draw one-pixel lines; wider lines are centred on their path with
// round ends) or PS_NULL. Other styles fail with NULL.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);

HBRUSH CreateSolidBrush(COLORREF color);
// BS_SOLID, BS_NULL (the stock null brush) or BS_DIBPATTERNPT (lbHatch points at a packed bitmap,
// lbColor's low word the colour-table usage).
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// A brush that tiles a packed bitmap (BITMAPINFOHEADER, colour table, bits) of 1, 4, 8, 24 or 32
// bits per pixel, BI_RGB, anchored at the device context's origin. Only DIB_RGB_COLORS is taken.
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);

// Returns the previously selected object of the same kind, or NULL on failure.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// Fills a LOGPEN, LOGBRUSH, LOGFONTW or BITMAP; returns the bytes written, or the size needed
// when buffer is NULL, or 0 on failure.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
DWORD GetObjectType(HGDIOBJ object);
