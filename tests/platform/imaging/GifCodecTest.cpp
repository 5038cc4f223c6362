/*
 * Builds small GIF files in memory from known colour indices, decodes them and compares pixels
 * with the colours those indices stand for. Frame gives a source that a test then alters
 * (interlacing, transparency, screen, offset) before fixtures::WriteGif encodes it; the source
 * stays at hand as the reference, looked up by the same row-major position as the decoded picture.
 * Besides whole files the tests use one cut in half, which must still give its first rows, and
 * files damaged at fixed offsets, which must be refused without touching the caller's picture.
 */
#include "imaging/GifCodec.h"

#include "imaging/ImageDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using fixtures::GifSource;
using platform::CPicture;
using platform::MakeArgb;

// Four entries fill a 2-bit table exactly, so the writer adds no padding and the table takes 4 * 3
// = 12 bytes. The offsets in the damage test and the % 4 of the index patterns rely on that count.
const std::vector<GifColorType> kColors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 200, 10}};

// The opaque pixel for an index, which must be below 4, as it is not checked against kColors.
std::uint32_t Expected(BYTE index)
{
    return MakeArgb(255, kColors[index].Red, kColors[index].Green, kColors[index].Blue);
}

// A frame filling a screen of its own size, each pixel's index from a simple rule.
GifSource Frame(int width, int height)
{
    GifSource source;
    source.screenWidth = width;
    source.screenHeight = height;
    source.width = width;
    source.height = height;
    source.colors = kColors;
    // The factor 2 shifts a row against its neighbour, so that two swapped rows show: row 0 starts
    // 0 1 2 3 and row 1 starts 2 3 0 1.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            source.indices.push_back(static_cast<BYTE>((x + 2 * y) % 4));
        }
    }
    return source;
}

TEST(GifCodec, DecodesTheFirstFrameWithItsTransparentIndex)
{
    for (bool interlaced : {false, true}) {
        // Eleven rows take every interlace pass.
        GifSource source = Frame(5, 11);
        // The indices stay top-down in both runs. WriteGif alone reorders the rows, so one
        // comparison loop serves both.
        source.interlaced = interlaced;
        source.transparentIndex = 2;
        const Bytes bytes = fixtures::WriteGif(source);
        CPicture picture;
        platform::ImageDecodeReport report;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &picture, &report)) << interlaced;
        EXPECT_TRUE(report.complete);
        ASSERT_EQ(5, picture.GetWidth());
        ASSERT_EQ(11, picture.GetHeight());
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 5; ++x) {
                const BYTE index = source.indices[static_cast<std::size_t>(y * 5 + x)];
                // A transparent pixel must come out as 0 in all four channels, not as kColors[2]
                // with alpha 0.
                const std::uint32_t expected = index == 2 ? 0u : Expected(index);
                ASSERT_EQ(expected, picture.GetPixel(x, y))
                    << "interlaced " << interlaced << " at " << x << "," << y;
            }
        }
    }
}

TEST(GifCodec, PlacesTheFrameOnItsScreen)
{
    struct Case
    {
        std::string name;
        int screenWidth, screenHeight, left, top;
        int width, height; // of the picture
    };
    // The picture is the screen, grown where needed to hold the 3x3 frame. At (2, 2) on a 3x3
    // screen that is 2 + 3 = 5 a side; at (1, 0) on an empty screen it is 1 + 3 = 4 by 0 + 3 = 3.
    const Case cases[] = {
        {"inside a larger screen", 6, 5, 2, 1, 6, 5},
        {"reaching past the screen", 3, 3, 2, 2, 5, 5},
        {"screen of size 0", 0, 0, 1, 0, 4, 3},
    };
    for (const auto& item : cases) {
        GifSource source = Frame(3, 3);
        source.screenWidth = item.screenWidth;
        source.screenHeight = item.screenHeight;
        source.left = item.left;
        source.top = item.top;
        const Bytes bytes = fixtures::WriteGif(source);

        CPicture picture;
        ASSERT_TRUE(platform::DecodeGif(bytes.data(), bytes.size(), &picture)) << item.name;
        ASSERT_EQ(item.width, picture.GetWidth()) << item.name;
        ASSERT_EQ(item.height, picture.GetHeight()) << item.name;
        // The size read from the header must agree with the decoded one, so it has to take the
        // frame's offset into account too.
        platform::ImageHeader header;
        ASSERT_TRUE(platform::ReadImageHeader(bytes.data(), bytes.size(), &header)) << item.name;
        EXPECT_EQ(platform::ImageFormat::Gif, header.format);
        EXPECT_EQ(item.width, header.width) << item.name;
        EXPECT_EQ(item.height, header.height) << item.name;

        for (int y = 0; y < item.height; ++y) {
            for (int x = 0; x < item.width; ++x) {
                const int frameX = x - item.left;
                const int frameY = y - item.top;
                // Screen pixels outside the frame are expected to be 0. In the first case (1, 1)
                // gives frameX = -1 and is empty, while (2, 1) is the frame's own corner, index 0.
                const bool inFrame = frameX >= 0 && frameX < 3 && frameY >= 0 && frameY < 3;
                const std::uint32_t expected =
                    inFrame ? Expected(source.indices[static_cast<std::size_t>(frameY * 3 + frameX)]) : 0u;
                ASSERT_EQ(expected, picture.GetPixel(x, y)) << item.name << " at " << x << "," << y;
            }
        }
    }
}

