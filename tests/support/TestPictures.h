// Pictures for the image tests: known patterns encoded in memory, and the shapes the tests draw
// them into.
#pragma once

#include "imaging/BmpCodec.h"
#include "imaging/JpegCodec.h"
#include "imaging/Picture.h"
#include "imaging/PngCodec.h"

#include "platform/Types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace testpictures {

using Bytes = std::vector<BYTE>;

inline constexpr std::uint32_t kRed = platform::MakeArgb(0xFF, 0xFF, 0, 0);
inline constexpr std::uint32_t kGreen = platform::MakeArgb(0xFF, 0, 0xFF, 0);
inline constexpr std::uint32_t kBlue = platform::MakeArgb(0xFF, 0, 0, 0xFF);
// Alpha is zero but the colour channels are not, so a result that ignores alpha shows 0x123456
// instead of passing for black.
inline constexpr std::uint32_t kClear = platform::MakeArgb(0, 0x12, 0x34, 0x56);

// Calls pixelAt once for each pixel, row by row with x running fastest.
inline platform::CPicture MakePicture(int width, int height,
                                      const std::function<std::uint32_t(int x, int y)>& pixelAt)
{
    platform::CPicture picture;
    EXPECT_TRUE(picture.Create(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, pixelAt(x, y));
        }
    }
    return picture;
}

inline platform::CPicture MakeSolid(int width, int height, std::uint32_t pixel)
{
    return MakePicture(width, height, [pixel](int, int) { return pixel; });
}

// Keeps the alpha channel, so kClear can be told from an opaque pixel after decoding.
inline Bytes PngOf(const platform::CPicture& picture)
{
    Bytes bytes;
    EXPECT_TRUE(platform::EncodePng(picture, platform::PngChannels::Rgba, &bytes));
    return bytes;
}

// JPEG is lossy: compare decoded colours through IsNear, not for equality.
inline Bytes JpegOf(const platform::CPicture& picture)
{
    Bytes bytes;
    EXPECT_TRUE(platform::EncodeJpeg(picture, 95, &bytes));
    return bytes;
}

inline Bytes BmpOf(const platform::CPicture& picture)
{
    Bytes bytes;
    EXPECT_TRUE(platform::EncodeBmp24(picture, 0, &bytes));
    return bytes;
}

// COLORREF holds red in its lowest byte, the reverse of the ARGB order, and has no alpha: kRed,
// 0xFFFF0000, becomes 0x000000FF.
inline COLORREF ColorOf(std::uint32_t pixel)
{
    return RGB(platform::ArgbRed(pixel), platform::ArgbGreen(pixel), platform::ArgbBlue(pixel));
}

// Each channel is judged by itself and the tolerance is inclusive: with 3, channels 250 and 253
// match, 250 and 254 do not.
inline bool IsNear(COLORREF expected, COLORREF actual, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        // The casts come before the subtraction because COLORREF is unsigned and a negative
        // difference would wrap.
        const int difference =
            static_cast<int>((expected >> shift) & 0xFF) - static_cast<int>((actual >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace testpictures
