/*
 * Drives a stroke canvas with scripted pen events and checks both the points it records and the
 * pixels it paints. Write() plays one stroke as down, moves and up; the tests then read the point
 * list, the extents or a painted test surface. Pen points count from the canvas's own corner,
 * while Paint places them at the frame, so canvas point (x, y) is looked up at (10 + x, 20 + y).
 * Undo, redo and new strokes change the same point list, so the order of calls within a test
 * matters.
 */
#include "ui/compose/StrokeCanvas.h"

#include "ui/compose/ComposeItem.h"
#include "ui/compose/StrokeDrawing.h"

#include "tests/ui/harness/SolidImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kBackground = 0xFFFFFF;
constexpr COLORREF kInk = 0x203040;

// A small canvas in writing mode, its frame at (10, 20) on the screen, 60 x 40.
class StrokeCanvas : public testing::Test
{
protected:
    void SetUp() override
    {
        m_canvas.SetFrame(RECT{10, 20, 70, 60});
        m_canvas.SetMode(STROKE_MODE_WRITE);
        m_canvas.m_penWidth = 4;
        m_canvas.SetPenColour(kInk);
    }

    // Needs at least one point, since front() and back() of an empty vector are undefined. A
    // failing ASSERT leaves only this helper, so the calling test carries on.
    void Write(std::vector<POINT> points)
    {
        ASSERT_EQ(1, m_canvas.OnPenDown(&points.front()));
        // The first and last points belong to down and up: three points give one move, two give
        // none.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            ASSERT_EQ(1, m_canvas.OnPenMove(&points[i]));
        }
        ASSERT_EQ(1, m_canvas.OnPenUp(&points.back()));
    }

    // The x values are enough to tell strokes apart, because the strokes compared this way use
    // different ones.
    std::vector<LONG> GetXs() const
    {
        std::vector<LONG> xs;
        for (int i = 0; i < m_canvas.GetPoints().GetSize(); ++i) {
            xs.push_back(m_canvas.GetPoints()[i].x);
        }
        return xs;
    }

    CStrokeCanvas m_canvas;
};

TEST_F(StrokeCanvas, RecordsEachPointWithPenAndStrokeEnd)
{
    Write({{5, 6}, {7, 8}, {9, 10}});
    const CSimpleArray<CStrokePoint>& points = m_canvas.GetPoints();
    ASSERT_EQ(3, points.GetSize());
    EXPECT_EQ((CStrokePoint{5, 6, kInk, 4, 0}), points[0]);
    EXPECT_EQ((CStrokePoint{7, 8, kInk, 4, 0}), points[1]);
    // The pen-up adds a point of its own, and that point alone carries the end mark.
    EXPECT_EQ((CStrokePoint{9, 10, kInk, 4, 1}), points[2]);
}

TEST_F(StrokeCanvas, UndoAndRedoTakeWholeStrokes)
{
    Write({{1, 1}, {2, 2}, {3, 3}});
    Write({{10, 1}, {11, 2}});
    m_canvas.Undo();
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), GetXs());
    m_canvas.Undo();
    EXPECT_TRUE(GetXs().empty());
    m_canvas.Undo(); // nothing left
    // The undo on an empty canvas must not disturb what can be redone. The stroke undone last
    // comes back first, which restores the drawing order.
    m_canvas.Redo();
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), GetXs());
    m_canvas.Redo();
    EXPECT_EQ((std::vector<LONG>{1, 2, 3, 10, 11}), GetXs());
    // Index 4 is the last of 3 + 2 points, so redo brings the end mark back with the stroke.
    EXPECT_EQ(1, m_canvas.GetPoints()[4].strokeEnd);

    // A new stroke after an undo ends the chance to redo.
    m_canvas.Undo();
    Write({{20, 5}, {21, 6}});
    EXPECT_EQ(0, m_canvas.GetUndoneCount());
    // With nothing left to redo this changes nothing, so 10 and 11 stay gone.
    m_canvas.Redo();
    EXPECT_EQ((std::vector<LONG>{1, 2, 3, 20, 21}), GetXs());
}

