// A handwritten stroke drawn point by point as the stroke canvas draws it (DrawStrokePoints: a
// segment of the pen's width from each point to the one before, thinner on near-diagonals, and a
// filled circle at each point) into a layer the size of the writing board, against raw pixman
// drawing the same points at the same widths into an image of the same size, point by point as
// well: each point's segment a quadrilateral and its dot a 32-sided polygon, as triangles in one
// pixman_composite_triangles call with a one-bit mask (hard edges, as the GDI draws). Before
// timing, both pictures are made once and their inked pixels compared, so that both write the
// same pixels. Pen widths 5, 15 and 30 show how the cost grows with the width.
#include "ui/compose/StrokeDrawing.h"

#include "platform/GdiBitmap.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The writing board's stroke layer.
constexpr int kWidth = 480;
constexpr int kHeight = 640;
constexpr int kPointCount = 400;
constexpr COLORREF kInk = 0x203040;
constexpr COLORREF kKey = 0xFF00FF;
constexpr int kDotSides = 32;
constexpr double kPi = 3.14159265358979323846;

// A stroke as the pen writes it: a loop of a few turns across the board, points 2 to 6 pixels
// apart, every direction met (so the near-diagonal thinning applies to part of it).
CSimpleArray<CStrokePoint> MakeStroke(int width)
{
    CSimpleArray<CStrokePoint> points;
    for (int i = 0; i < kPointCount; ++i) {
        const double t = i / static_cast<double>(kPointCount);
        const double angle = 6 * kPi * t;
        const double radius = 60 + 140 * t;
        CStrokePoint point;
        point.x = static_cast<LONG>(kWidth / 2 + radius * std::cos(angle));
        point.y = static_cast<LONG>(kHeight / 2 + radius * std::sin(angle) * 1.3);
        point.colour = kInk;
        point.width = static_cast<DWORD>(width);
        point.strokeEnd = i == kPointCount - 1 ? 1 : 0;
        points.Add(point);
    }
    return points;
}

// A memory context with a bitmap of the board's size, cleared to the key colour.
class CBoardLayer
{
public:
    CBoardLayer()
        : m_dc(CreateCompatibleDC(nullptr)), m_bitmap(CreateCompatibleBitmap(nullptr, kWidth, kHeight))
    {
        m_previous = SelectObject(m_dc, m_bitmap);
        Clear();
    }
    ~CBoardLayer()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    CBoardLayer(const CBoardLayer&) = delete;
    CBoardLayer& operator=(const CBoardLayer&) = delete;

    void Clear()
    {
        const HBRUSH brush = CreateSolidBrush(kKey);
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }
    HDC GetDC() const { return m_dc; }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

// The unit circle of the dots, computed once.
struct SUnitCircle
{
    SUnitCircle()
    {
        for (int side = 0; side <= kDotSides; ++side) {
            cosines[side] = std::cos(2 * kPi * side / kDotSides);
            sines[side] = std::sin(2 * kPi * side / kDotSides);
        }
    }
    double cosines[kDotSides + 1];
    double sines[kDotSides + 1];
};

const SUnitCircle& GetUnitCircle()
{
    static const SUnitCircle circle;
    return circle;
}

// The triangles of point k of the stroke: the segment from the point before (a quadrilateral of
// the same width, thinned the same way) and the dot. Positions are moved by half a pixel: pixman
// samples a one-bit mask at pixel centres, the GDI's shapes cover the pixels whose centres they
// contain.
void AddPointTriangles(const CSimpleArray<CStrokePoint>& points, int k,
                       std::vector<pixman_triangle_t>& triangles)
{
    auto fixed = [](double value) { return pixman_double_to_fixed(value + 0.5); };
    auto add = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        triangles.push_back(
            pixman_triangle_t{{fixed(x1), fixed(y1)}, {fixed(x2), fixed(y2)}, {fixed(x3), fixed(y3)}});
    };
    const CStrokePoint& point = points[k];
    const int width = static_cast<int>(point.width);
    if (k > 0 && points[k - 1].strokeEnd == 0) {
        const CStrokePoint& previous = points[k - 1];
        const int lineWidth =
            GetThinnedLineWidth(width > 0 ? width : 1, previous.x, previous.y, point.x, point.y);
        const double dx = point.x - previous.x;
        const double dy = point.y - previous.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length > 0) {
            const double nx = -dy / length * lineWidth / 2.0;
            const double ny = dx / length * lineWidth / 2.0;
            add(previous.x + nx, previous.y + ny, point.x + nx, point.y + ny, point.x - nx, point.y - ny);
            add(previous.x + nx, previous.y + ny, point.x - nx, point.y - ny, previous.x - nx,
                previous.y - ny);
        }
    }
    // The dot: the circle inscribed in (x - r, y - r, x + r, y + r).
    const int radius = width >> 1;
    if (radius != 0) {
        const SUnitCircle& circle = GetUnitCircle();
        const double cx = point.x - 0.5;
        const double cy = point.y - 0.5;
        for (int side = 0; side < kDotSides; ++side) {
            add(cx, cy, cx + radius * circle.cosines[side], cy + radius * circle.sines[side],
                cx + radius * circle.cosines[side + 1], cy + radius * circle.sines[side + 1]);
        }
    }
}

