// Decoding a picture of any known format from memory, whole or as a thumbnail.
//
// Each decoder survives damaged and hostile data: it fails, or for a file that ends early keeps
// what its codec keeps (see the codec headers), and never allocates for a size outside the image
// limits. On failure the output picture is left as it was.
#pragma once

#include "imaging/ImageFormat.h"
#include "imaging/JpegCodec.h"
#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstddef>
#include <functional>

namespace platform {

bool DecodeImage(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report = nullptr,
                 ImageOrigin origin = ImageOrigin::Outside);

// A picture at least width x height when the file is that large, for a caller that brings it to
// that size: a JPEG is decoded scaled down by the decoder to the smallest of its quick scales that
// still covers the size; other formats, and a JPEG smaller than the size, are decoded whole.
bool DecodeImageCovering(const BYTE* data, std::size_t size, int width, int height, CPicture* picture,
                         ImageDecodeReport* report = nullptr, ImageOrigin origin = ImageOrigin::Outside);

// A picture of exactly width x height. A JPEG is decoded scaled down by the decoder to the
// smallest of its quick scales that still covers the size (DecodeImageCovering). A smooth resize
// then gives the exact size.
bool DecodeImageThumbnail(const BYTE* data, std::size_t size, int width, int height, CPicture* picture,
                          ImageDecodeReport* report = nullptr, ImageOrigin origin = ImageOrigin::Outside);

// The same for a JPEG whose bytes the reader gives as the decoder needs them.
bool DecodeJpegThumbnailFrom(const JpegByteReader& read, int width, int height, CPicture* picture,
                             ImageDecodeReport* report = nullptr);

// Runs a decoding until it succeeds or fails for good: again, from the start, each time it failed
// only because, made ahead, it gave its turn to a decoding to be shown (report.gaveWay,
// ImageDecodeScope.h); the next attempt then waits for its turn behind that one. The decoding is
// handed a fresh report for each attempt; the report holds the last one's.
bool DecodeTakingTurns(const std::function<bool(ImageDecodeReport* attempt)>& decode,
                       ImageDecodeReport* report);

} // namespace platform
