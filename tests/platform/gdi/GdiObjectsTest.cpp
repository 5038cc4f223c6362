/*
 * Follows GDI objects through their handles: creation, selection into a device context, reading
 * back with GetObjectW and deletion. Several tests turn on one rule: a device context holds what
 * is selected into it, and DeleteObject refuses a held object until another takes its place or the
 * device context is deleted. SelectObject returns the previous object so that it can be put back
 * first. Stock objects stand apart, being shared and surviving deletion. The remaining tests cover
 * the pen, brush and device kinds that are refused, and how a pattern brush is laid over a canvas.
 */
#include "PatternDib.h"
#include "PixelCanvas.h"

#include "platform/Error.h"
#include "platform/GdiExtras.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(220, 20, 30);

TEST(GdiObjects, ANewDeviceContextHoldsTheWhiteBrushAndTheBlackPen)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetCurrentObject(dc, OBJ_BRUSH));
    EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(dc, OBJ_PEN));
    LOGBRUSH brush{};
    ASSERT_EQ(static_cast<int>(sizeof(LOGBRUSH)),
              GetObjectW(GetCurrentObject(dc, OBJ_BRUSH), sizeof(brush), &brush));
    EXPECT_EQ(static_cast<UINT>(BS_SOLID), brush.lbStyle);
    EXPECT_EQ(RGB(255, 255, 255), brush.lbColor);
    BITMAP bitmap{};
    ASSERT_TRUE(GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof(bitmap), &bitmap));
    // Before a bitmap is selected, a memory device context holds a placeholder one pixel wide.
    EXPECT_EQ(1, bitmap.bmWidth);
    EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(dc));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiObjects, StockObjectsAreSharedAndSurviveDeletion)
{
    const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH,
                         NULL_BRUSH,  WHITE_PEN,    BLACK_PEN,  NULL_PEN,     SYSTEM_FONT};
    for (int index : stock) {
        SCOPED_TRACE(index);
        HGDIOBJ object = GetStockObject(index);
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(object, GetStockObject(index));
        // Deleting a stock object reports success and does nothing, so code that deletes whatever
        // brush or pen it was given needs no special case.
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_NE(0u, GetObjectType(object));
    }
    EXPECT_EQ(nullptr, GetStockObject(9));
    LOGBRUSH nullBrush{};
    GetObjectW(GetStockObject(NULL_BRUSH), sizeof(nullBrush), &nullBrush);
    EXPECT_EQ(static_cast<UINT>(BS_NULL), nullBrush.lbStyle);
    LOGPEN nullPen{};
    GetObjectW(GetStockObject(NULL_PEN), sizeof(nullPen), &nullPen);
    EXPECT_EQ(static_cast<UINT>(PS_NULL), nullPen.lopnStyle);
}

TEST(GdiObjects, SelectObjectReturnsThePreviousObjectOfTheSameKind)
{
    CPixelCanvas canvas(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 3, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ oldPen = SelectObject(canvas.GetDc(), pen);
    EXPECT_EQ(GetStockObject(BLACK_PEN), oldPen);
    HGDIOBJ oldBrush = SelectObject(canvas.GetDc(), brush);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), oldBrush);
    // Putting the old object back hands out the test's own pen, which shows that it really was
    // selected and frees it for the DeleteObject below.
    EXPECT_EQ(static_cast<HGDIOBJ>(pen), SelectObject(canvas.GetDc(), oldPen));
    EXPECT_EQ(static_cast<HGDIOBJ>(brush), SelectObject(canvas.GetDc(), oldBrush));
    EXPECT_EQ(nullptr, SelectObject(canvas.GetDc(), nullptr));
    EXPECT_EQ(nullptr, SelectObject(nullptr, pen));
    LOGPEN logPen{};
    ASSERT_EQ(static_cast<int>(sizeof(LOGPEN)), GetObjectW(pen, sizeof(logPen), &logPen));
    EXPECT_EQ(3, logPen.lopnWidth.x);
    EXPECT_EQ(kRed, logPen.lopnColor);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiObjects, ASelectedObjectCannotBeDeleted)
{
    CPixelCanvas canvas(4, 4);
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(canvas.GetDc(), brush);
    EXPECT_FALSE(DeleteObject(brush));
    // It still draws.
    EXPECT_TRUE(Rectangle(canvas.GetDc(), 0, 0, 4, 4));
    // The default black pen is one pixel wide and covers the border, so (1, 1) is the first pixel
    // that shows the brush.
    EXPECT_EQ(kRed, canvas.At(1, 1));
    SelectObject(canvas.GetDc(), old);
    EXPECT_TRUE(DeleteObject(brush));
    // A deleted handle stays invalid.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(0u, GetObjectType(brush));
    EXPECT_EQ(nullptr, SelectObject(canvas.GetDc(), brush));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
}

