/*
 * Checks the copying calls pixel by pixel: BitBlt, StretchBlt, TransparentImage and AlphaBlend.
 * Most tests paint a small source in which each pixel has its own colour, copy it onto a canvas of
 * one plain colour and then work out from the colours found which source pixel arrived where.
 * Rectangles of changed pixels show that nothing outside the target was touched. Expected values
 * come from the plain arithmetic of the operation, with a tolerance of one per channel where
 * blending has to round.
 */
#include "PixelCanvas.h"

#include "platform/GdiBlit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The background of a canvas created without a colour. FindInk gives the bounds of what differs
// from it, with right and bottom exclusive.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kKey = RGB(255, 0, 255);

// Distinct colours for the source pixels: column c, row r.
COLORREF Paint(int column, int row)
{
    // The colours stay distinct only while the sums fit a byte. The largest canvas here, 8 x 8,
    // reaches red 150 and green 225, so none wraps round or equals white.
    return RGB(static_cast<BYTE>(10 + column * 20), static_cast<BYTE>(15 + row * 30), 77);
}

// A source canvas whose pixel (c, r) is Paint(c, r).
void PaintSource(CPixelCanvas& canvas)
{
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            SetPixel(canvas.GetDc(), x, y, Paint(x, y));
        }
    }
}

TEST(GdiBlit, BitBltCopiesAndCutsAtBothBitmaps)
{
    CPixelCanvas source(5, 4);
    PaintSource(source);
    CPixelCanvas dest(10, 10);
    ASSERT_TRUE(BitBlt(dest.GetDc(), 2, 3, 5, 4, source.GetDc(), 0, 0, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(Paint(x, y), dest.At(x + 2, y + 3));
        }
    }
    // The block of 5 x 4 at (2, 3) ends before column 7 and row 7; any stray pixel would widen
    // these bounds.
    EXPECT_EQ((RECT{2, 3, 7, 7}), dest.FindInk());

    // Source pixels beyond the source bitmap are not copied.
    dest.Fill(kWhite);
    ASSERT_TRUE(BitBlt(dest.GetDc(), 0, 0, 10, 10, source.GetDc(), 3, 2, SRCCOPY));
    // From (3, 2) the 5 x 4 source has only two columns and two rows left, so 2 x 2 pixels arrive
    // although 10 x 10 were asked for, and the call still succeeds.
    EXPECT_EQ((RECT{0, 0, 2, 2}), dest.FindInk());
    EXPECT_EQ(Paint(3, 2), dest.At(0, 0));
    EXPECT_EQ(Paint(4, 3), dest.At(1, 1));

    // Negative source positions likewise.
    dest.Fill(kWhite);
    ASSERT_TRUE(BitBlt(dest.GetDc(), 0, 0, 4, 4, source.GetDc(), -2, -1, SRCCOPY));
    // Source pixel (0, 0) lies two columns and one row into the request, so it lands at (2, 1),
    // and the columns and rows before it stay white.
    EXPECT_EQ((RECT{2, 1, 4, 4}), dest.FindInk());
    EXPECT_EQ(Paint(0, 0), dest.At(2, 1));

    // A raster operation other than SRCCOPY is refused, as is a missing source in the next line.
    EXPECT_FALSE(BitBlt(dest.GetDc(), 0, 0, 4, 4, source.GetDc(), 0, 0, 0x00EE0086));
    EXPECT_FALSE(BitBlt(dest.GetDc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
}

TEST(GdiBlit, BitBltWithinOneBitmapCopiesOverlappingAreas)
{
    // Each copy moves a block over itself; every pixel of the destination must get the source
    // pixel as it was before the copy began, in whichever direction the block moves.
    const struct
    {
        const char* name;
        int x, y, width, height, sourceX, sourceY;
    } moves[] = {
        {"down and right by one", 1, 1, 7, 7, 0, 0},
        {"up by three, as a list scrolls on", 0, 0, 8, 5, 0, 3},
        {"down by two, as it scrolls back", 0, 2, 8, 6, 0, 0},
        {"left by one", 0, 0, 7, 8, 1, 0},
        {"right by two, part of the rows", 2, 3, 5, 3, 0, 3},
        {"up and left", 0, 0, 6, 6, 2, 2},
        {"onto itself", 1, 1, 5, 5, 1, 1},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        CPixelCanvas canvas(8, 8);
        PaintSource(canvas);
        // The expected pixels come from this snapshot, because the canvas is both source and
        // destination and has changed once the copy is done.
        const std::vector<COLORREF> before = canvas.ReadAll();
        ASSERT_TRUE(BitBlt(canvas.GetDc(), move.x, move.y, move.width, move.height, canvas.GetDc(),
                           move.sourceX, move.sourceY, SRCCOPY));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool moved =
                    x >= move.x && x < move.x + move.width && y >= move.y && y < move.y + move.height;
                // For the second move, destination (2, 1) must hold what was at (2, 4), entry 4 *
                // 8 + 2 = 34 of the snapshot. A pixel outside the block maps to itself and so must
                // be unchanged.
                const int fromX = moved ? x - move.x + move.sourceX : x;
                const int fromY = moved ? y - move.y + move.sourceY : y;
                ASSERT_EQ(before[static_cast<std::size_t>(fromY * 8 + fromX)], canvas.At(x, y))
                    << x << ", " << y;
            }
        }
    }
}

