/*
 * Checks PNG reading and writing by building files in memory and comparing the decoded pixels with
 * expected ones. DecodeCases pairs descriptions of PNG files with their pixels; WritePng turns a
 * description into bytes, which then go through the general image decoder and the header reader.
 * Another test encodes a picture and decodes it again. The remaining tests damage good files at
 * chosen byte offsets and require decoding to fail with the target picture unchanged, except that
 * resource pictures may have a wrong stream checksum.
 */
#include "imaging/PngCodec.h"

#include "imaging/ImageDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using fixtures::PngSource;
using platform::CPicture;
using platform::MakeArgb;

using fixtures::Pixels;
using fixtures::PixelsOf;

// One file to write and the pixels it must decode to; the name appears in failure messages.
struct DecodeCase
{
    std::string name;
    PngSource source;
    Pixels expected;
};

// Fills in the fields that the cases have in common. Palette, transparency, interlacing and
// compression level keep their defaults until a caller sets them on the returned value. Rows hold
// bytes as PNG lays them out: samples under 8 bits are packed from the high bit down, and 16-bit
// samples have the high byte first.
PngSource Source(int width, int height, int bitDepth, int colorType, std::vector<Bytes> rows)
{
    PngSource source;
    source.width = width;
    source.height = height;
    source.bitDepth = bitDepth;
    source.colorType = colorType;
    source.rows = std::move(rows);
    return source;
}

