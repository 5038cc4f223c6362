// BMP pictures, read and written by hand.
//
// Reading takes the core (12-byte), information (40-byte) and the later 52, 56, 108 and 124-byte
// headers; 1, 2, 4 and 8 bits through a palette, 16 and 32 bits through the default or given
// bit masks (BI_RGB, BI_BITFIELDS, BI_ALPHABITFIELDS), and 24 bits; rows bottom-up or top-down.
// Alpha comes only from an alpha mask: the fourth byte of a plain 32-bit pixel is unused, so
// such pixels are opaque. Run-length compressed files and files whose pixel rows do not all
// fit in the data fail.
#pragma once

#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstddef>
#include <vector>

namespace platform {

// The "BM" signature followed by an information header size that BMP files use; "BM" alone is
// too weak a mark, as text may start so.
bool HasBmpSignature(const BYTE* data, std::size_t size);

bool ReadBmpSize(const BYTE* data, std::size_t size, int* width, int* height);

bool DecodeBmp(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report = nullptr);

// Appends a 24-bit BMP file: the 14-byte file header, the 40-byte information header with both
// resolutions set to pixelsPerMetre, and the rows bottom-up as blue, green, red bytes, each row
// filled with zero bytes to a multiple of 4. Alpha is dropped.
bool EncodeBmp24(const CPicture& picture, LONG pixelsPerMetre, std::vector<BYTE>* encoded);

} // namespace platform