struct StretchCase
{
    const char* name;
    int destX, destWidth, sourceX, sourceWidth;
    // One entry for each of the 8 destination columns, since the loop below reads all of them.
    std::vector<int> expectedColumns; // source column per destination column 0.., -1 untouched
};

TEST(GdiBlit, StretchBltTakesTheNearestSourcePixel)
{
    // A 4-pixel row A B C D stretched along x; the destination is 8 pixels wide.
    const StretchCase cases[] = {
        {"twice as wide", 0, 8, 0, 4, {0, 0, 1, 1, 2, 2, 3, 3}},
        {"half as wide takes the centre samples", 0, 2, 0, 4, {1, 3, -1, -1, -1, -1, -1, -1}},
        {"same size", 2, 4, 0, 4, {-1, -1, 0, 1, 2, 3, -1, -1}},
        {"mirrored by a negative destination width", 4, -4, 0, 4, {3, 2, 1, 0, -1, -1, -1, -1}},
        {"mirrored by a negative source width", 0, 4, 4, -4, {3, 2, 1, 0, -1, -1, -1, -1}},
        {"both negative is not mirrored", 4, -4, 4, -4, {0, 1, 2, 3, -1, -1, -1, -1}},
        {"mirrored and stretched", 8, -8, 0, 4, {3, 3, 2, 2, 1, 1, 0, 0}},
        {"three onto five", 0, 5, 0, 3, {0, 0, 1, 2, 2, -1, -1, -1}},
    };
    // The sample is taken at the centre of each destination pixel: column d reads source column
    // (2d + 1) * sourceWidth / (2 * destWidth), rounded down. Three onto five gives 3/10, 9/10,
    // 15/10, 21/10 and 27/10, that is 0, 0, 1, 2, 2. A negative width runs left from its start, so
    // 4 with -4 covers columns 0 to 3.
    CPixelCanvas source(4, 1);
    PaintSource(source);
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CPixelCanvas dest(8, 1);
        ASSERT_TRUE(StretchBlt(dest.GetDc(), item.destX, 0, item.destWidth, 1, source.GetDc(), item.sourceX,
                               0, item.sourceWidth, 1, SRCCOPY));
        for (int x = 0; x < 8; ++x) {
            const int column = item.expectedColumns[static_cast<std::size_t>(x)];
            EXPECT_EQ(column < 0 ? kWhite : Paint(column, 0), dest.At(x, 0)) << "column " << x;
        }
    }
}

