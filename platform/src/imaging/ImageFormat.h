// Telling the picture formats apart by their first bytes, and reading a picture's size from its
// header without decoding the pixels.
#pragma once

#include "platform/Types.h"

#include <cstddef>

namespace platform {

enum class ImageFormat
{
    Unknown,
    Jpeg,
    Png,
    Gif,
    Bmp,
};

struct ImageHeader
{
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
};

// What a decoder did, for callers that care how a picture came about.
struct ImageDecodeReport
{
    // The size the decoder produced before any final resize; a JPEG thumbnail is decoded
    // smaller than the file's size by the decoder itself.
    int decodedWidth = 0;
    int decodedHeight = 0;
    // False when the data ended early and the decoder kept the rows that had arrived.
    bool complete = true;
    // Set when a decoding made ahead failed only because it gave its turn to one to be shown
    // (ImageDecodeScope.h): decoding it again waits for its turn and then succeeds.
    bool gaveWay = false;
};

// Where encoded bytes come from. Pictures from outside (the service, files, the camera) are read
// with every check their format has. The program's own resource pictures, written by its build,
// skip what only guards against damage their container already rules out: a PNG's zlib stream
// checksum over the inflated rows (the chunk checksums over the compressed bytes are still
// checked).
enum class ImageOrigin
{
    Outside,
    OwnResource,
};

ImageFormat DetectImageFormat(const BYTE* data, std::size_t size);

// The format and the size the decoders would give the picture. False for an unknown format, a
// damaged header, or a size outside the image limits.
bool ReadImageHeader(const BYTE* data, std::size_t size, ImageHeader* header);

} // namespace platform
