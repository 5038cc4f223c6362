/*
 * Checks the BMP reader and writer against files assembled byte by byte. A BmpFile describes a
 * file, Build turns it into bytes, and the decoding tests compare the resulting pixels or expect a
 * refusal. Damaged files come from changing one good description, or from altering its finished
 * bytes where the description cannot express the damage. The writer is checked the other way
 * round, each field at its offset, and its output is then decoded again.
 */
#include "imaging/BmpCodec.h"

#include "imaging/ImageDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using platform::CPicture;
using platform::MakeArgb;

// Low byte first: 0x7D40 is stored as 40 7D. The buffer must already reach past the last byte
// written, as nothing here makes it grow.
void Put16(Bytes* bytes, std::size_t at, WORD value)
{
    (*bytes)[at] = static_cast<BYTE>(value);
    (*bytes)[at + 1] = static_cast<BYTE>(value >> 8);
}

void Put32(Bytes* bytes, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i) {
        (*bytes)[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
    }
}

// A BMP file written field by field. Rows are given in file order and unpadded.
struct BmpFile
{
    // Selects the layout in Build: 12 gives the old core header with 16-bit sizes, other values
    // the 32-bit fields.
    DWORD headerBytes = 40;
    int width = 0;
    int height = 0; // negative: rows top-down
    int bits = 24;
    DWORD compression = 0;
    std::vector<DWORD> masks;                 // inside headers of 52 bytes and more, else after the header
    std::vector<std::array<BYTE, 3>> palette; // blue, green, red
    // May stay 0 while the palette is short, as in the 4-bit case, which stores three entries.
    DWORD colorsUsed = 0;
    std::vector<Bytes> rows;
};

