/*
 * Checks how recorded stroke points become ink in a device context, by drawing on small test
 * surfaces and reading pixels back. Points go in as one array in which strokeEnd closes a stroke,
 * and DrawStrokePoints draws an inclusive index range of it at a given scale. Its last argument
 * chooses between the full pen width and a reduced one for diagonals; the reduction itself is
 * tested separately through GetThinnedLineWidth.
 */
#include "ui/compose/StrokeDrawing.h"

#include "tests/ui/harness/SolidImages.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBackground = 0xFFFFFF;
constexpr COLORREF kInk = 0x123456;

// The array may hold several strokes, each closed by a point whose strokeEnd is 1.
CSimpleArray<CStrokePoint> MakeStroke(std::initializer_list<CStrokePoint> points)
{
    CSimpleArray<CStrokePoint> stroke;
    for (const CStrokePoint& point : points) {
        stroke.Add(point);
    }
    return stroke;
}

// Only exact matches count, so a blended edge pixel would be left out.
int CountInkInRow(const CTestSurface& surface, int y, int width)
{
    int count = 0;
    for (int x = 0; x < width; ++x) {
        count += surface.GetPixel(x, y) == kInk ? 1 : 0;
    }
    return count;
}

TEST(StrokeDrawing, DiagonalSegmentsAreThinned)
{
    struct SCase
    {
        int width;
        int x0, y0, x1, y1;
        int expected;
    };
    // Slopes from 0.5 to 1.5 are thinned in either direction, both limits included: (10, 5) and
    // (10, 15) turn 15 into 13, while (100, 49) and (100, 151) keep 15. The vertical case has no
    // horizontal distance to divide by, and a width of 1 does not drop to 0.
    const SCase cases[] = {
        {10, 0, 0, 10, 10, 9},   {15, 0, 0, 10, 10, 13},   {20, 0, 0, 10, -10, 17}, {30, 10, 0, 0, 10, 25},
        {15, 0, 0, 10, 0, 15},   {15, 5, 0, 5, 40, 15},    {15, 0, 0, 10, 5, 13},   {15, 0, 0, 10, 15, 13},
        {15, 0, 0, 100, 49, 15}, {15, 0, 0, 100, 151, 15}, {1, 0, 0, 4, 4, 1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.expected, GetThinnedLineWidth(c.width, c.x0, c.y0, c.x1, c.y1))
            << c.width << " (" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")";
    }
}

TEST(StrokeDrawing, PointsGetDotsAndStrokesGetLines)
{
    CTestSurface surface(40, 20, kBackground);
    // Two strokes: (4,5)-(20,5), then a lone point at (30,15).
    const CSimpleArray<CStrokePoint> points =
        MakeStroke({{4, 5, kInk, 3, 0}, {20, 5, kInk, 3, 1}, {30, 15, kInk, 4, 1}});
    DrawStrokePoints(surface.GetDC()->m_hDC, points, 0, 2, 1.0f, DIAGONAL_FULL_WIDTH);

    EXPECT_EQ(kInk, surface.GetPixel(12, 5)); // on the first stroke
    EXPECT_EQ(kInk, surface.GetPixel(12, 6)); // three pixels wide
    // Three pixels centred on row 5 are rows 4 to 6.
    EXPECT_EQ(kBackground, surface.GetPixel(12, 8));
    EXPECT_EQ(kInk, surface.GetPixel(30, 15)); // the dot of the lone point
    EXPECT_EQ(kBackground, surface.GetPixel(33, 15));
    // This is the midpoint between (20, 5) and (30, 15), where a joining line would pass.
    EXPECT_EQ(kBackground, surface.GetPixel(25, 10)); // no line joins the two strokes
}

TEST(StrokeDrawing, OnlyTheGivenRangeIsDrawnAtTheGivenScale)
{
    CTestSurface surface(40, 40, kBackground);
    const CSimpleArray<CStrokePoint> points =
        MakeStroke({{10, 10, kInk, 8, 0}, {60, 10, kInk, 8, 0}, {60, 60, kInk, 8, 1}});
    // The range holds a single point, yet its line reaches back to the point before it, which lies
    // outside the range.
    DrawStrokePoints(surface.GetDC()->m_hDC, points, 2, 2, 0.5f, DIAGONAL_FULL_WIDTH);

    // Point 2 at (30, 30) joined to point 1 at (30, 5), four pixels wide; point 0 not drawn.
    EXPECT_EQ(kInk, surface.GetPixel(30, 30));
    EXPECT_EQ(kInk, surface.GetPixel(30, 17));
    EXPECT_EQ(kBackground, surface.GetPixel(5, 5));
    // Halfway along the segment from point 0 to point 1, which the range leaves out.
    EXPECT_EQ(kBackground, surface.GetPixel(17, 5));
    EXPECT_EQ(kBackground, surface.GetPixel(30, 36));
}

TEST(StrokeDrawing, ThinnedDiagonalCoversLessOfARow)
{
    // Row 50 lies halfway along the line, far from its ends, so the count sees only the body of
    // the line.
    const CSimpleArray<CStrokePoint> points = MakeStroke({{10, 10, kInk, 15, 0}, {90, 90, kInk, 15, 1}});
    CTestSurface full(100, 100, kBackground);
    CTestSurface thinned(100, 100, kBackground);
    DrawStrokePoints(full.GetDC()->m_hDC, points, 0, 1, 1.0f, DIAGONAL_FULL_WIDTH);
    DrawStrokePoints(thinned.GetDC()->m_hDC, points, 0, 1, 1.0f, DIAGONAL_THINNED);

    // Across a 45-degree line a row holds about width x sqrt(2) pixels: 15 -> 21, 13 -> 18.
    const int fullCount = CountInkInRow(full, 50, 100);
    const int thinnedCount = CountInkInRow(thinned, 50, 100);
    EXPECT_NEAR(21, fullCount, 1);
    EXPECT_NEAR(18, thinnedCount, 1);
}

TEST(StrokeDrawing, FarOutPointsFromAHandedOverRecordAreHarmless)
{
    CTestSurface surface(20, 20, kBackground);
    // The coordinates are the limits of a 32-bit LONG and the width is the largest DWORD, so
    // doubling them exceeds 32 bits. The near point (5, 5) must still land at (10, 10).
    const CSimpleArray<CStrokePoint> points =
        MakeStroke({{0x7FFFFFFF, -0x7FFFFFFF - 1, kInk, 0xFFFFFFFFu, 0}, {5, 5, kInk, 2, 1}});
    DrawStrokePoints(surface.GetDC()->m_hDC, points, 0, 1, 2.0f, DIAGONAL_THINNED);
    EXPECT_EQ(kInk, surface.GetPixel(10, 10));
}

} // namespace
