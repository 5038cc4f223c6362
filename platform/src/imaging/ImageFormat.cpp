/*
 * Names a picture's format by comparing its first bytes with each format's signature, then lets
 * that format's codec read the size. Both steps work on the caller's bytes in memory and decode no
 * pixels. The codec's size reader has the last word: a matching signature alone does not make a
 * header known.
 */
#include "imaging/ImageFormat.h"

#include "imaging/BmpCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/JpegCodec.h"
#include "imaging/PngCodec.h"

#include <cstring>

namespace platform {

namespace {

bool StartsWith(const BYTE* data, std::size_t size, const void* prefix, std::size_t length)
{
    // The length is compared first, so that memcmp does not read past data shorter than the
    // prefix.
    return size >= length && std::memcmp(data, prefix, length) == 0;
}

} // namespace

ImageFormat DetectImageFormat(const BYTE* data, std::size_t size)
{
    // Three bytes are enough to recognise a JPEG; IsJpegFile in ImagingFactory.cpp relies on this,
    // reading just three from the file.
    static constexpr BYTE kJpegMark[] = {0xFF, 0xD8, 0xFF};
    static constexpr BYTE kPngMark[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data == nullptr) {
        return ImageFormat::Unknown;
    }
    if (StartsWith(data, size, kJpegMark, sizeof kJpegMark)) {
        return ImageFormat::Jpeg;
    }
    if (StartsWith(data, size, kPngMark, sizeof kPngMark)) {
        return ImageFormat::Png;
    }
    // The length 6 leaves out the literal's terminating zero, which is not in the data.
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6)) {
        return ImageFormat::Gif;
    }
    if (HasBmpSignature(data, size)) {
        return ImageFormat::Bmp;
    }
    return ImageFormat::Unknown;
}

bool ReadImageHeader(const BYTE* data, std::size_t size, ImageHeader* header)
{
    // Filled locally and copied out only on success, so a failure leaves the caller's header
    // unchanged, its format included.
    ImageHeader read;
    read.format = DetectImageFormat(data, size);
    bool known = false;
    switch (read.format) {
    case ImageFormat::Jpeg:
        known = ReadJpegSize(data, size, &read.width, &read.height);
        break;
    case ImageFormat::Png:
        known = ReadPngSize(data, size, &read.width, &read.height);
        break;
    case ImageFormat::Gif:
        known = ReadGifSize(data, size, &read.width, &read.height);
        break;
    case ImageFormat::Bmp:
        known = ReadBmpSize(data, size, &read.width, &read.height);
        break;
    case ImageFormat::Unknown:
        break;
    }
    if (known) {
        *header = read;
    }
    return known;
}

} // namespace platform
