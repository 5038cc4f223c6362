/*
 * Checks how bitmaps are created, laid out in memory, drawn on and saved. DIB sections are tested
 * from both sides: bytes written through the returned pointer are read back with GetPixel, and
 * pixels drawn through a device context are looked up in the bytes. Compatible bitmaps have no
 * such pointer and are checked through GetObjectW and a device context alone. A bitmap has to be
 * selected into a memory device context for pixel access and released from it before it is
 * deleted, which CSelected does by scope.
 */
#include "PixelCanvas.h"
#include "PngHeader.h"

#include "platform/GdiExtras.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Describes an uncompressed DIB. The sign of the height sets the row order: positive puts the
// bottom row first in memory, negative the top row.
BITMAPINFO DibInfo(LONG width, LONG height, WORD bitCount)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A memory device context holding a bitmap for the duration of a test.
class CSelected
{
public:
    // m_old is initialised from m_dc, which works because m_dc is declared first; swapping the two
    // fields would select into an uninitialised handle.
    explicit CSelected(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr)), m_old(SelectObject(m_dc, bitmap))
    {}
    ~CSelected()
    {
        // The bitmap must leave the device context before that is deleted. The bitmap itself stays
        // with the caller, who deletes it after this object is gone.
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    HDC GetDc() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

TEST(GdiBitmap, A24BitBottomUpDibSectionKeepsTheProgramsLayout)
{
    const BITMAPINFO info = DibInfo(5, 3, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, dib);
    ASSERT_NE(nullptr, bits);
    BITMAP described{};
    ASSERT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(dib, sizeof(described), &described));
    EXPECT_EQ(5, described.bmWidth);
    EXPECT_EQ(3, described.bmHeight);
    EXPECT_EQ(16, described.bmWidthBytes); // 15 bytes of pixels rounded up to 4
    EXPECT_EQ(24, described.bmBitsPixel);
    EXPECT_EQ(bits, described.bmBits);

    auto* bytes = static_cast<BYTE*>(bits);
    EXPECT_EQ(0, bytes[0]); // zeroed: black
    // The first row in memory is the picture's bottom row; pixels are blue, green, red.
    bytes[0] = 1;
    bytes[1] = 2;
    bytes[2] = 3;
    // Rows are 16 bytes apart, so the third row in memory, the top one, starts at 32; pixel 4 adds
    // 12 and red is its third byte, giving offset 46 of 48.
    bytes[2 * 16 + 4 * 3 + 2] = 200; // top row, last pixel, red
    CSelected selected(dib);
    EXPECT_EQ(RGB(3, 2, 1), GetPixel(selected.GetDc(), 0, 2));
    EXPECT_EQ(RGB(200, 0, 0), GetPixel(selected.GetDc(), 4, 0));
    // Drawing lands in the same bytes.
    SetPixel(selected.GetDc(), 1, 2, RGB(10, 20, 30));
    // Pixel (1, 2) is the second of the first row in memory, bytes 3 to 5: blue 30 at 3 and red 10
    // at 5.
    EXPECT_EQ(30, bytes[3]);
    EXPECT_EQ(10, bytes[5]);
}

TEST(GdiBitmap, TopDownAnd32BitDibSections)
{
    const BITMAPINFO topDown = DibInfo(2, -2, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, dib);
    static_cast<BYTE*>(bits)[2] = 99; // the first row in memory is the top row
    {
        // The inner scope takes the bitmap out of the device context before DeleteObject below.
        CSelected selected(dib);
        EXPECT_EQ(RGB(99, 0, 0), GetPixel(selected.GetDc(), 0, 0));
    }
    DeleteObject(dib);

    const BITMAPINFO wide = DibInfo(3, 2, 32);
    dib = CreateDIBSection(nullptr, &wide, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, dib);
    BITMAP described{};
    GetObjectW(dib, sizeof(described), &described);
    EXPECT_EQ(32, described.bmBitsPixel);
    EXPECT_EQ(12, described.bmWidthBytes);
    // The top byte is not part of the colour: GetPixel gives back red 0x12, green 0x34 and blue
    // 0x56 without it.
    static_cast<std::uint32_t*>(bits)[0] = 0xFF123456u; // bottom-left
    CSelected selected(dib);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), GetPixel(selected.GetDc(), 0, 1));
}

