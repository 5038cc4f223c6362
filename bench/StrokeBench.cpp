// A handwritten stroke drawn point by point as the stroke canvas draws it while the pen moves
// (DrawAddedStrokePoint: each point once, a segment of the pen's width from the point before,
// thinner on near-diagonals, and a filled circle at the point) into a layer the size of the
// writing board, against pixman drawing the same pixels into an image of the same size, point by
// point as well, with stamps: each width's dot and each line width's round end rasterised once
// into a mask and composited at every point, each segment's body two triangles. Before timing,
// both pictures are made once and must ink exactly the same pixels. Pen widths 5, 15 and 30 show
// how the cost grows with the width.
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
#include <map>
#include <string>
#include <vector>

namespace {

// The writing board's stroke layer.
constexpr int kWidth = 480;
constexpr int kHeight = 640;
constexpr int kPointCount = 400;
constexpr COLORREF kInk = 0x203040;
constexpr COLORREF kKey = 0xFF00FF;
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
        point.strokeEnd = 0; // the pen is still down at the last point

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

// A mask of the stamp's coverage (0 or 255 per pixel) and where its top-left lies from the point
// it is drawn at.
struct SStamp
{
    pixman_image_t* mask = nullptr; // owned
    int offset = 0;
};

// The stamp peer: each dot and each round end of a segment is a stamp rasterised once for its
// width and composited at every point; the body of each segment (the pixels whose projection falls
// on it, within half the line width) is a quadrilateral of two triangles. Each point is drawn
// once, as the pen delivers it. The pixels are those of the canvas: a dot of width w covers the
// pixels whose centres lie in the circle of radius w / 2 (halved down) inscribed in
// (x - r, y - r, x + r, y + r); a segment of line width L covers the pixels within L / 2 of it.
class CStampBoard
{
public:
    CStampBoard()
        : m_pixels(static_cast<std::size_t>(kWidth) * kHeight),
          m_image(pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, m_pixels.data(), kWidth * 4))
    {
        const pixman_color_t ink{static_cast<std::uint16_t>(GetRValue(kInk) * 0x101),
                                 static_cast<std::uint16_t>(GetGValue(kInk) * 0x101),
                                 static_cast<std::uint16_t>(GetBValue(kInk) * 0x101), 0xFFFF};
        m_ink = pixman_image_create_solid_fill(&ink);
        std::fill(m_pixels.begin(), m_pixels.end(), 0xFF00FFu);
    }
    ~CStampBoard()
    {
        for (auto& [width, stamp] : m_dots) {
            pixman_image_unref(stamp.mask);
        }
        for (auto& [width, stamp] : m_ends) {
            pixman_image_unref(stamp.mask);
        }
        pixman_image_unref(m_ink);
        pixman_image_unref(m_image);
    }
    CStampBoard(const CStampBoard&) = delete;
    CStampBoard& operator=(const CStampBoard&) = delete;

    void DrawStroke(const CSimpleArray<CStrokePoint>& points)
    {
        for (int k = 0; k < points.GetSize(); ++k) {
            DrawPoint(points, k);
        }
    }
    bool IsInked(int x, int y) const
    {
        return (m_pixels[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFFu) != 0xFF00FFu;
    }
    std::uint32_t* GetPixels() { return m_pixels.data(); }

private:
    void DrawPoint(const CSimpleArray<CStrokePoint>& points, int k)
    {
        const CStrokePoint& point = points[k];
        const int width = static_cast<int>(point.width);
        if (k > 0 && points[k - 1].strokeEnd == 0) {
            const CStrokePoint& previous = points[k - 1];
            const int lineWidth =
                GetThinnedLineWidth(width > 0 ? width : 1, previous.x, previous.y, point.x, point.y);
            DrawBody(previous, point, lineWidth);
            // The round end at the point before was drawn with the segment before, unless that
            // one was thinner.
            if (lineWidth > m_lastLineWidth) {
                Composite(GetEnd(lineWidth), previous.x, previous.y);
            }
            Composite(GetEnd(lineWidth), point.x, point.y);
            m_lastLineWidth = lineWidth;
        } else {
            m_lastLineWidth = 0;
        }
        if ((width >> 1) != 0) {
            Composite(GetDot(width), point.x, point.y);
        }
    }

    void Composite(const SStamp& stamp, int x, int y)
    {
        const int size = pixman_image_get_width(stamp.mask);
        pixman_image_composite32(PIXMAN_OP_OVER, m_ink, stamp.mask, m_image, 0, 0, 0, 0, x + stamp.offset,
                                 y + stamp.offset, size, size);
    }

    // The pixels whose projection falls on the segment, within half the line width of it: a
    // quadrilateral whose corners lie on the pixels' centres (pixman samples a mask there),
    // grown by a few 65536ths of a pixel so that pixels on its edges are covered.
    void DrawBody(const CStrokePoint& from, const CStrokePoint& to, int lineWidth)
    {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length == 0) {
            return;
        }
        constexpr double kGrow = 4.0 / 65536;
        const double half = lineWidth / 2.0 + kGrow;
        const double nx = -dy / length * half;
        const double ny = dx / length * half;
        const double ax = dx / length * kGrow;
        const double ay = dy / length * kGrow;
        auto fixed = [](double value) { return pixman_double_to_fixed(value + 0.5); };
        const pixman_point_fixed_t a{fixed(from.x - ax + nx), fixed(from.y - ay + ny)};
        const pixman_point_fixed_t b{fixed(to.x + ax + nx), fixed(to.y + ay + ny)};
        const pixman_point_fixed_t c{fixed(to.x + ax - nx), fixed(to.y + ay - ny)};
        const pixman_point_fixed_t d{fixed(from.x - ax - nx), fixed(from.y - ay - ny)};
        const pixman_triangle_t triangles[2] = {{a, b, c}, {a, c, d}};
        pixman_composite_triangles(PIXMAN_OP_OVER, m_ink, m_image, PIXMAN_a1, 0, 0, 0, 0, 2, triangles);
    }