TEST(GdiBlit, StretchBltMirrorsRowsAndShrinksBothWays)
{
    CPixelCanvas source(6, 4);
    PaintSource(source);
    CPixelCanvas dest(6, 4);
    // Upside down.
    ASSERT_TRUE(StretchBlt(dest.GetDc(), 0, 4, 6, -4, source.GetDc(), 0, 0, 6, 4, SRCCOPY));
    // Starting at row 4 with height -4 covers rows 3 down to 0, so the source's first row ends at
    // the bottom.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(Paint(x, 3 - y), dest.At(x, y));
        }
    }
    // Down to 3 x 2: the centre samples 1, 3, 5 and 1, 3.
    dest.Fill(kWhite);
    ASSERT_TRUE(StretchBlt(dest.GetDc(), 0, 0, 3, 2, source.GetDc(), 0, 0, 6, 4, SRCCOPY));
    EXPECT_EQ(Paint(1, 1), dest.At(0, 0));
    EXPECT_EQ(Paint(5, 3), dest.At(2, 1));
    EXPECT_EQ((RECT{0, 0, 3, 2}), dest.FindInk());
}

TEST(GdiBlit, TransparentImageSkipsTheKeyColour)
{
    CPixelCanvas source(4, 2, kKey);
    SetPixel(source.GetDc(), 1, 0, RGB(1, 2, 3));
    // One step off in blue alone: the key must match exactly, so this pixel is copied.
    SetPixel(source.GetDc(), 2, 1, RGB(255, 0, 254)); // near the key, but not it
    CPixelCanvas dest(8, 4, RGB(9, 9, 9));
    ASSERT_TRUE(TransparentImage(dest.GetDc(), 1, 1, 4, 2, source.GetDc(), 0, 0, 4, 2, kKey));
    EXPECT_EQ(RGB(1, 2, 3), dest.At(2, 1));
    EXPECT_EQ(RGB(255, 0, 254), dest.At(3, 2));
    // The canvas has 8 * 4 = 32 pixels and only the two that are not the key may have changed,
    // each moved by the offset (1, 1).
    EXPECT_EQ(2, 32 - dest.CountColor(RGB(9, 9, 9)));

    // A bitmap handle works as the source too, and the copy stretches.
    CPixelCanvas stretched(8, 4, RGB(9, 9, 9));
    ASSERT_TRUE(TransparentImage(stretched.GetDc(), 0, 0, 8, 4, source.GetBitmap(), 0, 0, 4, 2, kKey));
    // At twice the size source pixel (1, 0) becomes the block of columns 2 and 3, rows 0 and 1.
    // Two such blocks make the 8 changed pixels counted below.
    EXPECT_EQ((RECT{2, 0, 4, 2}), stretched.FindColor(RGB(1, 2, 3)));
    EXPECT_EQ((RECT{4, 2, 6, 4}), stretched.FindColor(RGB(255, 0, 254)));
    EXPECT_EQ(8, 32 - stretched.CountColor(RGB(9, 9, 9)));
    EXPECT_FALSE(TransparentImage(stretched.GetDc(), 0, 0, 8, 4, nullptr, 0, 0, 4, 2, kKey));
}

BYTE Blend(BYTE source, BYTE dest, int alpha)
{
    // Adding 127 rounds to the nearest value instead of down. Source 0 over 200 at alpha 50 is
    // 41000 / 255 = 160.8 and gives 161. Alpha 0 gives the destination exactly and 255 the source.
    return static_cast<BYTE>((source * alpha + dest * (255 - alpha) + 127) / 255);
}

// Allows one step per channel, so that a blend which rounds differently from Blend still passes.
void ExpectNear(COLORREF expected, COLORREF actual)
{
    EXPECT_NEAR(GetRValue(expected), GetRValue(actual), 1);
    EXPECT_NEAR(GetGValue(expected), GetGValue(actual), 1);
    EXPECT_NEAR(GetBValue(expected), GetBValue(actual), 1);
}

