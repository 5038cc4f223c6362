// The device's screen and the calls the window system makes to draw on it.
//
// The screen is one 480 x 800 32-bit surface owned by the platform; displays show it and tests
// read it. A window's device context is a device context on the screen whose (0, 0) is the
// window's client origin and which draws only inside the given clip rectangle, both in screen
// pixels. The window system makes it for GetDC / BeginPaint and releases it for ReleaseDC /
// EndPaint.
#pragma once

#include "gdi/Surface.h"
#include "platform/Types.h"

#include <memory>
#include <string>

namespace platform {

const std::shared_ptr<CSurface>& GetScreenSurface();

HDC CreateWindowSurfaceDC(POINT origin, RECT clip);
// Deletes a device context made by CreateWindowSurfaceDC; false for any other handle.
bool ReleaseWindowSurfaceDC(HDC hdc);

// Saves a surface as an 8-bit RGB PNG file (the surface is locked while it is read).
bool SaveSurfacePng(const CSurface& surface, const std::string& path);

} // namespace platform
