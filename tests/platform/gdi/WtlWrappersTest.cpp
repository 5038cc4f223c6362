/*
 * Drives the device context, bitmap, pen, brush and font wrappers and judges them by the pixels
 * that reach a canvas and by the handles they hold. Inner scopes matter here: a memory device
 * context copies back, and an owning wrapper deletes its object, when the scope closes, so the
 * checks after a brace depend on where that brace stands. The later tests draw through a plain
 * handle onto a canvas and look at single pixels, found ink or measured sizes.
 */
#include "PixelCanvas.h"

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Dc.h"
#include "platform/Font.h"
#include "platform/MemoryDc.h"
#include "platform/Pen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kBlue = RGB(10, 40, 200);

TEST(WtlWrappers, MemoryDcDrawsInTargetCoordinatesAndCopiesBackWhenItEnds)
{
    CPixelCanvas target(60, 40);
    const RECT area{10, 10, 40, 30};
    {
        CMemoryDC memory(target.GetDc(), area);
        ASSERT_FALSE(memory.IsNull());
        // Larger than the area on purpose; only the 30 x 20 pixels of the area may arrive in the
        // target.
        memory.FillSolidRect(0, 0, 100, 100, kRed);
        memory.SetPixel(12, 13, kBlue);
        // Nothing reaches the target before the memory device context ends.
        EXPECT_EQ(kWhite, target.At(12, 13));
        POINT origin{};
        memory.GetViewportOrg(&origin);
        // The origin of -10 makes target coordinates usable: (12, 13) lands on pixel (2, 3) of the
        // off-screen bitmap.
        EXPECT_EQ(-10, origin.x);
        EXPECT_EQ(-10, origin.y);
    }
    EXPECT_EQ(area, target.FindInk());
    EXPECT_EQ(kBlue, target.At(12, 13));
    // The last pixel of the area, as its right and bottom edges are exclusive.
    EXPECT_EQ(kRed, target.At(39, 29));
}

TEST(WtlWrappers, MemoryDcOverAMemoryDcWithOrigins)
{
    // Nested off-screen painting, as containers paint their children.
    CPixelCanvas target(60, 40);
    {
        CMemoryDC outer(target.GetDc(), RECT{0, 0, 60, 40});
        outer.FillSolidRect(0, 0, 60, 40, kWhite);
        {
            // Ends before outer is read, and outer ends before the target is checked, so each
            // level has handed its pixels on by then.
            CMemoryDC inner(outer, RECT{20, 5, 30, 15});
            inner.FillSolidRect(20, 5, 10, 10, kBlue);
        }
        EXPECT_EQ(kBlue, outer.GetPixel(25, 10));
    }
    // The white that outer copies back equals the canvas background, so only the blue square
    // counts as ink.
    EXPECT_EQ((RECT{20, 5, 30, 15}), target.FindInk());
}

TEST(WtlWrappers, ManagedWrappersDeleteTheirObjectsAndHandlesDoNot)
{
    // Kept outside the scope so that the raw values can still be queried once the wrappers are
    // gone.
    HDC dcHandle = nullptr;
    HBITMAP bitmapHandle = nullptr;
    HPEN penHandle = nullptr;
    HBRUSH brushHandle = nullptr;
    HFONT fontHandle = nullptr;
    {
        CDC dc;
        dcHandle = dc.CreateCompatibleDC();
        CBitmap bitmap;
        bitmapHandle = bitmap.CreateCompatibleBitmap(dc, 9, 4);
        SIZE size{};
        EXPECT_TRUE(bitmap.GetSize(size));
        EXPECT_EQ(9, size.cx);
        EXPECT_EQ(4, size.cy);
        CPen pen;
        penHandle = pen.CreatePen(PS_SOLID, 2, kRed);
        LOGPEN logPen{};
        EXPECT_TRUE(pen.GetLogPen(logPen));
        EXPECT_EQ(2, logPen.lopnWidth.x);
        CBrush brush;
        brushHandle = brush.CreateSolidBrush(kBlue);
        LOGBRUSH logBrush{};
        EXPECT_TRUE(brush.GetLogBrush(logBrush));
        EXPECT_EQ(kBlue, logBrush.lbColor);
        LOGFONTW logFont{};
        logFont.lfHeight = 20;
        CFont font;
        fontHandle = font.CreateFontIndirect(&logFont);
        LOGFONTW read{};
        EXPECT_TRUE(font.GetLogFont(read));
        EXPECT_EQ(20, read.lfHeight);

        CDCHandle view(dc);
        CBitmapHandle bitmapView(bitmap);
        CPenHandle penView(pen);
        EXPECT_EQ(dcHandle, static_cast<HDC>(view));
        EXPECT_EQ(bitmapHandle, static_cast<HBITMAP>(bitmapView));
        EXPECT_EQ(penHandle, static_cast<HPEN>(penView));
    }
    // A type of 0 means the handle no longer names an object. Nothing is created between the
    // scope's end and these checks, so no new object can have taken over a value.
    EXPECT_EQ(0u, GetObjectType(dcHandle));
    EXPECT_EQ(0u, GetObjectType(bitmapHandle));
    EXPECT_EQ(0u, GetObjectType(penHandle));
    EXPECT_EQ(0u, GetObjectType(brushHandle));
    EXPECT_EQ(0u, GetObjectType(fontHandle));
}