Bytes Build(const BmpFile& file)
{
    // Starts as zeros, so fields not set below, such as the reserved ones and the resolution, are
    // 0.
    Bytes bytes(14 + file.headerBytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(&bytes, 14, file.headerBytes);
    if (file.headerBytes == 12) {
        Put16(&bytes, 18, static_cast<WORD>(file.width));
        Put16(&bytes, 20, static_cast<WORD>(file.height));
        Put16(&bytes, 22, 1);
        Put16(&bytes, 24, static_cast<WORD>(file.bits));
    } else {
        Put32(&bytes, 18, static_cast<DWORD>(file.width));
        // A negative height is stored in two's complement: -2 becomes 0xFFFFFFFE.
        Put32(&bytes, 22, static_cast<DWORD>(file.height));
        Put16(&bytes, 26, 1);
        Put16(&bytes, 28, static_cast<WORD>(file.bits));
        Put32(&bytes, 30, file.compression);
        Put32(&bytes, 46, file.colorsUsed);
    }
    for (std::size_t i = 0; i < file.masks.size(); ++i) {
        // Offset 54 is where a 40-byte header would end. Longer headers have room for the masks
        // there; otherwise they are appended and push the pixels back.
        if (file.headerBytes > 40) {
            Put32(&bytes, 54 + 4 * i, file.masks[i]);
        } else {
            bytes.resize(bytes.size() + 4);
            Put32(&bytes, bytes.size() - 4, file.masks[i]);
        }
    }
    for (const auto& entry : file.palette) {
        bytes.insert(bytes.end(), entry.begin(), entry.end());
        // Core headers use three-byte palette entries, the others carry a fourth, unused byte.
        if (file.headerBytes != 12) {
            bytes.push_back(0);
        }
    }
    // Set only now, when all that precedes the pixels is in place. The file size below has to wait
    // for the rows in the same way.
    Put32(&bytes, 10, static_cast<DWORD>(bytes.size()));
    for (Bytes row : file.rows) {
        // Rows are padded to a multiple of four bytes: 9 become 12. The loop takes each row by
        // value, so the description stays unpadded.
        row.resize((row.size() + 3) / 4 * 4, 0);
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    Put32(&bytes, 2, static_cast<DWORD>(bytes.size()));
    return bytes;
}

using fixtures::Pixels;
using fixtures::PixelsOf;

const std::uint32_t kRed = MakeArgb(255, 255, 0, 0);
const std::uint32_t kGreen = MakeArgb(255, 0, 255, 0);
const std::uint32_t kBlue = MakeArgb(255, 0, 0, 255);
const std::uint32_t kBlack = MakeArgb(255, 0, 0, 0);
const std::uint32_t kWhite = MakeArgb(255, 255, 255, 255);
const std::uint32_t kGold = MakeArgb(255, 250, 200, 10);

// Three pixels wide, so 24-bit rows need padding: top row red, green, blue; bottom row white,
// black, gold.
const Pixels kPattern = {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGold}};
// Bytes go blue, green, red, so {0, 0, 255} is red.
const Bytes kTop24 = {0, 0, 255, 0, 255, 0, 255, 0, 0};
const Bytes kBottom24 = {255, 255, 255, 0, 0, 0, 10, 200, 250};
const Bytes kTop32 = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
const Bytes kBottom32 = {255, 255, 255, 0, 0, 0, 0, 0, 10, 200, 250, 0};

struct DecodeCase
{
    std::string name;
    BmpFile file;
    Pixels expected;
};

std::vector<DecodeCase> DecodeCases()
{
    // Index 0 is red, 1 is green and 2 is blue.
    const std::vector<std::array<BYTE, 3>> palette = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
    std::vector<DecodeCase> cases;
    // The values follow BmpFile's order: header size, width, height, bits, compression, masks,
    // palette, colours used, rows. Bottom-up files list the bottom row first.
    cases.push_back({"24 bits bottom-up", {40, 3, 2, 24, 0, {}, {}, 0, {kBottom24, kTop24}}, kPattern});
    cases.push_back({"24 bits top-down", {40, 3, -2, 24, 0, {}, {}, 0, {kTop24, kBottom24}}, kPattern});
    cases.push_back({"32 bits bottom-up, fourth byte unused",
                     {40, 3, 2, 32, 0, {}, {}, 0, {kBottom32, kTop32}},
                     kPattern});
    cases.push_back({"32 bits top-down", {40, 3, -2, 32, 0, {}, {}, 0, {kTop32, kBottom32}}, kPattern});
    cases.push_back(
        {"32 bits with an alpha mask in a 124-byte header",
         {124, 2, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {}, 0, {{10, 20, 30, 0, 1, 2, 3, 128}}},
         {{MakeArgb(0, 30, 20, 10), MakeArgb(128, 3, 2, 1)}}});
    // The masks come in the order red, green, blue, alpha. The bytes 64, 30, 20, 10 read as
    // 0x0A141E40, so red is 10, green 20, blue 30 and alpha 64.
    cases.push_back({"32 bits with four masks after a 40-byte header",
                     {40, 1, 1, 32, 6, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, {}, 0, {{64, 30, 20, 10}}},
                     {{MakeArgb(64, 10, 20, 30)}}});
    // 5-5-5: red 31, green 10 (82 of 255), blue 0; then blue alone.
    cases.push_back({"16 bits, default 5-5-5",
                     {40, 2, 1, 16, 0, {}, {}, 0, {{0x40, 0x7D, 0x1F, 0x00}}},
                     {{MakeArgb(255, 255, 82, 0), kBlue}}});
    // 5-6-5: green 32 of 63 is 130 of 255.
    cases.push_back({"16 bits, 5-6-5 masks",
                     {40, 2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, 0, {{0x00, 0xF8, 0x00, 0x04}}},
                     {{kRed, MakeArgb(255, 0, 130, 0)}}});
    cases.push_back({"8 bits, palette of three, index past it is black",
                     {40, 4, 1, 8, 0, {}, palette, 3, {{2, 1, 0, 5}}},
                     {{kBlue, kGreen, kRed, kBlack}}});
    // The high half of a byte is the left pixel: 0x01, 0x20 gives indexes 0, 1, 2, and the last
    // half byte is not used.
    cases.push_back({"4 bits top-down",
                     {40, 3, -2, 4, 0, {}, palette, 0, {{0x01, 0x20}, {0x22, 0x10}}},
                     {{kRed, kGreen, kBlue}, {kBlue, kBlue, kGreen}}});
    // The highest bit is the leftmost pixel. 0xA5 is 10100101, and the ninth and tenth pixels are
    // the top two bits of 0x80.
    cases.push_back({"1 bit",
                     {40, 10, 1, 1, 0, {}, {{0, 0, 0}, {255, 255, 255}}, 2, {{0xA5, 0x80}}},
                     {{kWhite, kBlack, kWhite, kBlack, kBlack, kWhite, kBlack, kWhite, kWhite, kBlack}}});
    cases.push_back({"core header, 8 bits, three-byte palette",
                     {12, 3, 1, 8, 0, {}, palette, 0, {{1, 2, 0}}},
                     {{kGreen, kBlue, kRed}}});
    return cases;
}

TEST(BmpCodec, DecodesEveryDepthAndRowOrderExactly)
{
    for (const auto& item : DecodeCases()) {
        const Bytes bytes = Build(item.file);
        CPicture picture;
        ASSERT_TRUE(platform::DecodeBmp(bytes.data(), bytes.size(), &picture)) << item.name;
        EXPECT_EQ(item.expected, PixelsOf(picture)) << item.name;

        platform::ImageHeader header;
        ASSERT_TRUE(platform::ReadImageHeader(bytes.data(), bytes.size(), &header)) << item.name;
        EXPECT_EQ(platform::ImageFormat::Bmp, header.format) << item.name;
        EXPECT_EQ(picture.GetWidth(), header.width) << item.name;
        // The header reader must give the height without its sign: 2 for a top-down file that
        // stores -2.
        EXPECT_EQ(picture.GetHeight(), header.height) << item.name;
    }
}

TEST(BmpCodec, RefusesDamagedAndUnsupportedFiles)
{
    // The same file as the first decoding case, so each refusal below is due to the change made to
    // it.
    const BmpFile good{40, 3, 2, 24, 0, {}, {}, 0, {kBottom24, kTop24}};
    struct Case
    {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Builds anew after the change, so file size and pixel offset still fit and only the changed
    // property is wrong.
    auto with = [&](const std::string& name, auto change) {
        BmpFile file = good;
        change(file);
        cases.push_back({name, Build(file)});
    };
    with("run-length compression", [](BmpFile& file) {
        file.compression = 1;
        file.bits = 8;
    });
    with("7 bits per pixel", [](BmpFile& file) { file.bits = 7; });
    with("masks on 8 bits", [](BmpFile& file) {
        file.bits = 8;
        file.compression = 3;
        file.masks = {1, 2, 4};
    });
    with("unknown header size", [](BmpFile& file) { file.headerBytes = 64; });
    with("width 0", [](BmpFile& file) { file.width = 0; });
    with("negative width", [](BmpFile& file) { file.width = -3; });
    with("height 0", [](BmpFile& file) { file.height = 0; });
    // Three bytes for each of these pixels come to 10.8 billion, more than 32 bits can count.
    with("60000 x 60000", [](BmpFile& file) {
        file.width = 60000;
        file.height = 60000;
    });
    // Negating this value overflows a 32-bit int, so it cannot simply be turned into a top-down
    // height.
    with("the most negative height", [](BmpFile& file) { file.height = INT32_MIN; });
    // Comes with its full row of 24579 bytes, so the refusal is for the width and not for missing
    // pixels.
    with("8193 wide", [](BmpFile& file) {
        file.width = 8193;
        file.height = 1;
        file.rows = {Bytes(8193 * 3)};
    });

    Bytes truncated = Build(good);
    // The byte removed is padding, as the last row is 9 bytes of pixels and 3 of filling. A row
    // must be complete including its padding.
    truncated.pop_back();
    cases.push_back({"last row cut short", truncated});
    Bytes farOffset = Build(good);
    Put32(&farOffset, 10, static_cast<DWORD>(farOffset.size() + 1));
    cases.push_back({"pixel offset past the end", farOffset});
    Bytes insideHeader = Build(good);
    // The headers take up the first 54 bytes, so pixels cannot start at 20.
    Put32(&insideHeader, 10, 20);
    cases.push_back({"pixel offset inside the header", insideHeader});
    Bytes headerOnly = Build(good);
    headerOnly.resize(14);
    cases.push_back({"file header only", headerOnly});

    for (const auto& item : cases) {
        CPicture picture;
        // A known pixel beforehand, to show that a failed decode leaves the caller's picture as it
        // was.
        ASSERT_TRUE(picture.Create(1, 1, kGold));
        EXPECT_FALSE(platform::DecodeBmp(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
        EXPECT_EQ(1, picture.GetWidth()) << item.name;
        EXPECT_EQ(kGold, picture.GetPixel(0, 0)) << item.name;
        platform::ImageHeader header;
        EXPECT_FALSE(platform::ReadImageHeader(item.bytes.data(), item.bytes.size(), &header)) << item.name;
    }
}

TEST(BmpCodec, WritesA24BitFileFieldByField)
{
    // Five pixels wide: 15 bytes of pixels and one of filling per row.
    const CPicture picture = fixtures::MakePicture(5, 2, [](int x, int y) {
        return MakeArgb(static_cast<BYTE>(x * 50), static_cast<BYTE>(10 * x + 1), static_cast<BYTE>(100 + y),
                        static_cast<BYTE>(200 + x));
    });
    for (LONG resolution : {3780, 0}) {
        Bytes bytes = {0xEE};
        ASSERT_TRUE(platform::EncodeBmp24(picture, resolution, &bytes));
        // The byte already there, 54 bytes of headers and two rows of 16.
        ASSERT_EQ(1u + 54 + 16 * 2, bytes.size());
        EXPECT_EQ(0xEE, bytes[0]); // appended after what was there
        const Bytes file(bytes.begin() + 1, bytes.end());
        auto at32 = [&](std::size_t offset) {
            return static_cast<DWORD>(file[offset] | (file[offset + 1] << 8) | (file[offset + 2] << 16) |
                                      (file[offset + 3] << 24));
        };
        auto at16 = [&](std::size_t offset) {
            return static_cast<WORD>(file[offset] | (file[offset + 1] << 8));
        };
        EXPECT_EQ('B', file[0]);
        EXPECT_EQ('M', file[1]);
        EXPECT_EQ(86u, at32(2));
        EXPECT_EQ(0u, at32(6));
        EXPECT_EQ(54u, at32(10));
        EXPECT_EQ(40u, at32(14));
        EXPECT_EQ(5u, at32(18));
        EXPECT_EQ(2u, at32(22));
        EXPECT_EQ(1u, at16(26));
        EXPECT_EQ(24u, at16(28));
        EXPECT_EQ(0u, at32(30));
        EXPECT_EQ(32u, at32(34));
        EXPECT_EQ(static_cast<DWORD>(resolution), at32(38));
        EXPECT_EQ(static_cast<DWORD>(resolution), at32(42));
        EXPECT_EQ(0u, at32(46));
        EXPECT_EQ(0u, at32(50));
        // The bottom row (y = 1) comes first, blue-green-red, then one zero byte.
        const Bytes firstRow(file.begin() + 54, file.begin() + 70);
        // For x = 1, y = 1 blue is 201, green 101 and red 11.
        EXPECT_EQ((Bytes{200, 101, 1, 201, 101, 11, 202, 101, 21, 203, 101, 31, 204, 101, 41, 0}), firstRow);
        // Offset 70 is 54 + 16, the start of the top row, and 85 is its padding byte, the last of
        // the file.
        EXPECT_EQ(200, file[70]);
        EXPECT_EQ(100, file[71]);
        EXPECT_EQ(0, file[85]);

        CPicture reloaded;
        ASSERT_TRUE(platform::DecodeImage(file.data(), file.size(), &reloaded));
        ASSERT_EQ(5, reloaded.GetWidth());
        ASSERT_EQ(2, reloaded.GetHeight());
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 5; ++x) {
                // The file has no alpha, so pixels come back opaque and the original is made
                // opaque for the comparison.
                EXPECT_EQ(picture.GetPixel(x, y) | 0xFF000000u, reloaded.GetPixel(x, y)) << x << "," << y;
            }
        }
    }
    // An empty picture is refused and nothing is appended to the output.
    Bytes untouched;
    EXPECT_FALSE(platform::EncodeBmp24(CPicture(), 3780, &untouched));
    EXPECT_TRUE(untouched.empty());
}

} // namespace