TEST(GdiBlit, AlphaBlendWithAConstantAlpha)
{
    const COLORREF back = RGB(200, 100, 40);
    const COLORREF front = RGB(0, 60, 250);
    // The ends of the range are included: 0 must leave the background and 255 must replace it.
    for (int alpha : {0, 50, 150, 255}) {
        SCOPED_TRACE(alpha);
        CPixelCanvas source(3, 3, front);
        CPixelCanvas dest(6, 6, back);
        ASSERT_TRUE(AlphaBlend(dest.GetDc(), 1, 2, 3, 3, source.GetDc(), 0, 0, 3, 3,
                               BLENDFUNCTION{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0}));
        const COLORREF expected = RGB(Blend(0, 200, alpha), Blend(60, 100, alpha), Blend(250, 40, alpha));
        ExpectNear(expected, dest.At(1, 2));
        ExpectNear(expected, dest.At(3, 4));
        // The blended block covers columns 1 to 3 and rows 2 to 4; these three pixels touch it on
        // the left, on the right and below.
        EXPECT_EQ(back, dest.At(0, 2));
        EXPECT_EQ(back, dest.At(4, 4));
        EXPECT_EQ(back, dest.At(1, 5));
    }
}

TEST(GdiBlit, AlphaBlendStretchesLikeStretchBlt)
{
    CPixelCanvas source(2, 1, RGB(0, 0, 0));
    SetPixel(source.GetDc(), 1, 0, RGB(255, 255, 255));
    CPixelCanvas dest(4, 1, RGB(100, 100, 100));
    ASSERT_TRUE(AlphaBlend(dest.GetDc(), 0, 0, 4, 1, source.GetDc(), 0, 0, 2, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, 150, 0}));
    // Columns 1 and 2 lie on either side of the edge between the two source pixels. Black gives
    // 100 * 105 / 255 = 41 and white 150 more, 191; a smoothing stretch would give values in
    // between.
    ExpectNear(RGB(41, 41, 41), dest.At(1, 0));
    ExpectNear(RGB(191, 191, 191), dest.At(2, 0));
}

// A 32-bit top-down DIB section with premultiplied pixels.
HBITMAP CreateArgbDib(int width, int height, std::uint32_t** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first, so bits[0] is the top left pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    *bits = static_cast<std::uint32_t*>(pixels);
    // The caller owns the bitmap and must delete it; the pixel pointer is good only until then.
    return bitmap;
}

TEST(GdiBlit, AlphaBlendWithPerPixelAlpha)
{
    std::uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateArgbDib(3, 1, &bits);
    ASSERT_NE(nullptr, bitmap);
    bits[0] = 0xFFFF0000u; // opaque red
    // Premultiplied means that the colour is already scaled by its alpha: full blue, 255, at alpha
    // 0x80 is stored as 0x80.
    bits[1] = 0x80000080u; // half-transparent blue, premultiplied
    bits[2] = 0x00000000u; // transparent
    HDC sourceDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(sourceDc, bitmap);
    const COLORREF back = RGB(0, 200, 0);
    CPixelCanvas dest(3, 1, back);
    ASSERT_TRUE(AlphaBlend(dest.GetDc(), 0, 0, 3, 1, sourceDc, 0, 0, 3, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}));
    EXPECT_EQ(RGB(255, 0, 0), dest.At(0, 0));
    // The source is added as it stands and the background keeps the share 255 - 128 = 127: green
    // is 200 * 127 / 255, about 100, and blue stays 128.
    ExpectNear(RGB(0, 100, 128), dest.At(1, 0));
    EXPECT_EQ(back, dest.At(2, 0));

    // With a constant alpha as well, both count.
    dest.Fill(back);
    ASSERT_TRUE(AlphaBlend(dest.GetDc(), 0, 0, 3, 1, sourceDc, 0, 0, 3, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, 128, AC_SRC_ALPHA}));
    // The constant alpha scales the source's colour and its alpha alike. Red becomes 128 and
    // leaves green 200 * 127 / 255, about 100. In the next pixel blue and alpha both fall to 64,
    // and green keeps 200 * 191 / 255, about 150.
    ExpectNear(RGB(128, 100, 0), dest.At(0, 0));
    ExpectNear(RGB(0, 150, 64), dest.At(1, 0));

    // Without AC_SRC_ALPHA the alpha bytes are ignored.
    dest.Fill(back);
    ASSERT_TRUE(
        AlphaBlend(dest.GetDc(), 0, 0, 3, 1, sourceDc, 0, 0, 3, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0}));
    // The pixel that was transparent above is now drawn as opaque black.
    EXPECT_EQ(RGB(0, 0, 0), dest.At(2, 0));
    SelectObject(sourceDc, old);
    DeleteDC(sourceDc);
    DeleteObject(bitmap);
}

