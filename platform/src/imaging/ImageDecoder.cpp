/*
 * Picks a codec by the data's first bytes and hands it the decoding. A thumbnail takes two steps:
 * a decode into a local picture, which for a JPEG may already be scaled down, then a resize that
 * is skipped when the size is already right. A separate loop repeats decodings that gave up their
 * turn.
 */
#include "imaging/ImageDecoder.h"

#include "imaging/BmpCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/ImageLimits.h"
#include "imaging/JpegCodec.h"
#include "imaging/PixelOps.h"
#include "imaging/PngCodec.h"

namespace platform {

bool DecodeImage(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report,
                 ImageOrigin origin)
{
    switch (DetectImageFormat(data, size)) {
    case ImageFormat::Jpeg:
        return DecodeJpeg(data, size, picture, report);
    case ImageFormat::Png:
        return DecodePng(data, size, picture, report, origin);
    case ImageFormat::Gif:
        return DecodeGif(data, size, picture, report);
    case ImageFormat::Bmp:
        return DecodeBmp(data, size, picture, report);
    case ImageFormat::Unknown:
        break;
    }
    return false;
}

bool DecodeImageCovering(const BYTE* data, std::size_t size, int width, int height, CPicture* picture,
                         ImageDecodeReport* report, ImageOrigin origin)
{
    // The asked size is checked before the data is looked at, for formats that ignore it too.
    if (!IsImageSizeAllowed(width, height)) {
        return false;
    }
    return DetectImageFormat(data, size) == ImageFormat::Jpeg
               ? DecodeJpegScaled(data, size, width, height, picture, report)
               : DecodeImage(data, size, picture, report, origin);
}

namespace {

// The decoded picture brought to exactly width x height.
bool FitDecoded(CPicture decoded, int width, int height, CPicture* picture)
{
    if (decoded.GetWidth() == width && decoded.GetHeight() == height) {
        *picture = std::move(decoded);
        return true;
    }
    return ResizeSmooth(decoded, width, height, picture);
}

} // namespace

bool DecodeImageThumbnail(const BYTE* data, std::size_t size, int width, int height, CPicture* picture,
                          ImageDecodeReport* report, ImageOrigin origin)
{
    CPicture decoded;
    if (!DecodeImageCovering(data, size, width, height, &decoded, report, origin)) {
        return false;
    }
    // A 1000 x 600 JPEG asked for at 200 x 150 arrives here as 250 x 150, since 1/8 would give
    // only 125 x 75, and is then resized.
    return FitDecoded(std::move(decoded), width, height, picture);
}

bool DecodeJpegThumbnailFrom(const JpegByteReader& read, int width, int height, CPicture* picture,
                             ImageDecodeReport* report)
{
    CPicture decoded;
    // The size check must come first: DecodeJpegScaledFrom takes 0 x 0 as a request for the whole
    // picture.
    if (!IsImageSizeAllowed(width, height) || !DecodeJpegScaledFrom(read, width, height, &decoded, report)) {
        return false;
    }
    return FitDecoded(std::move(decoded), width, height, picture);
}

bool DecodeTakingTurns(const std::function<bool(ImageDecodeReport* attempt)>& decode,
                       ImageDecodeReport* report)
{
    // The number of attempts has no limit. The report must not be null, and it is cleared each
    // time because a gaveWay left from an earlier attempt would make a lasting failure repeat for
    // ever.
    for (;;) {
        *report = ImageDecodeReport();
        if (decode(report)) {
            return true;
        }
        if (!report->gaveWay) {
            return false;
        }
    }
}

} // namespace platform
