/*
 * Checks what the first bytes of a file must tell: its format, its size, and whether that size is
 * too large to decode. SmallJpeg, SmallPng, SmallGif and Bmp make tiny files, which the tests cut
 * off after the size or, through Resized, give other size fields in place, so that a header can
 * claim 60000 pixels a side without the file holding them. Detection, header reading and decoding
 * run on the same bytes, showing that a header can be read where decoding fails, and that an
 * oversize one is refused by both.
 */
#include "imaging/ImageFormat.h"

#include "imaging/ImageDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using platform::ImageFormat;

Bytes SmallJpeg()
{
    return fixtures::WriteJpeg(fixtures::MakePicture(8, 8, [](int, int) { return 0xFF808080u; }));
}

Bytes SmallPng()
{
    fixtures::PngSource source;
    source.width = 2;
    source.height = 1;
    // One row of two RGB pixels at 3 bytes each.
    source.rows = {{1, 2, 3, 4, 5, 6}};
    return fixtures::WritePng(source);
}

Bytes SmallGif()
{
    fixtures::GifSource source;
    source.screenWidth = source.width = 2;
    source.screenHeight = source.height = 2;
    // Two colours make a table of 2 * 3 = 6 bytes, the second 6 in the GIF offsets further down.
    source.colors = {{0, 0, 0}, {255, 255, 255}};
    source.indices = {0, 1, 1, 0};
    return fixtures::WriteGif(source);
}