TEST(WtlWrappers, CdcSelectsAndDraws)
{
    CPixelCanvas canvas(30, 20);
    CDCHandle dc(canvas.GetDc());
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kBlue);
    CBrush brush;
    brush.CreateSolidBrush(kRed);
    // The previous objects are kept and selected again below, so that pen and brush are no longer
    // in use when their wrappers delete them.
    HPEN oldPen = dc.SelectPen(pen);
    HBRUSH oldBrush = dc.SelectBrush(brush);
    EXPECT_EQ(static_cast<HPEN>(pen), dc.GetCurrentPen());
    EXPECT_TRUE(dc.Rectangle(2, 2, 10, 10));
    // The outline comes from the pen, the inside from the brush.
    EXPECT_EQ(kBlue, canvas.At(2, 2));
    EXPECT_EQ(kRed, canvas.At(5, 5));
    dc.MoveTo(0, 15);
    dc.LineTo(30, 15);
    // A line leaves out its end point, so 29 is the last pixel drawn, which is also the last
    // column.
    EXPECT_EQ(kBlue, canvas.At(29, 15));
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    // Returns the brush that was selected before, so despite its name stock holds oldBrush, and
    // selecting it again undoes the change.
    HBRUSH stock = dc.SelectStockBrush(NULL_BRUSH);
    EXPECT_EQ(oldBrush, stock);
    dc.SelectBrush(stock);

    // FillSolidRect fills through the background colour and puts it back.
    dc.SetBkColor(RGB(1, 1, 1));
    const RECT rect{20, 2, 25, 7};
    dc.FillSolidRect(&rect, RGB(9, 8, 7));
    EXPECT_EQ(RGB(1, 1, 1), dc.GetBkColor());
    EXPECT_EQ((RECT{20, 2, 25, 7}), canvas.FindColor(RGB(9, 8, 7)));
}

TEST(WtlWrappers, CdcMeasuresAndDrawsText)
{
    CPixelCanvas canvas(200, 40);
    CDCHandle dc(canvas.GetDc());
    LOGFONTW logFont{};
    logFont.lfHeight = 24;
    // The size takes in the terminating zero: 15 units, which fit the 32 of lfFaceName.
    std::memcpy(logFont.lfFaceName, u"Samsung Gothic", sizeof(u"Samsung Gothic"));
    CFont font;
    font.CreateFontIndirect(&logFont);
    HFONT old = dc.SelectFont(font);
    EXPECT_EQ(static_cast<HFONT>(font), dc.GetCurrentFont());
    SIZE whole{};
    EXPECT_TRUE(dc.GetTextExtent(u"이음 text", -1, &whole));
    SIZE counted{};
    int fit = 0;
    // The text is 7 units long, the length that -1 above leaves to be found from the terminator. A
    // limit of 1000 is wide enough for all of them to fit.
    EXPECT_TRUE(dc.GetTextExtentExPoint(u"이음 text", 7, &counted, 1000, &fit));
    EXPECT_EQ(whole.cx, counted.cx);
    EXPECT_EQ(7, fit);
    TEXTMETRICW metrics{};
    EXPECT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_EQ(24, metrics.tmHeight);
    // Keeps the cell behind the text unpainted, so the ink found is the glyphs' own.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlue);
    EXPECT_TRUE(dc.ExtTextOut(5, 5, 0, nullptr, u"이음"));
    const RECT ink = canvas.FindInk();
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 5 + dc.GetDeviceCaps(HORZRES));
    EXPECT_GT(ink.right, ink.left);
    dc.SelectFont(old);
}

} // namespace
