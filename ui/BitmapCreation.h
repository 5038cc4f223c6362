// Making the bitmaps that off-screen drawing and scaled pictures use.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Types.h"

// Deletes the holder's bitmap and stores a new 24-bit bottom-up DIB section of width x height for
// the device context in it. Returns the bitmap, NULL when it cannot be made.
HBITMAP CreateDibSection24(CBitmap& holder, HDC dc, int width, int height);

// Deletes the holder's bitmap and stores a new 32-bit top-down DIB section of width x height in
// it; its pixels (0x00RRGGBB, row by row from the top) at *pixels. Returns the bitmap, NULL (and
// *pixels null) when it cannot be made.
HBITMAP CreateTopDownDib32(CBitmap& holder, int width, int height, DWORD** pixels);

// Stores a bitmap compatible with the device context in the holder (deleting the holder's old
// one); when none can be made, a 24-bit DIB section as CreateDibSection24 makes, and a debug line
// says so. Returns the bitmap, NULL when neither can be made.
HBITMAP CreateCompatibleBitmapOrDib(CBitmap& holder, HDC dc, int width, int height);