TEST(GdiBitmap, UnsupportedDibSectionsFail)
{
    struct Case
    {
        const char* name;
        BITMAPINFO info;
        UINT usage;
    };
    BITMAPINFO bitfields = DibInfo(4, 4, 32);
    bitfields.bmiHeader.biCompression = BI_BITFIELDS;
    // Each case departs from a supported 24- or 32-bit request in one respect, so its name tells
    // why it fails. The last would need 100000 x 100000 x 3 bytes, about 30 thousand million, more
    // than 32 bits can count.
    const Case cases[] = {
        {"16 bits", DibInfo(4, 4, 16), DIB_RGB_COLORS},
        {"8 bits", DibInfo(4, 4, 8), DIB_RGB_COLORS},
        {"bit fields", bitfields, DIB_RGB_COLORS},
        {"width 0", DibInfo(0, 4, 24), DIB_RGB_COLORS},
        {"height 0", DibInfo(4, 0, 24), DIB_RGB_COLORS},
        {"palette colours", DibInfo(4, 4, 24), DIB_PAL_COLORS},
        {"too large", DibInfo(100000, 100000, 24), DIB_RGB_COLORS},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Starts as a non-null marker, so the null found afterwards shows that the failing call
        // itself cleared the pointer.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(nullptr, CreateDIBSection(nullptr, &item.info, item.usage, &bits, nullptr, 0));
        EXPECT_EQ(nullptr, bits);
    }
    // Neither a missing header nor a missing place for the bits may be dereferenced.
    EXPECT_EQ(nullptr, CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0));
}

TEST(GdiBitmap, CompatibleBitmapsAre32BitAndBlack)
{
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 7, 3);
    ASSERT_NE(nullptr, bitmap);
    BITMAP described{};
    GetObjectW(bitmap, sizeof(described), &described);
    EXPECT_EQ(7, described.bmWidth);
    EXPECT_EQ(3, described.bmHeight);
    EXPECT_EQ(32, described.bmBitsPixel);
    // Unlike a DIB section, a compatible bitmap offers no pointer to its pixels.
    EXPECT_EQ(nullptr, described.bmBits);
    {
        CSelected selected(bitmap);
        EXPECT_EQ(RGB(0, 0, 0), GetPixel(selected.GetDc(), 6, 2));
        // Every colour is kept exactly.
        EXPECT_EQ(RGB(1, 254, 127), SetPixel(selected.GetDc(), 3, 1, RGB(1, 254, 127)));
    }
    DeleteObject(bitmap);

    // An empty extent is not a failure: the result is a 1 x 1 bitmap, and the height of 5 is
    // dropped as well.
    HBITMAP empty = CreateCompatibleBitmap(nullptr, 0, 5);
    ASSERT_NE(nullptr, empty);
    GetObjectW(empty, sizeof(described), &described);
    EXPECT_EQ(1, described.bmWidth);
    EXPECT_EQ(1, described.bmHeight);
    DeleteObject(empty);
    EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, -1, 5));
    EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, 100000, 100000));
}

TEST(GdiBitmap, CompatibleBitmapFailuresCanBeInjected)
{
    // The count falls by one with each compatible bitmap refused: here and at the second attempt
    // below, after which the third succeeds. The DIB section created in between does not use any
    // of it up.
    platform::SetCompatibleBitmapFailures(2);
    EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, 4, 4));
    // DIB sections, the program's fallback, still work.
    const BITMAPINFO info = DibInfo(4, 4, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(nullptr, dib);
    DeleteObject(dib);
    EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, 4, 4));
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 4);
    EXPECT_NE(nullptr, bitmap);
    DeleteObject(bitmap);

    platform::SetCompatibleBitmapFailures(5);
    // A new count replaces the old one instead of adding to it, so 0 ends the failures at once.
    platform::SetCompatibleBitmapFailures(0);
    bitmap = CreateCompatibleBitmap(nullptr, 4, 4);
    EXPECT_NE(nullptr, bitmap);
    DeleteObject(bitmap);
}

TEST(GdiBitmap, BitmapsSaveAsPng)
{
    CPixelCanvas canvas(13, 7, RGB(10, 20, 30));
    const std::string path = testing::TempDir() + "gdi-bitmap.png";
    ASSERT_TRUE(platform::SaveBitmapPng(canvas.GetBitmap(), path.c_str()));
    // The header is read back from the file, so the size and format are checked as they were
    // written.
    const CPngHeader header = ReadPngHeader(path);
    EXPECT_TRUE(header.valid);
    EXPECT_EQ(13u, header.width);
    EXPECT_EQ(7u, header.height);
    EXPECT_EQ(8, header.bitDepth);
    EXPECT_EQ(2, header.colorType); // RGB
    EXPECT_FALSE(platform::SaveBitmapPng(nullptr, path.c_str()));
    // A file that cannot be created is reported by the return value.
    EXPECT_FALSE(platform::SaveBitmapPng(canvas.GetBitmap(), "/nonexistent-folder/x.png"));
    std::remove(path.c_str());
}

} // namespace
