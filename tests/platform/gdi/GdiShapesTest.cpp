/*
 * Draws lines, rectangles, ellipses and single pixels with GDI calls into small CPixelCanvas
 * bitmaps, then compares the pixels read back with positions worked out by hand. Pen, brush and
 * background have different colours, so the colour of a pixel tells which tool painted it or that
 * nothing did. The usual path is to build a canvas, select tools into its device context, draw,
 * put the old tools back, delete the new ones and read the pixels. The tests build their own
 * canvases, so they can run in any order. The origin test works without fixed positions: it draws
 * the same shape in two ways and compares the pictures.
 */
#include "PixelCanvas.h"

#include "platform/GdiBlit.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kBlue = RGB(10, 40, 200);

// Right and bottom are exclusive, as in GDI rectangles. An all-zero rectangle therefore contains
// no pixel, which the null pen case uses to say that there is no outline.
bool Contains(const RECT& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Selects a pen and a brush for one drawing and deletes them afterwards.
class CPenAndBrush
{
public:
    // Takes over both handles: the caller creates them in the call and must not delete them. The
    // handles that SelectObject returns are kept, because they have to go back into the device
    // context later.
    CPenAndBrush(HDC dc, HPEN pen, HBRUSH brush) : m_dc(dc), m_pen(pen), m_brush(brush)
    {
        m_oldPen = SelectObject(dc, pen);
        m_oldBrush = SelectObject(dc, brush);
    }
    ~CPenAndBrush()
    {
        // The old objects go back first, because GDI does not delete a pen or brush properly while
        // a device context still holds it. The device context must outlive this object.
        SelectObject(m_dc, m_oldPen);
        SelectObject(m_dc, m_oldBrush);
        DeleteObject(m_pen);
        DeleteObject(m_brush);
    }

private:
    HDC m_dc;
    HPEN m_pen;
    HBRUSH m_brush;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};

struct RectangleCase
{
    const char* name;
    int penStyle;
    int penWidth;
    bool nullBrush;
    RECT outline; // pixels of the pen, when inside outline and not inside interior
    // Has the brush colour, or the background when nullBrush is set. For the three-pixel pen the
    // left border column x 4 widens to 3..5 and the right one x 13 to 12..14, so the interior runs
    // from 6 to 12, exclusive.
    RECT interior;
};

TEST(GdiShapes, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    // Rectangle (4, 5, 14, 12): border pixels x 4..13, y 5..11.
    const RectangleCase cases[] = {
        {"one-pixel pen", PS_SOLID, 1, false, {4, 5, 14, 12}, {5, 6, 13, 11}},
        {"width 0 is one pixel", PS_SOLID, 0, false, {4, 5, 14, 12}, {5, 6, 13, 11}},
        {"null pen fills the whole rectangle", PS_NULL, 0, false, {0, 0, 0, 0}, {4, 5, 14, 12}},
        {"null brush leaves the inside", PS_SOLID, 1, true, {4, 5, 14, 12}, {5, 6, 13, 11}},
        {"three-pixel pen is centred on the border", PS_SOLID, 3, false, {3, 4, 15, 13}, {6, 7, 12, 10}},
        {"two-pixel pen reaches one pixel out", PS_SOLID, 2, false, {3, 4, 15, 13}, {5, 6, 13, 11}},
    };
    // With the two-pixel pen the extra pixel goes outwards: the left border covers x 3..4 and the
    // right one x 13..14, so the interior stays the same as with a one-pixel pen.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CPixelCanvas canvas(20, 20);
        {
            HBRUSH brush =
                item.nullBrush ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(kRed);
            // The inner block ends before the pixels are read, so the tools are already deselected
            // and deleted by then.
            CPenAndBrush tools(canvas.GetDc(), CreatePen(item.penStyle, item.penWidth, kBlue), brush);
            ASSERT_TRUE(Rectangle(canvas.GetDc(), 4, 5, 14, 12));
        }
        // The whole canvas is scanned, not just the border, so a stray pixel outside the outline
        // fails too. ASSERT stops at the first wrong pixel instead of reporting up to 400 of them.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                COLORREF expected = kWhite;
                // The interior is tested first because it lies inside the outline rectangle; in
                // the other order each interior pixel would be expected in the pen's colour.
                if (Contains(item.interior, x, y)) {
                    expected = item.nullBrush ? kWhite : kRed;
                } else if (Contains(item.outline, x, y)) {
                    expected = kBlue;
                }
                ASSERT_EQ(expected, canvas.At(x, y)) << "at " << x << ", " << y;
            }
        }
    }
}

