// The mobile shell's bitmap loader.
#pragma once

#include "platform/Types.h"

// Loads a ".bmp" file (any bit depth the device reads) into a new 24-bit bottom-up DIB section
// that the caller deletes. NULL when the file cannot be read (the file system's error) or holds no
// BMP picture (ERROR_BAD_FORMAT).
HBITMAP SHLoadDIBitmap(LPCWSTR fileName);