TEST(GdiObjects, DeletingADeviceContextReleasesItsObjects)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(dc, bitmap);
    SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(pen));
    // Pen and bitmap are never deselected here; deleting the device context is what releases them.
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneDeviceContextAtATime)
{
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 8, 8);
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(first, bitmap);
    ASSERT_NE(nullptr, old);
    EXPECT_EQ(nullptr, SelectObject(second, bitmap));
    // Selecting the bitmap again where it already is remains allowed and returns the bitmap itself
    // as the previous object.
    EXPECT_EQ(static_cast<HGDIOBJ>(bitmap), SelectObject(first, bitmap));
    SelectObject(first, old);
    EXPECT_NE(nullptr, SelectObject(second, bitmap));
    // Bitmaps go only into memory device contexts.
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, display);
    EXPECT_EQ(static_cast<DWORD>(OBJ_DC), GetObjectType(display));
    EXPECT_EQ(nullptr, SelectObject(display, CreateCompatibleBitmap(nullptr, 2, 2)));
    DeleteDC(display);
    DeleteDC(first);
    DeleteDC(second);
    // The bitmap was still selected into the second device context, so this succeeds only after
    // DeleteDC on it.
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiObjects, PensOtherThanSolidAndNullAreRefused)
{
    EXPECT_EQ(nullptr, CreatePen(1, 1, kRed));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    // Only the x part of lopnWidth carries the pen width; y is unused.
    const LOGPEN logPen{PS_SOLID, {2, 0}, kRed};
    HPEN pen = CreatePenIndirect(&logPen);
    ASSERT_NE(nullptr, pen);
    LOGPEN read{};
    GetObjectW(pen, sizeof(read), &read);
    EXPECT_EQ(2, read.lopnWidth.x);
    DeleteObject(pen);
    EXPECT_EQ(nullptr, CreateDCW(u"PRINTER", nullptr, nullptr, nullptr));
}

TEST(GdiObjects, LogBrushesMakeSolidNullAndPatternBrushes)
{
    const LOGBRUSH solid{BS_SOLID, kRed, 0};
    HBRUSH brush = CreateBrushIndirect(&solid);
    LOGBRUSH read{};
    GetObjectW(brush, sizeof(read), &read);
    EXPECT_EQ(kRed, read.lbColor);
    DeleteObject(brush);
    const LOGBRUSH hollow{BS_NULL, 0, 0};
    // A null brush is not created anew: the shared stock handle comes back, so there is nothing to
    // delete here.
    EXPECT_EQ(GetStockObject(NULL_BRUSH), CreateBrushIndirect(&hollow));
    const LOGBRUSH hatched{2, 0, 0};
    EXPECT_EQ(nullptr, CreateBrushIndirect(&hatched));
    EXPECT_EQ(nullptr, CreateBrushIndirect(nullptr));
}

TEST(GdiObjects, PatternBrushesTileTheirPictureFromTheOrigin)
{
    PackedDib8 packed = MakeFourColourPattern();
    // For this style lbColor carries the colour usage and lbHatch the address of the packed
    // picture.
    const LOGBRUSH logBrush{BS_DIBPATTERNPT, DIB_RGB_COLORS, reinterpret_cast<ULONG_PTR>(&packed)};
    HBRUSH brush = CreateBrushIndirect(&logBrush);
    ASSERT_NE(nullptr, brush);
    CPixelCanvas canvas(5, 5);
    // Starting at (1, 1) tells the two possible tile origins apart: from the canvas corner that
    // pixel is yellow, pattern[1][1], while tiling from the rectangle's corner would make it red.
    const RECT rect{1, 1, 5, 5};
    ASSERT_TRUE(FillRect(canvas.GetDc(), &rect, brush));
    // Pixel (x, y) takes pattern pixel (x mod 2, y mod 2), counted from the top-left.
    const COLORREF pattern[2][2] = {{RGB(255, 0, 0), RGB(0, 255, 0)}, {RGB(0, 0, 255), RGB(255, 255, 0)}};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const COLORREF expected = x == 0 || y == 0 ? RGB(255, 255, 255) : pattern[y % 2][x % 2];
            EXPECT_EQ(expected, canvas.At(x, y)) << x << ", " << y;
        }
    }
    DeleteObject(brush);
    EXPECT_EQ(nullptr, CreateDIBPatternBrushPt(&packed, DIB_PAL_COLORS));
    // The same picture was accepted above, so the changed compression field alone causes this
    // refusal.
    packed.header.biCompression = 1;
    EXPECT_EQ(nullptr, CreateDIBPatternBrushPt(&packed, DIB_RGB_COLORS));
}

} // namespace