// Indices that LZW cannot squeeze much, so that half of the file holds about half of the rows.
GifSource NoisyFrame(int width, int height)
{
    GifSource source = Frame(width, height);
    // A fixed seed gives the same file on each run. Unsigned arithmetic wraps by definition, and
    // the index comes from bits 16 and 17 because the low bits of such a generator repeat after a
    // few steps.
    std::uint32_t state = 12345;
    for (auto& index : source.indices) {
        state = state * 1103515245u + 12345u;
        index = static_cast<BYTE>((state >> 16) % 4);
    }
    return source;
}

TEST(GifCodec, KeepsTheRowsThatArrivedWhenTheDataEndsEarly)
{
    const GifSource source = NoisyFrame(64, 64);
    const Bytes whole = fixtures::WriteGif(source);
    // Header, colour table and frame descriptor take the first 35 bytes, so the cut falls in the
    // pixel data.
    const Bytes half(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));

    CPicture picture;
    platform::ImageDecodeReport report;
    // A picture with missing rows still counts as a success and keeps its full size;
    // report.complete is what tells the two apart.
    ASSERT_TRUE(platform::DecodeGif(half.data(), half.size(), &picture, &report));
    EXPECT_FALSE(report.complete);
    ASSERT_EQ(64, picture.GetWidth());
    ASSERT_EQ(64, picture.GetHeight());
    // Just the first and the last row are checked, since the row where decoding stops depends on
    // how well LZW packs the indices.
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(Expected(source.indices[static_cast<std::size_t>(x)]), picture.GetPixel(x, 0)) << x;
        EXPECT_EQ(0u, picture.GetPixel(x, 63)) << x; // never arrived: transparent
    }
}

TEST(GifCodec, DamagedAndTruncatedFilesFailCleanly)
{
    const Bytes good = fixtures::WriteGif(Frame(4, 4));
    // Header 6, screen descriptor 7, colour table 12, image descriptor 10, then the LZW code size.
    const std::size_t codeSize = 6 + 7 + 12 + 10;
    // Guards the sum above: byte 35 - 10 = 25 must open the image descriptor, or the edits below
    // would hit other fields.
    ASSERT_EQ(0x2C, good[codeSize - 10]);

    struct Case
    {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut before the image data",
                     Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(codeSize))});
    cases.push_back({"cut inside the screen descriptor", Bytes(good.begin(), good.begin() + 9)});
    cases.push_back({"cut after the colour table", Bytes(good.begin(), good.begin() + 25)});
    Bytes badCodeSize = good;
    badCodeSize[codeSize] = 12; // LZW codes start at most at 8 bits
    cases.push_back({"LZW code size 12", badCodeSize});
    Bytes badRecord = good;
    badRecord[codeSize - 10] = 0x55; // neither an image, an extension nor the end
    cases.push_back({"unknown record", badRecord});
    Bytes noColors = good;
    // Byte 10 follows the 6 header bytes and two 2-byte screen sizes; its top bit announces the
    // colour table. The 12 table bytes stay in the file, but no longer count as a table.
    noColors[10] &= 0x7F; // no global colour table, and the frame has none
    cases.push_back({"no colour table", noColors});
    // The first 25 bytes end right after the colour table. With the end record added the file
    // closes in order, yet has no frame to give.
    Bytes onlyEnd(good.begin(), good.begin() + 25);
    onlyEnd.push_back(0x3B);
    cases.push_back({"no frame at all", onlyEnd});

    for (const auto& item : cases) {
        CPicture picture;
        // A marker pixel shows after the failed decode that the caller's picture was left as it
        // was.
        ASSERT_TRUE(picture.Create(1, 1, 0x12345678));
        EXPECT_FALSE(platform::DecodeGif(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
        EXPECT_EQ(0x12345678u, picture.GetPixel(0, 0)) << item.name;
    }
}

} // namespace
