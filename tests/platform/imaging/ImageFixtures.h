// Test pictures made in the test: known patterns encoded with the codec libraries themselves, so
// that the decoders are checked against files they did not write.
#pragma once

#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstdio>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fixtures {

using Bytes = std::vector<BYTE>;

platform::CPicture MakePicture(int width, int height,
                               const std::function<std::uint32_t(int x, int y)>& pixelAt);

// The picture's pixels, row by row, for whole-picture comparisons.
using Pixels = std::vector<std::vector<std::uint32_t>>;
Pixels PixelsOf(const platform::CPicture& picture);

// Samples are interleaved, components per pixel, rows top-down.
struct JpegSource
{
    int width = 0;
    int height = 0;
    int components = 3;
    J_COLOR_SPACE colorSpace = JCS_RGB;
    std::vector<BYTE> samples;
    int quality = 95;
    bool progressive = false;
};
Bytes WriteJpeg(const JpegSource& source);

// A picture with detail in every block: a colour slope across and down with a checker of 8-pixel
// squares over it, so that a scale reads more than the blocks' averages, and a progressive file of
// it spreads its bytes over every scan.
JpegSource DetailedJpegSource(int width, int height);

// A reader over bytes that gives at most `chunk` bytes a call (as a file read in blocks does),
// counting its calls, what it gave and the largest block it was asked to fill. After each call
// that gave bytes it calls afterBlock, when set, on the decoding's thread.
struct SChunkReader
{
    const Bytes* bytes;
    std::size_t chunk;
    std::function<void(const SChunkReader& reader)> afterBlock{};
    std::size_t at = 0;
    int calls = 0;
    std::size_t largestAsk = 0;

    std::function<std::size_t(BYTE* buffer, std::size_t size)> AsReader();
};

// An RGB JPEG of the picture's colour channels.
Bytes WriteJpeg(const platform::CPicture& picture, int quality = 95);

// Rows are packed as PNG stores them (bit depth and channels of the colour type), top-down.
struct PngSource
{
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colorType = PNG_COLOR_TYPE_RGB;
    bool interlaced = false;
    std::vector<std::vector<BYTE>> rows;
    std::vector<png_color> palette;
    std::vector<BYTE> paletteAlpha;               // tRNS of a palette picture
    std::optional<png_color_16> transparentColor; // tRNS of a grey or RGB picture
    int compressionLevel = -1;                    // zlib's level; 0 stores the rows as they are
};
Bytes WritePng(const PngSource& source);

// Offset of the first chunk of the given type, or the size of the bytes when there is none.
std::size_t FindPngChunk(const Bytes& bytes, const char* type);

// Changes one byte of the data of the chunk at chunkOffset and writes the chunk's CRC again, so
// that only the content is wrong.
Bytes ChangePngChunkData(Bytes bytes, std::size_t chunkOffset, std::size_t index, BYTE value);

// One frame of colour indices, rows top-down; the writer interlaces them when asked.
struct GifSource
{
    int screenWidth = 0;
    int screenHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::vector<GifColorType> colors; // padded with black to a power of two
    int transparentIndex = NO_TRANSPARENT_COLOR;
    std::vector<BYTE> indices;
};
Bytes WriteGif(const GifSource& source);

} // namespace fixtures
