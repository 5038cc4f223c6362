// A photo's EXIF block comes with the photo, from anywhere: the search for the thumbnail it
// carries takes any bytes, and what it finds lies whole inside them, inside the block's segment,
// and begins as a JPEG does. The thumbnail found is decoded as the picker decodes it.
#include "imaging/ExifThumbnail.h"
#include "imaging/JpegCodec.h"

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<platform::SByteRange> found = platform::FindExifThumbnail(data, size);
    if (!found) {
        return 0;
    }
    // Past the start marker, an APP1 segment's head and "Exif\0\0", and a TIFF header.
    Require(found->offset >= 2 + 4 + 6 + 8);
    Require(found->offset <= size && found->size <= size - found->offset && found->size >= 2);
    Require(data[found->offset] == 0xFF && data[found->offset + 1] == 0xD8);
    platform::CPicture thumbnail;
    platform::DecodeJpegScaled(data + found->offset, found->size, 138, 103, &thumbnail);
    return 0;
}
