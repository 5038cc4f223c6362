// DIB sections for the imaging code's own pictures.
#pragma once

#include "platform/GdiBitmap.h"

namespace platform {

// A DIB section of 24 or 32 bits per pixel (BI_RGB) for the device context (NULL for the screen);
// a positive height stores the rows bottom-up, a negative one top-down. *bits receives the rows.
HBITMAP CreateRgbDibSection(HDC hdc, int width, int height, WORD bitsPerPixel, void** bits);

} // namespace platform
