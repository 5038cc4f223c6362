// Repainting windows: update areas, WM_PAINT and window device contexts.
//
// InvalidateRect adds a rectangle (cut to the client area) to the window's update area; several
// calls merge into the rectangle that bounds them, and one WM_PAINT is made for it once the
// thread's queue is empty. BeginPaint hands a device context on the screen whose origin is the
// client area's top-left corner and whose clip is the update area (inside the window and all its
// parents); it empties the update area. InvalidateRect may be called from any thread.
#pragma once

#include "platform/Types.h"

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// A null window invalidates every top-level window; a null rectangle the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// The update area in client coordinates; returns whether it is not empty.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Sends WM_PAINT at once when the window has something to repaint.
BOOL UpdateWindow(HWND window);

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// A device context on the window's client area (the whole screen for a null window), usable
// from any thread until ReleaseDC.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