// A 24-bit BMP of the given size whose rows are all there.
Bytes Bmp(int width, int height, int bits = 24)
{
    // Rows are padded to a multiple of 4 bytes: two 24-bit pixels are 48 bits, and (48 + 31) / 32
    // * 4 = 8 bytes.
    const std::size_t stride =
        (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    // Up to 8 bits a pixel is a palette index, and the palette has 4 bytes for each of its 2^bits
    // entries: 8 bytes at 1 bit, 1024 at 8 bits.
    const std::size_t paletteBytes = bits <= 8 ? 4u << bits : 0;
    // 54 is the 14-byte file header plus the 40-byte info header. Fields not set below stay 0,
    // among them the compression, which means plain rows.
    Bytes bytes(54 + paletteBytes + stride * static_cast<std::size_t>(height), 0);
    auto put32 = [&](std::size_t at, DWORD value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<DWORD>(bytes.size()));
    // Where the pixel rows start: 54 for 24 bits, 62 for 1 bit.
    put32(10, static_cast<DWORD>(54 + paletteBytes));
    put32(14, 40);
    put32(18, static_cast<DWORD>(width));
    put32(22, static_cast<DWORD>(height));
    // The plane count, which the format fixes at 1. This and the bit count are 2-byte fields whose
    // high byte stays 0.
    bytes[26] = 1;
    bytes[28] = static_cast<BYTE>(bits);
    return bytes;
}

TEST(ImageFormat, DetectsTheFormatFromTheFirstBytes)
{
    struct Case
    {
        std::string name;
        Bytes bytes;
        ImageFormat expected;
    };
    const Bytes gif87 = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0, 0, 0};
    // Its 18 bytes reach through offsets 14 to 17, where a bitmap has the size of its info header
    // and this text has letters.
    const Bytes text = {'B', 'M', 'W', ' ', 'i', 's', ' ', 'a', ' ',
                        'c', 'a', 'r', ' ', 'm', 'a', 'k', 'e', 'r'};
    const std::vector<Case> cases = {
        {"JPEG", SmallJpeg(), ImageFormat::Jpeg},
        {"PNG", SmallPng(), ImageFormat::Png},
        {"GIF89a", SmallGif(), ImageFormat::Gif},
        {"GIF87a", gif87, ImageFormat::Gif},
        {"BMP", Bmp(2, 2), ImageFormat::Bmp},
        {"text that starts with BM", text, ImageFormat::Unknown},
        {"GIF88a", {'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0}, ImageFormat::Unknown},
        {"two bytes of a JPEG", {0xFF, 0xD8}, ImageFormat::Unknown},
        {"nothing", {}, ImageFormat::Unknown},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.expected, platform::DetectImageFormat(item.bytes.data(), item.bytes.size()))
            << item.name;
    }
    // A null pointer must give Unknown even when the size claims there are bytes.
    EXPECT_EQ(ImageFormat::Unknown, platform::DetectImageFormat(nullptr, 10));
}

TEST(ImageFormat, ReadsTheSizeFromTheHeaderAlone)
{
    // Each file is cut right after the part that gives its size, so no pixel data is there to
    // decode.
    const Bytes jpeg =
        fixtures::WriteJpeg(fixtures::MakePicture(40, 24, [](int, int) { return 0xFF102030u; }));
    std::size_t scan = 2;
    // Looks for the start-of-scan marker FF DA, from behind the 2-byte marker that opens the file.
    while (scan + 1 < jpeg.size() && !(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) {
        ++scan;
    }
    // The length after the marker is stored high byte first and counts its own 2 bytes, so the
    // scan header ends at scan + 2 + length. For three components the length is 6 + 2 * 3 = 12,
    // and the compressed data begins right after.
    const std::size_t scanHeaderEnd =
        scan + 2 + static_cast<std::size_t>((jpeg[scan + 2] << 8) | jpeg[scan + 3]);
    const Bytes jpegHead(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scanHeaderEnd));
    const Bytes png = SmallPng();
    // 8 signature bytes, 4 of length, 4 of type, then 4 each for width and height make 24. The
    // rest of the header chunk, its CRC included, is cut off.
    const Bytes pngHead(png.begin(), png.begin() + 24);
    const Bytes gif = SmallGif();
    // Up to the frame's descriptor and the LZW code size after it.
    const Bytes gifHead(gif.begin(), gif.begin() + 6 + 7 + 6 + 10 + 1);

    struct Case
    {
        std::string name;
        Bytes bytes;
        ImageFormat format;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"JPEG", jpegHead, ImageFormat::Jpeg, 40, 24},
        {"PNG", pngHead, ImageFormat::Png, 2, 1},
        {"GIF", gifHead, ImageFormat::Gif, 2, 2},
    };
    for (const auto& item : cases) {
        platform::ImageHeader header;
        ASSERT_TRUE(platform::ReadImageHeader(item.bytes.data(), item.bytes.size(), &header)) << item.name;
        EXPECT_EQ(item.format, header.format) << item.name;
        EXPECT_EQ(item.width, header.width) << item.name;
        EXPECT_EQ(item.height, header.height) << item.name;
        platform::CPicture picture;
        // The bytes that were enough for the header must not pass for a picture.
        EXPECT_FALSE(platform::DecodeImage(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
    }
    // Starts with values of its own, so that a failed read can be seen to leave the caller's
    // header alone.
    platform::ImageHeader untouched{ImageFormat::Png, 5, 6};
    const Bytes junk = {1, 2, 3, 4};
    EXPECT_FALSE(platform::ReadImageHeader(junk.data(), junk.size(), &untouched));
    EXPECT_EQ(5, untouched.width);
}

// The same small file of each format with its header claiming another size.
Bytes Resized(ImageFormat format, int width, int height)
{
    auto put16be = [](Bytes& bytes, std::size_t at, int value) {
        bytes[at] = static_cast<BYTE>(value >> 8);
        bytes[at + 1] = static_cast<BYTE>(value);
    };
    switch (format) {
    case ImageFormat::Jpeg: {
        Bytes bytes = SmallJpeg();
        std::size_t frame = 2;
        // SmallJpeg is not progressive, so its frame header is marked FF C0. Behind the marker
        // come 2 length bytes and 1 precision byte, which puts the height at frame + 5 and the
        // width at frame + 7.
        while (!(bytes[frame] == 0xFF && bytes[frame + 1] == 0xC0)) {
            ++frame;
        }
        put16be(bytes, frame + 5, height);
        put16be(bytes, frame + 7, width);
        return bytes;
    }
    case ImageFormat::Png: {
        Bytes bytes = SmallPng();
        // The chunk at 8 is the header chunk: width in data bytes 0 to 3, height in 4 to 7, high
        // byte first. The CRC is renewed with each change, so the file cannot be refused for its
        // checksum instead of its size.
        for (int i = 0; i < 4; ++i) {
            bytes =
                fixtures::ChangePngChunkData(bytes, 8, static_cast<std::size_t>(i),
                                             static_cast<BYTE>(static_cast<unsigned>(width) >> (24 - 8 * i)));
            bytes = fixtures::ChangePngChunkData(
                bytes, 8, static_cast<std::size_t>(4 + i),
                static_cast<BYTE>(static_cast<unsigned>(height) >> (24 - 8 * i)));
        }
        return bytes;
    }
    case ImageFormat::Gif: {
        // Screen and frame both take the size.
        Bytes bytes = SmallGif();
        // 6 is the start of the screen descriptor. 6 + 7 + 6 + 5 = 24 is the frame's size, past
        // the header, the screen descriptor, the colour table, and the separator with the 2-byte
        // left and top.
        for (std::size_t at : {std::size_t{6}, std::size_t{6 + 7 + 6 + 5}}) {
            bytes[at] = static_cast<BYTE>(width);
            bytes[at + 1] = static_cast<BYTE>(width >> 8);
            bytes[at + 2] = static_cast<BYTE>(height);
            bytes[at + 3] = static_cast<BYTE>(height >> 8);
        }
        return bytes;
    }
    default: {
        // Only the header grows; the rows remain those of a 1x1 bitmap. That is why the accepted
        // BMP size in the last test is made by Bmp itself.
        Bytes bytes = Bmp(1, 1);
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[18 + i] = static_cast<BYTE>(static_cast<unsigned>(width) >> (8 * i));
            bytes[22 + i] = static_cast<BYTE>(static_cast<unsigned>(height) >> (8 * i));
        }
        return bytes;
    }
    }
}

TEST(ImageFormat, RefusesOversizeHeadersBeforeDecoding)
{
    struct Size
    {
        int width, height;
    };
    // Longer than 8192 on a side, or more than 16M pixels.
    const Size refused[] = {{60000, 60000}, {8193, 1}, {1, 8193}, {8192, 2049}, {65535, 65535}};
    // 8192x2049 has both sides in range but 16,785,408 pixels, one row more than the 8192x2048
    // accepted below. 65535 is the largest side that the 2-byte fields of JPEG and GIF can hold.
    for (ImageFormat format : {ImageFormat::Jpeg, ImageFormat::Png, ImageFormat::Gif, ImageFormat::Bmp}) {
        for (Size size : refused) {
            const Bytes bytes = Resized(format, size.width, size.height);
            // The format must still be recognised, so that the refusals below come from the size
            // and not from a file the edit made unrecognisable.
            ASSERT_EQ(format, platform::DetectImageFormat(bytes.data(), bytes.size()));
            platform::ImageHeader header;
            EXPECT_FALSE(platform::ReadImageHeader(bytes.data(), bytes.size(), &header))
                << static_cast<int>(format) << ": " << size.width << "x" << size.height;
            platform::CPicture picture;
            EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size(), &picture))
                << static_cast<int>(format) << ": " << size.width << "x" << size.height;
            // The limit applies to the source, however small the asked thumbnail is.
            EXPECT_FALSE(platform::DecodeImageThumbnail(bytes.data(), bytes.size(), 16, 16, &picture))
                << static_cast<int>(format) << ": " << size.width << "x" << size.height;
        }
    }
    // Just inside the limits the header is read (a BMP must also hold all its rows).
    for (ImageFormat format : {ImageFormat::Jpeg, ImageFormat::Png, ImageFormat::Gif}) {
        const Bytes bytes = Resized(format, 8192, 2048);
        platform::ImageHeader header;
        ASSERT_TRUE(platform::ReadImageHeader(bytes.data(), bytes.size(), &header))
            << static_cast<int>(format);
        EXPECT_EQ(8192, header.width);
        EXPECT_EQ(2048, header.height);
    }
    // At 1 bit a pixel the 2048 rows take 1024 bytes each, 2 MB in all; at 24 bits they would take
    // 48 MB.
    const Bytes bmp = Bmp(8192, 2048, 1);
    platform::ImageHeader header;
    ASSERT_TRUE(platform::ReadImageHeader(bmp.data(), bmp.size(), &header));
    EXPECT_EQ(8192, header.width);
    EXPECT_EQ(2048, header.height);
}

} // namespace
