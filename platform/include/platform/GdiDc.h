// Device contexts: the display, memory device contexts, and the coordinate origins.
//
// Coordinates are in pixels (the one mapping mode, MM_TEXT). A logical point (x, y) lands on the
// device at (x - window origin x + viewport origin x, y - window origin y + viewport origin y);
// every drawing call honours both origins. Rectangles include their left and top edges and
// exclude their right and bottom edges.
#pragma once

#include "platform/Types.h"

// A device context on the whole screen; driver must be L"DISPLAY" (the other arguments are not
// used).
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData);
// A memory device context holding a 1 x 1 stock bitmap; hdc (or NULL for the screen) only names
// the device it is compatible with.
HDC CreateCompatibleDC(HDC hdc);
// Deletes a device context made by CreateDCW or CreateCompatibleDC; its selected objects are
// released (and may then be deleted).
BOOL DeleteDC(HDC hdc);

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin);
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin);