std::vector<DecodeCase> DecodeCases()
{
    std::vector<DecodeCase> cases;
    // Straight alpha: the colour of a fully transparent pixel survives.
    cases.push_back(
        {"RGBA",
         Source(3, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {{255, 0, 0, 255, 10, 20, 30, 0, 1, 2, 3, 128}}),
         {{MakeArgb(255, 255, 0, 0), MakeArgb(0, 10, 20, 30), MakeArgb(128, 1, 2, 3)}}});
    cases.push_back({"RGB",
                     Source(2, 1, 8, PNG_COLOR_TYPE_RGB, {{9, 8, 7, 250, 251, 252}}),
                     {{MakeArgb(255, 9, 8, 7), MakeArgb(255, 250, 251, 252)}}});
    // 16-bit channels of the form v * 257 scale to exactly v.
    cases.push_back(
        {"RGBA, 16 bits",
         Source(1, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA, {{0x12, 0x12, 0xAB, 0xAB, 0xFF, 0xFF, 0x80, 0x80}}),
         {{MakeArgb(0x80, 0x12, 0xAB, 0xFF)}}});
    cases.push_back({"grey",
                     Source(2, 2, 8, PNG_COLOR_TYPE_GRAY, {{0, 77}, {200, 255}}),
                     {{MakeArgb(255, 0, 0, 0), MakeArgb(255, 77, 77, 77)},
                      {MakeArgb(255, 200, 200, 200), MakeArgb(255, 255, 255, 255)}}});
    // 0xA0 is 1010 0000 in binary: the first three bits are the pixels white, black, white, and
    // the other five are padding.
    cases.push_back({"grey, 1 bit",
                     Source(3, 1, 1, PNG_COLOR_TYPE_GRAY, {{0xA0}}),
                     {{MakeArgb(255, 255, 255, 255), MakeArgb(255, 0, 0, 0), MakeArgb(255, 255, 255, 255)}}});
    cases.push_back({"grey and alpha",
                     Source(1, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {{90, 30}}),
                     {{MakeArgb(30, 90, 90, 90)}}});

    // The row holds palette indices, so 2, 0, 1 must come out as blue, red, green.
    PngSource palette = Source(3, 1, 8, PNG_COLOR_TYPE_PALETTE, {{2, 0, 1}});
    palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    cases.push_back({"palette",
                     palette,
                     {{MakeArgb(255, 0, 0, 255), MakeArgb(255, 255, 0, 0), MakeArgb(255, 0, 255, 0)}}});
    // The earlier case holds its own copy, so changing the palette source here does not affect it.
    // There are two alphas for three entries: entry 2 has none and stays opaque.
    palette.paletteAlpha = {0, 100};
    cases.push_back({"palette with tRNS",
                     palette,
                     {{MakeArgb(255, 0, 0, 255), MakeArgb(0, 255, 0, 0), MakeArgb(100, 0, 255, 0)}}});
    // 0x1B is 00 01 10 11 in binary, the indices 0 to 3. The fifth pixel sits in the top two bits
    // of the second byte, index 0 again.
    PngSource packed = Source(5, 1, 2, PNG_COLOR_TYPE_PALETTE, {{0x1B, 0x00}});
    packed.palette = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    cases.push_back({"palette, 2 bits",
                     packed,
                     {{MakeArgb(255, 1, 1, 1), MakeArgb(255, 2, 2, 2), MakeArgb(255, 3, 3, 3),
                       MakeArgb(255, 4, 4, 4), MakeArgb(255, 1, 1, 1)}}});

    PngSource keyed = Source(2, 1, 8, PNG_COLOR_TYPE_RGB, {{10, 20, 30, 10, 20, 31}});
    // The fields are index, red, green, blue and grey. Only an exact match becomes transparent:
    // the second pixel differs by 1 in blue and stays opaque.
    keyed.transparentColor = png_color_16{0, 10, 20, 30, 0};
    cases.push_back(
        {"RGB with a transparent colour", keyed, {{MakeArgb(0, 10, 20, 30), MakeArgb(255, 10, 20, 31)}}});
    PngSource greyKeyed = Source(2, 1, 16, PNG_COLOR_TYPE_GRAY, {{0x40, 0x40, 0x50, 0x50}});
    // The key is given at the file's own depth, 0x4040, although the decoded pixel has 8 bits per
    // channel and shows 0x40.
    greyKeyed.transparentColor = png_color_16{0, 0, 0, 0, 0x4040};
    cases.push_back({"grey, 16 bits, with a transparent grey",
                     greyKeyed,
                     {{MakeArgb(0, 0x40, 0x40, 0x40), MakeArgb(255, 0x50, 0x50, 0x50)}}});

    // Interlaced: nine rows of nine pixels cross all seven passes.
    PngSource interlaced = Source(9, 9, 8, PNG_COLOR_TYPE_RGB_ALPHA, {});
    interlaced.interlaced = true;
    Pixels grid;
    for (int y = 0; y < 9; ++y) {
        Bytes row;
        grid.emplace_back();
        for (int x = 0; x < 9; ++x) {
            const BYTE value = static_cast<BYTE>(9 * y + x);
            // File order is red, green, blue, alpha, while MakeArgb takes alpha first. The values
            // differ from pixel to pixel, so one put in the wrong place by a pass shows up; the
            // largest alpha is 80 + 100 = 180, within a byte.
            row.insert(row.end(), {value, static_cast<BYTE>(255 - value), 7, static_cast<BYTE>(value + 100)});
            grid.back().push_back(
                MakeArgb(static_cast<BYTE>(value + 100), value, static_cast<BYTE>(255 - value), 7));
        }
        interlaced.rows.push_back(row);
    }
    cases.push_back({"interlaced", interlaced, grid});
    return cases;
}

TEST(PngCodec, DecodesEveryColourTypeToStraightBgra)
{
    for (const auto& item : DecodeCases()) {
        const Bytes bytes = fixtures::WritePng(item.source);
        CPicture picture;
        platform::ImageDecodeReport report;
        // The decoder is not told the format, so it has to recognise PNG from the bytes.
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &picture, &report)) << item.name;
        EXPECT_EQ(item.expected, PixelsOf(picture)) << item.name;
        EXPECT_TRUE(report.complete) << item.name;

        platform::ImageHeader header;
        // The header is read from the same bytes on its own, and must agree with the description
        // the file was written from.
        ASSERT_TRUE(platform::ReadImageHeader(bytes.data(), bytes.size(), &header)) << item.name;
        EXPECT_EQ(platform::ImageFormat::Png, header.format);
        EXPECT_EQ(item.source.width, header.width) << item.name;
        EXPECT_EQ(item.source.height, header.height) << item.name;
    }
}