TEST(GdiBlit, AlphaBlendRefusesNegativeExtentsAndSourcesBeyondTheBitmap)
{
    CPixelCanvas source(4, 4);
    CPixelCanvas dest(4, 4);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 100, 0};
    // StretchBlt mirrors on a negative width; AlphaBlend fails instead.
    EXPECT_FALSE(AlphaBlend(dest.GetDc(), 4, 0, -4, 4, source.GetDc(), 0, 0, 4, 4, blend));
    // Columns 1 to 4 reach one past the 4-pixel source. BitBlt would cut such a request, while
    // this call fails as a whole.
    EXPECT_FALSE(AlphaBlend(dest.GetDc(), 0, 0, 4, 4, source.GetDc(), 1, 0, 4, 4, blend));
    EXPECT_FALSE(
        AlphaBlend(dest.GetDc(), 0, 0, 4, 4, source.GetDc(), 0, 0, 4, 4, BLENDFUNCTION{1, 0, 100, 0}));
    // The same call with no argument out of line succeeds, so each refusal above is due to the one
    // argument it changes.
    EXPECT_TRUE(AlphaBlend(dest.GetDc(), 0, 0, 4, 4, source.GetDc(), 0, 0, 4, 4, blend));
}

TEST(GdiBlit, BottomUpDibSectionsKeepTheirOrientationThroughCopies)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 3;
    // A positive height makes this a bottom-up bitmap, while the canvas is addressed from the top.
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, dib);
    HDC dibDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dibDc, dib);

    CPixelCanvas source(3, 2);
    PaintSource(source);
    ASSERT_TRUE(BitBlt(dibDc, 0, 0, 3, 2, source.GetDc(), 0, 0, SRCCOPY));
    // The first row in memory is the bottom row: blue, green, red bytes, rows of 12 bytes.
    const BYTE* bytes = static_cast<const BYTE*>(bits);
    EXPECT_EQ(GetBValue(Paint(0, 1)), bytes[0]);
    EXPECT_EQ(GetGValue(Paint(0, 1)), bytes[1]);
    EXPECT_EQ(GetRValue(Paint(0, 1)), bytes[2]);
    // The second row in memory is the top one and starts at byte 12, as 9 bytes of pixels are
    // padded to 12. Pixel 2 adds 6 and its red byte 2 more.
    EXPECT_EQ(GetRValue(Paint(2, 0)), bytes[12 + 8]);

    CPixelCanvas back(3, 2);
    ASSERT_TRUE(BitBlt(back.GetDc(), 0, 0, 3, 2, dibDc, 0, 0, SRCCOPY));
    // Copying back must give the same picture; an orientation applied in only one direction would
    // turn it upside down.
    EXPECT_EQ(source.ReadAll(), back.ReadAll());
    // The device context lets go of the DIB section first; only then are the two deleted.
    SelectObject(dibDc, old);
    DeleteDC(dibDc);
    DeleteObject(dib);
}

} // namespace