// The pixman image of the board and the ink.
class CPixmanBoard
{
public:
    CPixmanBoard()
        : m_pixels(static_cast<std::size_t>(kWidth) * kHeight),
          m_image(pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, m_pixels.data(), kWidth * 4))
    {
        const pixman_color_t ink{static_cast<std::uint16_t>(GetRValue(kInk) * 0x101),
                                 static_cast<std::uint16_t>(GetGValue(kInk) * 0x101),
                                 static_cast<std::uint16_t>(GetBValue(kInk) * 0x101), 0xFFFF};
        m_ink = pixman_image_create_solid_fill(&ink);
        std::fill(m_pixels.begin(), m_pixels.end(), 0xFF00FFu);
        m_triangles.reserve(2 + kDotSides);
    }
    ~CPixmanBoard()
    {
        pixman_image_unref(m_ink);
        pixman_image_unref(m_image);
    }
    CPixmanBoard(const CPixmanBoard&) = delete;
    CPixmanBoard& operator=(const CPixmanBoard&) = delete;

    // Point by point, as the pen delivers them: one composite of each point's triangles.
    void DrawStroke(const CSimpleArray<CStrokePoint>& points)
    {
        for (int k = 0; k < points.GetSize(); ++k) {
            m_triangles.clear();
            AddPointTriangles(points, k, m_triangles);
            pixman_composite_triangles(PIXMAN_OP_OVER, m_ink, m_image, PIXMAN_a1, 0, 0, 0, 0,
                                       static_cast<int>(m_triangles.size()), m_triangles.data());
        }
    }
    bool IsInked(int x, int y) const
    {
        return (m_pixels[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFFu) != 0xFF00FFu;
    }
    std::uint32_t* GetPixels() { return m_pixels.data(); }

private:
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image;
    pixman_image_t* m_ink = nullptr;
    std::vector<pixman_triangle_t> m_triangles; // reused from point to point
};

// How many pixels each side inks, and in how many they disagree.
struct SInkComparison
{
    int ours = 0;
    int peer = 0;
    int different = 0;
};

SInkComparison CompareInk(int width)
{
    const CSimpleArray<CStrokePoint> points = MakeStroke(width);
    CBoardLayer layer;
    DrawStrokePoints(layer.GetDC(), points, 0, points.GetSize() - 1, 1.0f, DIAGONAL_THINNED);
    CPixmanBoard board;
    board.DrawStroke(points);
    SInkComparison comparison;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool ours = GetPixel(layer.GetDC(), x, y) != kKey;
            const bool peer = board.IsInked(x, y);
            comparison.ours += ours ? 1 : 0;
            comparison.peer += peer ? 1 : 0;
            comparison.different += ours != peer ? 1 : 0;
        }
    }
    return comparison;
}

// Both sides must write the same pixels (edges of the round parts may differ by a pixel).
bool CheckSameInk(benchmark::State& state)
{
    const SInkComparison comparison = CompareInk(static_cast<int>(state.range(0)));
    state.counters["inked"] = comparison.ours;
    state.counters["differing"] = comparison.different;
    if (comparison.ours == 0 || comparison.different * 50 > comparison.ours) {
        state.SkipWithError(("the peer inks other pixels: " + std::to_string(comparison.different) + " of " +
                             std::to_string(comparison.ours))
                                .c_str());
        return false;
    }
    return true;
}

void BM_DrawStrokePoints(benchmark::State& state)
{
    if (!CheckSameInk(state)) {
        return;
    }
    const CSimpleArray<CStrokePoint> points = MakeStroke(static_cast<int>(state.range(0)));
    CBoardLayer layer;
    for (auto _ : state) {
        // Point by point, as the canvas draws each new segment while the pen moves.
        for (int k = 1; k < points.GetSize(); ++k) {
            DrawStrokePoints(layer.GetDC(), points, k - 1, k, 1.0f, DIAGONAL_THINNED);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawStrokePoints)->Arg(5)->Arg(15)->Arg(30);

void BM_PixmanStroke(benchmark::State& state)
{
    if (!CheckSameInk(state)) {
        return;
    }
    const CSimpleArray<CStrokePoint> points = MakeStroke(static_cast<int>(state.range(0)));
    CPixmanBoard board;
    for (auto _ : state) {
        board.DrawStroke(points);
        benchmark::DoNotOptimize(board.GetPixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PixmanStroke)->Arg(5)->Arg(15)->Arg(30);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        for (const char* width : {"5", "15", "30"}) {
            reporter.PrintRatio(
                std::string("stroke of 400 points, width ") + width + " / raw pixman triangles",
                std::string("BM_DrawStrokePoints/") + width, std::string("BM_PixmanStroke/") + width);
        }
    });
}
