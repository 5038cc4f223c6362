// Reading a packed bitmap (BITMAPINFOHEADER, colour table, bits in one block), as pattern brushes
// receive it.
#pragma once

#include "gdi/Surface.h"

#include <memory>

namespace platform {

// The picture of a packed bitmap of 1, 4, 8, 24 or 32 bits per pixel (BI_RGB, colour table of
// RGBQUADs), as a 32-bit surface; null for another format or an unusable header. The block is
// the caller's and must be as large as its header says.
std::shared_ptr<CSurface> ReadPackedDib(const void* packed);

} // namespace platform
