// What the device offers beyond the GDI calls, for tests and screenshots: saving pictures as PNG
// and making the next compatible bitmaps fail, so that the program's fallbacks can be exercised.
#pragma once

#include "platform/Types.h"

namespace platform {

// Saves the whole screen as an 8-bit RGB PNG file; false when the file cannot be written.
bool SaveScreenPng(const char* path);
// Saves a bitmap (compatible bitmap or DIB section, selected or not) as an 8-bit RGB PNG file.
bool SaveBitmapPng(HBITMAP bitmap, const char* path);

// The next count calls of CreateCompatibleBitmap fail with NULL (0 ends the failures).
void SetCompatibleBitmapFailures(int count);

} // namespace platform
