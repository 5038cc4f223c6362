// Pictures arrive from the network: every decoder, the format detection and the header reader
// take any bytes. A decoded picture must have the size the header gives, within the limits.
#include "imaging/BmpCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/ImageDecoder.h"
#include "imaging/ImageFormat.h"
#include "imaging/ImageLimits.h"
#include "imaging/JpegCodec.h"
#include "imaging/PngCodec.h"

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::ImageHeader header;
    const bool headerRead = platform::ReadImageHeader(data, size, &header);

    platform::CPicture picture;
    platform::ImageDecodeReport report;
    if (platform::DecodeImage(data, size, &picture, &report)) {
        Require(headerRead);
        Require(picture.GetWidth() == header.width && picture.GetHeight() == header.height);
        Require(platform::IsImageSizeAllowed(picture.GetWidth(), picture.GetHeight()));
    }

    // A thumbnail size taken from the last byte, so the decoder's scales all get their turn.
    const int side = size > 0 ? 1 + data[size - 1] % 64 : 8;
    platform::CPicture thumbnail;
    if (platform::DecodeImageThumbnail(data, size, side, side / 2 + 1, &thumbnail)) {
        Require(thumbnail.GetWidth() == side && thumbnail.GetHeight() == side / 2 + 1);
    }

    // Every decoder on its own, whatever the detection says.
    platform::CPicture other;
    platform::DecodeJpeg(data, size, &other);
    platform::DecodeJpegScaled(data, size, side, side, &other);
    platform::DecodePng(data, size, &other);
    platform::DecodeGif(data, size, &other);
    platform::DecodeBmp(data, size, &other);
    return 0;
}