TEST(PngCodec, EncodesAndReloadsExactly)
{
    // Alpha is 40 * x, from 0 to 240, so no pixel is opaque. Column 0 is fully transparent yet has
    // colour, which must survive the trip.
    const CPicture picture = fixtures::MakePicture(7, 3, [](int x, int y) {
        return MakeArgb(static_cast<BYTE>(40 * x), static_cast<BYTE>(x + y), static_cast<BYTE>(200 - y),
                        static_cast<BYTE>(x * y));
    });
    struct Case
    {
        platform::PngChannels channels;
        // With Rgb the file has no alpha, so pixels reload as opaque; OR-ing in 0xFF000000 gives
        // that alpha and leaves the colours as they were, not blended with anything.
        std::uint32_t alphaBits; // OR-ed into each expected pixel
    };
    for (const Case item :
         {Case{platform::PngChannels::Rgba, 0}, Case{platform::PngChannels::Rgb, 0xFF000000}}) {
        Bytes bytes;
        ASSERT_TRUE(platform::EncodePng(picture, item.channels, &bytes));
        CPicture reloaded;
        ASSERT_TRUE(platform::DecodePng(bytes.data(), bytes.size(), &reloaded));
        ASSERT_EQ(7, reloaded.GetWidth());
        ASSERT_EQ(3, reloaded.GetHeight());
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 7; ++x) {
                EXPECT_EQ(picture.GetPixel(x, y) | item.alphaBits, reloaded.GetPixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PngCodec, DamagedAndTruncatedFilesFailCleanly)
{
    const Bytes good = fixtures::WritePng(Source(2, 2, 8, PNG_COLOR_TYPE_GRAY, {{1, 2}, {3, 4}}));
    // The offset is that of the chunk's length field; its data starts 8 bytes later, after the
    // length and the type.
    const std::size_t data = fixtures::FindPngChunk(good, "IDAT");
    ASSERT_LT(data, good.size());

    struct Case
    {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Keeps the chunk's length and type and two bytes of its data.
    cases.push_back({"cut inside the image data",
                     Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(data) + 10)});
    cases.push_back(
        {"cut before the image data", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(data))});
    cases.push_back({"signature only", Bytes(good.begin(), good.begin() + 8)});
    Bytes badHeaderCrc = good;
    // The signature takes 8 bytes, the length 4, the type 4 and the IHDR data 13, so the checksum
    // starts at byte 29.
    badHeaderCrc[29] ^= 0x01; // inside the IHDR CRC
    cases.push_back({"IHDR checksum", badHeaderCrc});
    Bytes badData = good;
    badData[data + 9] ^= 0xFF; // inside the compressed rows
    cases.push_back({"image data checksum", badData});
    // The first 8 is the file offset of IHDR, right after the signature. The second number counts
    // within the chunk's data: width and height fill bytes 0 to 7, bit depth is byte 8 and colour
    // type byte 9. PNG defines neither a depth of 3 nor a colour type 5.
    cases.push_back({"bit depth 3", fixtures::ChangePngChunkData(good, 8, 8, 3)});
    cases.push_back({"colour type 5", fixtures::ChangePngChunkData(good, 8, 9, 5)});
    // Byte 0 of the data opens the zlib header, and its low four bits name the method. 0xFF gives
    // 15 where deflate is 8, so inflating cannot start.
    cases.push_back({"compressed rows", fixtures::ChangePngChunkData(good, data, 0, 0xFF)});

    for (const auto& item : cases) {
        CPicture picture;
        // The target starts with a known size and pixel, so a decoder that cleared or resized it
        // before failing would be caught.
        ASSERT_TRUE(picture.Create(1, 1, 0x12345678));
        EXPECT_FALSE(platform::DecodePng(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
        EXPECT_EQ(1, picture.GetWidth()) << item.name;
        EXPECT_EQ(0x12345678u, picture.GetPixel(0, 0)) << item.name;
    }
}

// Pictures whose chunk checksums are all right but whose inflated rows do not match the zlib
// stream's checksum: one with only that checksum changed, one with a pixel changed in rows stored
// uncompressed (the rows inflate, to the wrong pixels). An outside picture is refused and the
// picture asked for is left as it was; the program's own resource pictures skip that checksum
// and decode.
TEST(PngCodec, RowsThatDoNotMatchTheStreamChecksumAreRefusedUnlessTheyAreTheProgramsOwn)
{
    const PngSource grey = Source(2, 2, 8, PNG_COLOR_TYPE_GRAY, {{1, 2}, {3, 4}});
    PngSource stored = grey;
    // Level 0 makes zlib store the rows as they are, which lets a pixel be found and changed at a
    // fixed offset.
    stored.compressionLevel = 0;
    const Bytes compressed = fixtures::WritePng(grey);
    const Bytes uncompressed = fixtures::WritePng(stored);
    // Gives the results through references because ASSERT_LT needs a function that returns void.
    const auto dataOf = [](const Bytes& png, std::size_t& chunk, std::size_t& length) {
        chunk = fixtures::FindPngChunk(png, "IDAT");
        ASSERT_LT(chunk, png.size());
        // PNG stores the length in four bytes, highest first: 0, 0, 0, 17 reads as 17. It counts
        // the data only, not the type or the chunk checksum.
        length = (static_cast<std::size_t>(png[chunk]) << 24) |
                 (static_cast<std::size_t>(png[chunk + 1]) << 16) |
                 (static_cast<std::size_t>(png[chunk + 2]) << 8) | png[chunk + 3];
    };
    std::size_t chunk = 0;
    std::size_t length = 0;
    dataOf(compressed, chunk, length);
    // The stream ends with its checksum: its last byte is the chunk's last.
    const Bytes badChecksum = fixtures::ChangePngChunkData(compressed, chunk, length - 1,
                                                           compressed[chunk + 8 + length - 1] ^ 0x5A);
    // From here chunk and length describe the uncompressed file, so the damaged copy of the
    // compressed one has to be made before this call.
    dataOf(uncompressed, chunk, length);
    // The zlib header (2 bytes) and the stored block's header (5 bytes), then the first row: its
    // filter byte and its first pixel (the writer's row filters carry the change along the row).
    constexpr std::size_t kFirstPixel = 2 + 5 + 1;
    // Confirms the offset worked out above: the first pixel of the source is 1. If the writer laid
    // the stream out differently, the test would stop here instead of changing some other byte.
    ASSERT_EQ(1, uncompressed[chunk + 8 + kFirstPixel]);
    // The stream's checksum still belongs to the old rows, so it no longer matches once the pixel
    // is 200.
    const Bytes badPixel = fixtures::ChangePngChunkData(uncompressed, chunk, kFirstPixel, 200);

    const struct
    {
        const char* name;
        Bytes bytes;
        BYTE firstGrey; // the first pixel of the program's own picture; the others change with it
    } cases[] = {{"the stream checksum changed", badChecksum, 1}, {"a stored pixel changed", badPixel, 200}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CPicture outside;
        ASSERT_TRUE(outside.Create(1, 1, 0x12345678));
        EXPECT_FALSE(platform::DecodePng(item.bytes.data(), item.bytes.size(), &outside));
        EXPECT_EQ(1, outside.GetWidth());
        EXPECT_EQ(0x12345678u, outside.GetPixel(0, 0));
        // The general decoder has to refuse the same bytes, not just the PNG one.
        EXPECT_FALSE(platform::DecodeImage(item.bytes.data(), item.bytes.size(), &outside));

        CPicture own;
        // The origin is what turns refusal into success. The calls above leave it out, so the
        // default is the strict treatment.
        ASSERT_TRUE(platform::DecodePng(item.bytes.data(), item.bytes.size(), &own, nullptr,
                                        platform::ImageOrigin::OwnResource));
        ASSERT_EQ(2, own.GetWidth());
        ASSERT_EQ(2, own.GetHeight());
        EXPECT_EQ(MakeArgb(255, item.firstGrey, item.firstGrey, item.firstGrey), own.GetPixel(0, 0));
        // With only the checksum changed, the last pixel must still be 4. With the first pixel
        // changed, it must not be 4, as the row filters pass the change on.
        EXPECT_EQ(MakeArgb(255, 4, 4, 4) == own.GetPixel(1, 1), item.firstGrey == 1);
    }
    // The undamaged pictures decode either way.
    for (const Bytes* good : {&compressed, &uncompressed}) {
        CPicture picture;
        EXPECT_TRUE(platform::DecodePng(good->data(), good->size(), &picture));
    }
}

} // namespace
