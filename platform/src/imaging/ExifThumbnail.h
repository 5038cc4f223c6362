// The small picture a camera's photo carries beside its own: a JPEG in the photo's EXIF block (an
// APP1 segment beginning "Exif\0\0" among the segments before the picture), named by the second
// image file directory of the block's TIFF structure (IFD1: JPEGInterchangeFormat, its offset,
// and JPEGInterchangeFormatLength, its size).
//
// The bytes are outside input: every offset and count is checked against the block before it is
// followed, each directory is read once (no chain is walked further than IFD0 to IFD1), and a
// thumbnail is found only when it lies whole inside the EXIF block and begins as a JPEG does.
// Anything else (no block, another byte order mark, a directory or a thumbnail that reaches past the
// block, a thumbnail stored as TIFF strips) finds none.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <optional>

namespace platform {

struct SByteRange
{
    std::size_t offset = 0;
    std::size_t size = 0;
};

// How much of a JPEG file's start holds its EXIF block where cameras write it: the start marker,
// at most an APP0 segment (JFIF's, 18 bytes, or any other up to the largest) and the largest APP1
// segment.
inline constexpr std::size_t kExifSearchBytes = 2 + 2 * (2 + 65535);

// The range within data (a JPEG file's first bytes, as many as the caller read) of the thumbnail
// of the file's EXIF block; none when there is none or the block is damaged.
std::optional<SByteRange> FindExifThumbnail(const BYTE* data, std::size_t size);

} // namespace platform