    // The dot of a pen width: pixel (i, j) of a 2r x 2r square where (i + 0.5 - r, j + 0.5 - r)
    // lies within r.
    const SStamp& GetDot(int width)
    {
        auto found = m_dots.find(width);
        if (found != m_dots.end()) {
            return found->second;
        }
        const int radius = width >> 1;
        const int size = 2 * radius;
        SStamp stamp{pixman_image_create_bits(PIXMAN_a8, size, size, nullptr, 0), -radius};
        for (int j = 0; j < size; ++j) {
            for (int i = 0; i < size; ++i) {
                const double nx = (i + 0.5 - radius) / radius;
                const double ny = (j + 0.5 - radius) / radius;
                SetCovered(stamp.mask, i, j, nx * nx + ny * ny <= 1.0 + 1e-9);
            }
        }
        return m_dots.emplace(width, stamp).first->second;
    }

    // The round end of a line width: the pixels within L / 2 of the point.
    const SStamp& GetEnd(int lineWidth)
    {
        auto found = m_ends.find(lineWidth);
        if (found != m_ends.end()) {
            return found->second;
        }
        const int reach = (lineWidth + 1) / 2;
        const int size = 2 * reach + 1;
        const double limit = lineWidth / 2.0 * (lineWidth / 2.0) + 1e-9;
        SStamp stamp{pixman_image_create_bits(PIXMAN_a8, size, size, nullptr, 0), -reach};
        for (int j = 0; j < size; ++j) {
            for (int i = 0; i < size; ++i) {
                const double x = i - reach;
                const double y = j - reach;
                SetCovered(stamp.mask, i, j, x * x + y * y <= limit);
            }
        }
        return m_ends.emplace(lineWidth, stamp).first->second;
    }

    static void SetCovered(pixman_image_t* mask, int x, int y, bool covered)
    {
        auto* row = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask)) +
                    static_cast<std::ptrdiff_t>(y) * pixman_image_get_stride(mask);
        row[x] = covered ? 0xFF : 0;
    }

    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image;
    pixman_image_t* m_ink = nullptr;
    std::map<int, SStamp> m_dots; // by pen width
    std::map<int, SStamp> m_ends; // by line width
    int m_lastLineWidth = 0;      // of the segment drawn last, 0 after a stroke's end
};

// The stroke as the canvas draws it while the pen moves: each move draws what its point adds.
void DrawStroke(HDC dc, const CSimpleArray<CStrokePoint>& points)
{
    for (int k = 1; k < points.GetSize(); ++k) {
        DrawAddedStrokePoint(dc, points, k, DIAGONAL_THINNED);
    }
}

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
    DrawStroke(layer.GetDC(), points);
    CStampBoard board;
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

// Both sides must ink the same pixels.
bool CheckSameInk(benchmark::State& state)
{
    const SInkComparison comparison = CompareInk(static_cast<int>(state.range(0)));
    state.counters["inked"] = comparison.ours;
    state.counters["differing"] = comparison.different;
    if (comparison.ours == 0 || comparison.different != 0) {
        state.SkipWithError(("the peer inks other pixels: " + std::to_string(comparison.different) + " of " +
                             std::to_string(comparison.ours))
                                .c_str());
        return false;
    }
    return true;
}

void BM_StrokeCanvas(benchmark::State& state)
{
    if (!CheckSameInk(state)) {
        return;
    }
    const CSimpleArray<CStrokePoint> points = MakeStroke(static_cast<int>(state.range(0)));
    CBoardLayer layer;
    for (auto _ : state) {
        DrawStroke(layer.GetDC(), points);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StrokeCanvas)->Arg(5)->Arg(15)->Arg(30);

void BM_StampPeer(benchmark::State& state)
{
    if (!CheckSameInk(state)) {
        return;
    }
    const CSimpleArray<CStrokePoint> points = MakeStroke(static_cast<int>(state.range(0)));
    CStampBoard board;
    for (auto _ : state) {
        board.DrawStroke(points);
        benchmark::DoNotOptimize(board.GetPixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StampPeer)->Arg(5)->Arg(15)->Arg(30);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        for (const char* width : {"5", "15", "30"}) {
            reporter.PrintRatio(std::string("stroke of 400 points, width ") + width + " / pixman stamps",
                                std::string("BM_StrokeCanvas/") + width,
                                std::string("BM_StampPeer/") + width);
        }
    });
}