// The canvas starts red so that the default black border and the default white fill both differ
// from untouched pixels. Pixel (5, 5) is the last one of the border and (6, 6) the first one
// outside.
TEST(GdiShapes, RectangleUsesTheDeviceContextsCurrentPenAndBrush)
{
    // A new device context holds the white brush and the black pen.
    CPixelCanvas canvas(10, 10, kRed);
    ASSERT_TRUE(Rectangle(canvas.GetDc(), 1, 1, 6, 6));
    EXPECT_EQ(kBlack, canvas.At(1, 1));
    EXPECT_EQ(kBlack, canvas.At(5, 5));
    EXPECT_EQ(kWhite, canvas.At(3, 3));
    EXPECT_EQ(kRed, canvas.At(6, 6));
    // Corners given in any order describe the same rectangle.
    CPixelCanvas swapped(10, 10, kRed);
    ASSERT_TRUE(Rectangle(swapped.GetDc(), 6, 6, 1, 1));
    EXPECT_EQ(canvas.ReadAll(), swapped.ReadAll());
}

TEST(GdiShapes, FillRectExcludesRightAndBottomEdges)
{
    CPixelCanvas canvas(12, 12);
    HBRUSH brush = CreateSolidBrush(kRed);
    const RECT rect{2, 3, 7, 9};
    ASSERT_TRUE(FillRect(canvas.GetDc(), &rect, brush));
    // The bounding rectangle alone would also match a fill with holes, so the count follows: x
    // 2..6 and y 3..8 give 5 * 6 = 30 pixels.
    EXPECT_EQ(rect, canvas.FindColor(kRed));
    EXPECT_EQ(5 * 6, canvas.CountColor(kRed));
    // The null brush fills nothing.
    const RECT other{8, 8, 11, 11};
    // Filling with the null brush still counts as success; only the pixels show that nothing was
    // painted.
    EXPECT_TRUE(FillRect(canvas.GetDc(), &other, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
    EXPECT_TRUE(canvas.IsAll(other, kWhite));
    // Drawing beyond the bitmap is cut at its edges.
    const RECT huge{-100, -100, 100, 100};
    ASSERT_TRUE(FillRect(canvas.GetDc(), &huge, brush));
    EXPECT_EQ(12 * 12, canvas.CountColor(kRed));
    DeleteObject(brush);
    // The handle is used after its deletion on purpose: FillRect has to report failure for it.
    EXPECT_FALSE(FillRect(canvas.GetDc(), &rect, brush));
}

using CPointSet = std::set<std::pair<int, int>>;

// Matches the exact colour and returns (x, y) pairs. A set has no drawing order, so a line drawn
// leftwards can be compared with a list written in any order.
CPointSet CollectColor(const CPixelCanvas& canvas, COLORREF color)
{
    CPointSet points;
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            if (canvas.At(x, y) == color) {
                points.insert({x, y});
            }
        }
    }
    return points;
}

// The start point belongs to the expected pixels and the end point does not. This is why the
// leftwards case from x 7 to x 2 expects 3..7 and not 2..6.
struct LineCase
{
    const char* name;
    POINT from;
    POINT to;
    CPointSet expected;
};

