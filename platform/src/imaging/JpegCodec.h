// JPEG pictures through libjpeg-turbo: decoding (whole or scaled down by the decoder) and
// encoding.
//
// Greyscale, YCbCr and RGB files decode to opaque pixels; CMYK and YCCK files are converted
// with the inverted-ink convention when the file carries an Adobe marker (as Adobe's programs
// write them) and the plain one otherwise. The EXIF orientation tag is not applied: pixels come
// out as stored. A file that ends in the middle of the picture decodes with the rows that
// arrived (of a progressive file, the scans that arrived); the decoder fills the rest and the
// report says the picture is incomplete. When not even the first row of blocks of the first
// scan arrived, decoding fails.
//
// A progressive (or otherwise multi-scan) file is decoded once, at the scale asked: its decoding
// holds the coefficients of the whole picture until the last scan is in (128 bytes a block of
// 8 x 8 samples of each component, 32 MB for a 3800 x 2800 photo with its colour halved both
// ways), in memory mapped for the decoding alone and given back as soon as it ends, on whatever
// thread it ran. It takes the turn of such decodings first (CoefficientBudget.h), so that all of
// them together hold one such buffer at a time.
//
// Each decoding has the urgency and the withdrawal of its thread's decode scope
// (platform/ImageDecodeScope.h): a withdrawn one stops at its next row or scan and fails; one made
// ahead that is asked to give its turn away stops there too and fails with the report's gaveWay
// set, to be run again (DecodeTakingTurns, ImageDecoder.h).
#pragma once

#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// The quality the encoder uses when its caller sets none.
inline constexpr int kDefaultJpegQuality = 85;

bool ReadJpegSize(const BYTE* data, std::size_t size, int* width, int* height);

// Where a decoder reads a JPEG that is not in memory (a file): each call fills the buffer with up
// to size bytes of what follows and answers how many it gave, 0 at the end or on a failure. The
// decoder keeps one buffer of kJpegReadBlock bytes, so a picture is decoded without its file ever
// being held whole.
using JpegByteReader = std::function<std::size_t(BYTE* buffer, std::size_t size)>;
inline constexpr std::size_t kJpegReadBlock = 64 * 1024;

bool ReadJpegSizeFrom(const JpegByteReader& read, int* width, int* height);

bool DecodeJpeg(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report = nullptr);

// Decodes at the smallest of the decoder's quick scales (1/8, 2/8, 4/8, 8/8) whose result is at
// least minWidth x minHeight, so a thumbnail of a large photo never decodes the whole photo.
// When even 8/8 is smaller than asked, the picture is decoded whole.
bool DecodeJpegScaled(const BYTE* data, std::size_t size, int minWidth, int minHeight, CPicture* picture,
                      ImageDecodeReport* report = nullptr);
// The same from bytes the reader gives from their start; minWidth 0 decodes the picture whole.
bool DecodeJpegScaledFrom(const JpegByteReader& read, int minWidth, int minHeight, CPicture* picture,
                          ImageDecodeReport* report = nullptr);

// Rows of 32-bit pixels (blue, green, red, alpha bytes) that a picture is decoded into.
struct CJpegRows
{
    BYTE* first = nullptr;  // not owned: the top row
    std::size_t stride = 0; // bytes from one row to the next, at least width x 4
    int width = 0;
    int height = 0;
};

// Takes the rows of a strip as they are decoded: the strip's first row in the picture and its
// number of rows. False stops decoding.
using JpegStripSink = std::function<bool(int firstRow, int rowCount)>;

// Decodes a greyscale, YCbCr or RGB file of width x height whole, at its size, a strip at a time:
// up to strip.height rows are written into the strip's rows (every pixel opaque, the pixels
// DecodeJpeg gives) and handed to the sink before the next are read, so a large picture needs no
// buffer of its size. False, with nothing handed on, for a file of another size or of CMYK inks,
// or one DecodeJpeg refuses; false too when decoding stops later, after the strips handed on.
bool DecodeJpegInStrips(const BYTE* data, std::size_t size, int width, int height, const CJpegRows& strip,
                        const JpegStripSink& sink);

// Encodes the colour channels (alpha is dropped) at quality 1 to 100; values outside are
// clamped. Appends nothing and returns false when encoding fails.
bool EncodeJpeg(const CPicture& picture, int quality, std::vector<BYTE>* encoded);

} // namespace platform
