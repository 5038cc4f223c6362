// PNG pictures through libpng: decoding every colour type and bit depth to 8-bit BGRA
// (palettes and greys expanded, tRNS made into alpha, 16-bit channels scaled to 8), and encoding,
// for screenshots.
//
// A damaged or truncated file fails as a whole: libpng reports the error and no rows are kept.
#pragma once

#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstddef>
#include <vector>

namespace platform {

enum class PngChannels
{
    Rgb,  // alpha dropped, as for a screen whose pixels carry no alpha
    Rgba, // alpha kept
};

// The size from the IHDR chunk that every PNG starts with.
bool ReadPngSize(const BYTE* data, std::size_t size, int* width, int* height);

// A picture whose inflated rows do not match the zlib stream's checksum fails unless it is one of
// the program's own resource pictures.
bool DecodePng(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report = nullptr,
               ImageOrigin origin = ImageOrigin::Outside);

// Appends the encoded picture; appends nothing and returns false when encoding fails.
bool EncodePng(const CPicture& picture, PngChannels channels, std::vector<BYTE>* encoded);

} // namespace platform