TEST_F(StrokeCanvas, ExtentsHoldNearTheLeftEdge)
{
    EXPECT_LT(m_canvas.GetExtentRight(), m_canvas.GetExtentLeft()); // empty
    Write({{1, 5}, {3, 9}});
    // The extents reach a full pen width past the outermost points and are not cut off at the
    // frame, so the left side may be negative.
    EXPECT_EQ(1 - 4, m_canvas.GetExtentLeft());
    EXPECT_EQ(3 + 4, m_canvas.GetExtentRight());
    Write({{30, 5}, {40, 9}});
    // The second stroke only pushes the right side out, to 40 + 4; the left keeps the first
    // stroke's value.
    EXPECT_EQ(-3, m_canvas.GetExtentLeft());
    EXPECT_EQ(44, m_canvas.GetExtentRight());
    // Setting the frame empties the extents even when the rectangle is the same as before.
    m_canvas.SetFrame(RECT{10, 20, 70, 60});
    EXPECT_LT(m_canvas.GetExtentRight(), m_canvas.GetExtentLeft());
}

TEST_F(StrokeCanvas, StrokeTakenBackLeavesTheExtents)
{
    Write({{10, 5}, {12, 9}});
    Write({{40, 5}, {50, 9}});
    m_canvas.Undo();
    // Undo has to shrink the extents, on the right from 54 to 16, so a running maximum alone would
    // not do.
    EXPECT_EQ(10 - 4, m_canvas.GetExtentLeft());
    EXPECT_EQ(12 + 4, m_canvas.GetExtentRight());
    m_canvas.Redo();
    EXPECT_EQ(50 + 4, m_canvas.GetExtentRight());
    m_canvas.Undo();
    m_canvas.Undo();
    EXPECT_LT(m_canvas.GetExtentRight(), m_canvas.GetExtentLeft()); // empty again
}

TEST_F(StrokeCanvas, KeyColourPenIsStoredOneStepOff)
{
    m_canvas.SetPenColour(COMPOSE_KEY_COLOUR);
    Write({{1, 1}, {2, 2}});
    // COLORREF keeps green in the middle byte, so the stored ink has green 1. Ink in the exact key
    // colour would stay clear when painted.
    EXPECT_EQ(0xFF01FFu, m_canvas.GetPoints()[0].colour);
}

TEST_F(StrokeCanvas, PenGoesToTheWidgetOutsideWritingMode)
{
    m_canvas.SetMode(STROKE_MODE_OFF);
    const POINT point{5, 5};
    // In writing mode this pair of events would record two points.
    m_canvas.OnPenDown(&point);
    m_canvas.OnPenUp(&point);
    EXPECT_EQ(0, m_canvas.GetPoints().GetSize());
}

TEST_F(StrokeCanvas, PaintShowsTheRemainingStrokesAtTheFrame)
{
    m_canvas.m_penWidth = 3;
    Write({{5, 10}, {25, 10}});
    Write({{5, 30}, {25, 30}});
    // Undo, redo, undo leaves just the first stroke; ink left over from any of these steps would
    // show at canvas row 30.
    m_canvas.Undo();
    m_canvas.Redo();
    m_canvas.Undo();

    CTestSurface surface(100, 100, kBackground);
    const RECT clip{0, 0, 100, 100};
    m_canvas.Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(kInk, surface.GetPixel(10 + 15, 20 + 10));        // the first stroke
    EXPECT_EQ(kBackground, surface.GetPixel(10 + 15, 20 + 30)); // the one taken back
    EXPECT_EQ(kBackground, surface.GetPixel(10 + 15, 20 + 20)); // the key colour stays clear
}