TEST(GdiShapes, OnePixelLinesStopBeforeTheirEndPoint)
{
    const LineCase cases[] = {
        {"horizontal", {2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"leftwards", {7, 3}, {2, 3}, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {"vertical", {4, 1}, {4, 5}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
        {"diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"up and left", {6, 6}, {3, 3}, {{6, 6}, {5, 5}, {4, 4}}},
        {"a point draws nothing", {4, 4}, {4, 4}, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CPixelCanvas canvas(10, 10);
        HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
        HGDIOBJ old = SelectObject(canvas.GetDc(), pen);
        // Starts at -1 so that the 0 checked below must have been written by MoveToEx, as the
        // position of a new device context.
        POINT previous{-1, -1};
        ASSERT_TRUE(MoveToEx(canvas.GetDc(), item.from.x, item.from.y, &previous));
        EXPECT_EQ(0, previous.x);
        ASSERT_TRUE(LineTo(canvas.GetDc(), item.to.x, item.to.y));
        SelectObject(canvas.GetDc(), old);
        DeleteObject(pen);
        EXPECT_EQ(item.expected, CollectColor(canvas, kBlue));
    }
}

TEST(GdiShapes, LineToMovesTheCurrentPositionAndPolylineDoesNot)
{
    CPixelCanvas canvas(10, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HGDIOBJ old = SelectObject(canvas.GetDc(), pen);
    MoveToEx(canvas.GetDc(), 1, 1, nullptr);
    LineTo(canvas.GetDc(), 4, 1);
    LineTo(canvas.GetDc(), 4, 4);
    // The corner (4, 1) is left out by the first line and drawn by the second as its start, so
    // joined lines have no gap. Only the final end point (4, 4) stays empty.
    EXPECT_EQ((CPointSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}), CollectColor(canvas, kBlue));

    CPixelCanvas second(10, 10);
    // The pen leaves the first device context before it enters the second. This must come before
    // the next line, which overwrites old with the second canvas's own pen.
    SelectObject(canvas.GetDc(), old);
    old = SelectObject(second.GetDc(), pen);
    MoveToEx(second.GetDc(), 8, 8, nullptr);
    const POINT points[] = {{1, 1}, {4, 1}, {4, 4}};
    ASSERT_TRUE(Polyline(second.GetDc(), points, 3));
    // Draws the single pixel (8, 8). Had Polyline moved the current position to its last point,
    // the line would start at (4, 4) instead.
    LineTo(second.GetDc(), 8, 9); // still from (8, 8)
    EXPECT_EQ((CPointSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {8, 8}}),
              CollectColor(second, kBlue));
    // One point makes no segment, so the call fails.
    EXPECT_FALSE(Polyline(second.GetDc(), points, 1));
    SelectObject(second.GetDc(), old);
    DeleteObject(pen);
}

TEST(GdiShapes, WideLinesAreCentredWithRoundEnds)
{
    CPixelCanvas canvas(24, 20);
    HPEN pen = CreatePen(PS_SOLID, 3, kBlue);
    HGDIOBJ old = SelectObject(canvas.GetDc(), pen);
    MoveToEx(canvas.GetDc(), 5, 10, nullptr);
    LineTo(canvas.GetDc(), 15, 10);
    // Three rows centred on y 10, from one pixel before the start to one after the end.
    EXPECT_EQ((RECT{4, 9, 17, 12}), canvas.FindColor(kBlue));
    // The columns are 4..16, which is 13, and the rows 9..11. The full count means that with this
    // width the round ends leave no gap in the corners of the bounding rectangle.
    EXPECT_EQ(13 * 3, canvas.CountColor(kBlue));

    canvas.Fill(kWhite);
    MoveToEx(canvas.GetDc(), 10, 2, nullptr);
    LineTo(canvas.GetDc(), 10, 8);
    // The same rule turned upright: x 9..11 around 10, and y from 1, one before the start, to 9,
    // one after the end.
    EXPECT_EQ((RECT{9, 1, 12, 10}), canvas.FindColor(kBlue));
    SelectObject(canvas.GetDc(), old);
    DeleteObject(pen);

    // A null pen draws no line.
    canvas.Fill(kWhite);
    old = SelectObject(canvas.GetDc(), GetStockObject(NULL_PEN));
    MoveToEx(canvas.GetDc(), 1, 1, nullptr);
    LineTo(canvas.GetDc(), 20, 1);
    // An all-zero rectangle from FindInk stands for a canvas without any drawn pixel.
    EXPECT_EQ((RECT{0, 0, 0, 0}), canvas.FindInk());
    SelectObject(canvas.GetDc(), old);
}

TEST(GdiShapes, EllipseFillsTheInscribedEllipse)
{
    CPixelCanvas canvas(20, 14);
    {
        // Without a pen, the brush alone has to reach all four sides of the bounding rectangle.
        CPenAndBrush tools(canvas.GetDc(), CreatePen(PS_NULL, 0, 0), CreateSolidBrush(kRed));
        ASSERT_TRUE(Ellipse(canvas.GetDc(), 2, 2, 12, 8));
    }
    EXPECT_EQ((RECT{2, 2, 12, 8}), canvas.FindInk());
    EXPECT_EQ(kWhite, canvas.At(2, 2));
    EXPECT_EQ(kWhite, canvas.At(11, 7));
    EXPECT_EQ(kRed, canvas.At(7, 5));
    for (int y = 2; y < 8; ++y) {
        for (int x = 2; x < 12; ++x) {
            // The pixels span x 2..11 and y 2..7, so the mirror of x is 2 + 11 - x and that of y
            // is 2 + 7 - y. Together the two checks catch an ellipse that is shifted by one pixel
            // or rounded differently on one side.
            EXPECT_EQ(canvas.At(x, y), canvas.At(13 - x, y)) << x << ", " << y;
            EXPECT_EQ(canvas.At(x, y), canvas.At(x, 9 - y)) << x << ", " << y;
        }
    }

    // A dot of radius 1 with a one-pixel pen covers the 2 x 2 pixels around the point.
    canvas.Fill(kWhite);
    {
        CPenAndBrush tools(canvas.GetDc(), CreatePen(PS_SOLID, 0, kBlue), CreateSolidBrush(kBlue));
        ASSERT_TRUE(Ellipse(canvas.GetDc(), 9, 9, 11, 11));
    }
    EXPECT_EQ((RECT{9, 9, 11, 11}), canvas.FindInk());
    // All four pixels are covered, so no corner is lost at this smallest size.
    EXPECT_EQ(4, canvas.CountColor(kBlue));

    // The outline is in the pen's colour at the edge and the inside in the brush's.
    canvas.Fill(kWhite);
    {
        CPenAndBrush tools(canvas.GetDc(), CreatePen(PS_SOLID, 1, kBlue), CreateSolidBrush(kRed));
        ASSERT_TRUE(Ellipse(canvas.GetDc(), 2, 2, 16, 12));
    }
    EXPECT_EQ((RECT{2, 2, 16, 12}), canvas.FindInk());
    // Row 6 is near the middle, where the ellipse touches its left side at x 2 and its right side
    // at x 15.
    EXPECT_EQ(kBlue, canvas.At(2, 6));
    EXPECT_EQ(kBlue, canvas.At(15, 6));
    EXPECT_EQ(kRed, canvas.At(8, 6));
}

TEST(GdiShapes, PixelsOutsideTheBitmapAreInvalid)
{
    CPixelCanvas canvas(4, 3);
    // (3, 2) is the last pixel of the 4 x 3 bitmap. The failing calls below are each one step
    // outside: x equal to the width, x at -1 and y equal to the height.
    EXPECT_EQ(kRed, SetPixel(canvas.GetDc(), 3, 2, kRed));
    EXPECT_EQ(kRed, GetPixel(canvas.GetDc(), 3, 2));
    EXPECT_EQ(CLR_INVALID, SetPixel(canvas.GetDc(), 4, 2, kRed));
    EXPECT_EQ(CLR_INVALID, GetPixel(canvas.GetDc(), -1, 0));
    EXPECT_EQ(CLR_INVALID, GetPixel(canvas.GetDc(), 0, 3));
    EXPECT_EQ(CLR_INVALID, GetPixel(nullptr, 0, 0));
}

// Each drawing call once with origins set and once at the shifted place on a plain canvas; the
// two pictures must be the same.
struct OriginCase
{
    const char* name;
    // Adds the two offsets to destination coordinates only. Source coordinates of the copying
    // calls stay at 0, 0, because the source canvas has no origin set.
    std::function<void(HDC, int, int)> draw;
};

TEST(GdiShapes, EveryPrimitiveHonoursViewportAndWindowOrigins)
{
    CPixelCanvas source(6, 6, kRed);
    // One blue corner makes the source picture asymmetric, so a copy that is mirrored or starts at
    // the wrong source pixel shows. It is also the one pixel that TransparentImage draws, since
    // red is its transparent colour.
    SetPixel(source.GetDc(), 0, 0, kBlue);
    const OriginCase cases[] = {
        {"FillRect",
         [](HDC dc, int dx, int dy) {
             HBRUSH brush = CreateSolidBrush(kBlue);
             const RECT rect{4 + dx, 5 + dy, 9 + dx, 8 + dy};
             FillRect(dc, &rect, brush);
             DeleteObject(brush);
         }},
        {"Rectangle", [](HDC dc, int dx, int dy) { Rectangle(dc, 2 + dx, 3 + dy, 12 + dx, 10 + dy); }},
        {"Ellipse", [](HDC dc, int dx, int dy) { Ellipse(dc, 2 + dx, 3 + dy, 12 + dx, 10 + dy); }},
        {"LineTo",
         [](HDC dc, int dx, int dy) {
             MoveToEx(dc, 1 + dx, 2 + dy, nullptr);
             LineTo(dc, 9 + dx, 7 + dy);
         }},
        {"SetPixel", [](HDC dc, int dx, int dy) { SetPixel(dc, 5 + dx, 5 + dy, kBlue); }},
        {"BitBlt", [&source](HDC dc, int dx,
                             int dy) { BitBlt(dc, 3 + dx, 4 + dy, 6, 6, source.GetDc(), 0, 0, SRCCOPY); }},
        {"StretchBlt",
         [&source](HDC dc, int dx, int dy) {
             StretchBlt(dc, 3 + dx, 4 + dy, 12, 9, source.GetDc(), 0, 0, 6, 6, SRCCOPY);
         }},
        {"TransparentImage",
         [&source](HDC dc, int dx, int dy) {
             TransparentImage(dc, 3 + dx, 4 + dy, 6, 6, source.GetDc(), 0, 0, 6, 6, kRed);
         }},
        {"AlphaBlend",
         [&source](HDC dc, int dx, int dy) {
             AlphaBlend(dc, 3 + dx, 4 + dy, 6, 6, source.GetDc(), 0, 0, 6, 6,
                        BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0});
         }},
        {"ExtTextOutW",
         [](HDC dc, int dx, int dy) { ExtTextOutW(dc, 2 + dx, 1 + dy, 0, nullptr, u"가a", 2, nullptr); }},
        {"DrawTextW",
         [](HDC dc, int dx, int dy) {
             RECT rect{1 + dx, 1 + dy, 30 + dx, 20 + dy};
             DrawTextW(dc, u"홈a", -1, &rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
         }},
    };
    // Cases that select no tools draw with the defaults of a new device context, which are the
    // same on both canvases.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CPixelCanvas moved(40, 30);
        SetViewportOrgEx(moved.GetDc(), 5, 7, nullptr);
        SetWindowOrgEx(moved.GetDc(), 2, 1, nullptr);
        item.draw(moved.GetDc(), 0, 0);
        CPixelCanvas plain(40, 30);
        // A device position is the logical one minus the window origin plus the viewport origin: 0
        // - 2 + 5 = 3 across and 0 - 1 + 7 = 6 down. Changing an origin above means changing these
        // offsets too.
        item.draw(plain.GetDc(), 3, 6);
        // Without this check, a call that draws nothing at all would pass, since two blank
        // canvases are equal.
        EXPECT_NE((RECT{0, 0, 0, 0}), plain.FindInk());
        EXPECT_EQ(plain.ReadAll(), moved.ReadAll());
    }
}

TEST(GdiShapes, OriginCallsReportThePreviousOrigin)
{
    CPixelCanvas canvas(4, 4);
    POINT previous{};
    ASSERT_TRUE(SetViewportOrgEx(canvas.GetDc(), -3, 4, &previous));
    EXPECT_EQ(0, previous.x);
    // The reported origin is the one before the move, (-3, 4). The offset is added to it, giving
    // (-2, 5), which is read back below.
    ASSERT_TRUE(OffsetViewportOrgEx(canvas.GetDc(), 1, 1, &previous));
    EXPECT_EQ(-3, previous.x);
    EXPECT_EQ(4, previous.y);
    POINT origin{};
    ASSERT_TRUE(GetViewportOrgEx(canvas.GetDc(), &origin));
    EXPECT_EQ(-2, origin.x);
    EXPECT_EQ(5, origin.y);
    ASSERT_TRUE(SetWindowOrgEx(canvas.GetDc(), 7, 8, nullptr));
    ASSERT_TRUE(GetWindowOrgEx(canvas.GetDc(), &origin));
    EXPECT_EQ(7, origin.x);
    EXPECT_FALSE(SetViewportOrgEx(nullptr, 0, 0, nullptr));
}

} // namespace