TEST_F(StrokeCanvas, MovesDrawAtOnceAndTheLastSegmentWaitsForARedraw)
{
    m_canvas.m_penWidth = 3;
    // The move to (25, 10) inks the first segment at once. The pen-up at (45, 10) is recorded but
    // not drawn, so the stretch from 25 to 45 is still missing in the first paint.
    Write({{5, 10}, {25, 10}, {45, 10}});
    CTestSurface surface(100, 100, kBackground);
    const RECT clip{0, 0, 100, 100};
    m_canvas.Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(kInk, surface.GetPixel(10 + 15, 20 + 10));
    EXPECT_EQ(kBackground, surface.GetPixel(10 + 35, 20 + 10));

    // A single tap shows nothing until the next full redraw.
    Write({{40, 30}, {40, 30}});
    m_canvas.Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(kBackground, surface.GetPixel(10 + 40, 20 + 30));

    // Taking the tap back and restoring it forces a redraw from the recorded points, which also
    // fills in the last segment of the earlier stroke.
    m_canvas.Undo();
    m_canvas.Redo();
    m_canvas.Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(kInk, surface.GetPixel(10 + 35, 20 + 10));
    EXPECT_EQ(kInk, surface.GetPixel(10 + 40, 20 + 30));
}

// The canvas draws each new point once while the pen moves. Its ink is the same, pixel for pixel,
// as when every move drew the newest segment together with the point before it again: strokes
// of several widths and colours, near-diagonal and straight moves, a tap, and a stroke reaching
// out of the frame.
TEST_F(StrokeCanvas, MovesInkTheSamePixelsAsDrawingEachSegmentWithThePointBefore)
{
    // The reference has the size of the frame, so its pixels are canvas coordinates without an
    // offset.
    const int width = 60;
    const int height = 40;
    CTestSurface reference(width, height, kBackground);
    // Gathers the points of all strokes in one list, so that the end mark of one stroke precedes
    // the first point of the next.
    CSimpleArray<CStrokePoint> drawn;
    const struct
    {
        int penWidth;
        COLORREF colour;
        std::vector<POINT> points;
    } strokes[] = {
        {3, kInk, {{5, 5}, {9, 6}, {12, 9}, {14, 14}, {20, 15}, {26, 15}}},
        {8, 0x0000C0, {{30, 30}, {33, 27}, {37, 24}, {37, 18}, {44, 10}, {52, 9}}},
        {1, 0x00A000, {{10, 30}, {10, 30}}},
        {15, 0x804020, {{50, 35}, {56, 38}, {63, 42}, {58, 30}}},
        {5, kInk, {{2, 20}, {6, 24}, {3, 28}}},
    };
    for (const auto& stroke : strokes) {
        m_canvas.m_penWidth = stroke.penWidth;
        m_canvas.SetPenColour(stroke.colour);
        Write(stroke.points);
        // The way moves drew before: the newest point and the one before it, on each move.
        for (std::size_t i = 0; i < stroke.points.size(); ++i) {
            const POINT& point = stroke.points[i];
            const LONG end = i + 1 == stroke.points.size() ? 1 : 0;
            drawn.Add(
                CStrokePoint{point.x, point.y, stroke.colour, static_cast<DWORD>(stroke.penWidth), end});
            // Down and up draw nothing, so only the points between them count: six points give
            // four draws and the tap gives none.
            if (i >= 1 && i + 1 < stroke.points.size()) {
                DrawStrokePoints(reference.GetDC()->m_hDC, drawn, drawn.GetSize() - 2, drawn.GetSize() - 1,
                                 1.0f, DIAGONAL_THINNED);
            }
        }
    }

    CTestSurface surface(100, 100, kBackground);
    const RECT clip{0, 0, 100, 100};
    m_canvas.Paint(surface.GetDC(), &clip, 0, 0);
    int inked = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(reference.GetPixel(x, y), surface.GetPixel(10 + x, 20 + y)) << x << ", " << y;
            inked += reference.GetPixel(x, y) != kBackground ? 1 : 0;
        }
    }
    // Two blank pictures would match as well, so a fair amount of ink must be present for the
    // comparison to mean anything.
    EXPECT_GT(inked, 300);
}

} // namespace
