// Wide pens and ellipses are filled a row at a time. These tests draw tables of them and compare
// every pixel with a reference that tests each pixel of the shape's box on its own and writes the
// ones inside, so that a row ending one pixel early or late, a missed row or a stray write shows.
#include "PatternDib.h"

#include "platform/GdiBitmap.h"
#include "platform/GdiClip.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kPenColor = RGB(200, 30, 40);
constexpr COLORREF kBrushColor = RGB(20, 150, 60);

// COLORREF has red in its lowest byte, the canvas pixels have blue there, so the channels swap:
// RGB(200, 30, 40) becomes 0xFFC81E28. The full alpha also demands that a drawn 32-bit pixel gets
// 0xFF in its top byte.
std::uint32_t ToRaw(COLORREF color)
{
    return 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

// A DIB section in a memory device context, its pixels read straight from its bits as 0xAARRGGBB
// (alpha 0xFF for 24 bits). The background differs from pixel to pixel, and its alpha is not 0xFF
// in 32 bits, so that a write to the wrong pixel or of the wrong bytes shows.
class CDibCanvas
{
public:
    CDibCanvas(int width, int height, WORD bitCount, bool bottomUp)
        : m_width(width), m_height(height), m_bitCount(bitCount), m_bottomUp(bottomUp)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the section top-down, with its first stored row at the top.
        info.bmiHeader.biHeight = bottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = bitCount;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<BYTE*>(bits);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        // Rows are padded to a multiple of 4 bytes. At 120 pixels this is 480 bytes for 32 bits
        // and 360 for 24 bits, but a width of 5 at 24 bits would need 16 for its 15 bytes.
        m_stride = (width * (bitCount / 8) + 3) & ~3;
    }
    CDibCanvas(const CDibCanvas&) = delete;
    CDibCanvas& operator=(const CDibCanvas&) = delete;
    ~CDibCanvas()
    {
        // The bitmap must leave the device context before it can be deleted.
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }

    bool IsValid() const { return m_bits != nullptr && m_dc != nullptr; }
    HDC GetDc() const { return m_dc; }
    RECT GetBounds() const { return RECT{0, 0, m_width, m_height}; }

    void PaintBackground()
    {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                // The unsigned factor makes the product wrap at 32 bits, and the shift keeps its
                // upper 24 bits as the colour. Pixel (1, 0) gives 37 * 2654435761, which wraps to
                // 0xDE049695, hence 0x80DE0496. The value depends only on x and y, so each
                // comparison starts from the same picture.
                const std::uint32_t value = 0x80000000u | ((x * 37 + y * 101) * 2654435761u >> 8 & 0xFFFFFFu);
                BYTE* pixel = At(x, y);
                if (m_bitCount == 32) {
                    std::memcpy(pixel, &value, 4);
                } else {
                    // Lowest byte first means blue, green, red; the alpha is dropped, and ReadAll
                    // puts 0xFF in its place.
                    pixel[0] = static_cast<BYTE>(value);
                    pixel[1] = static_cast<BYTE>(value >> 8);
                    pixel[2] = static_cast<BYTE>(value >> 16);
                }
            }
        }
    }

    // Returns rows from the top down for either storage order, so pixel i is (i % width, i /
    // width). Compare and CReferencePicture rely on this.
    std::vector<std::uint32_t> ReadAll() const
    {
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(m_width) * m_height);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const BYTE* pixel = At(x, y);
                std::uint32_t value = 0;
                if (m_bitCount == 32) {
                    std::memcpy(&value, pixel, 4);
                } else {
                    value = 0xFF000000u | (pixel[2] << 16) | (pixel[1] << 8) | pixel[0];
                }
                pixels.push_back(value);
            }
        }
        return pixels;
    }

private:
    BYTE* At(int x, int y) const
    {
        // In a bottom-up section row 0 is stored last: with 100 rows, y = 0 is stored row 99.
        // Nothing checks x and y here; the callers loop within the canvas.
        const int row = m_bottomUp ? m_height - 1 - y : y;
        return m_bits + static_cast<std::ptrdiff_t>(row) * m_stride + x * (m_bitCount / 8);
    }

    int m_width;
    int m_height;
    WORD m_bitCount;
    bool m_bottomUp;
    int m_stride = 0;
    HBITMAP m_bitmap = nullptr;
    BYTE* m_bits = nullptr; // not owned: the DIB section's pixels
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The expected pixels: a copy of the canvas before drawing, written pixel by pixel inside clip.
class CReferencePicture
{
public:
    CReferencePicture(std::vector<std::uint32_t> pixels, int width, const RECT& clip)
        : m_pixels(std::move(pixels)), m_width(width), m_clip(clip)
    {}

    const RECT& GetClip() const { return m_clip; }
    const std::vector<std::uint32_t>& GetPixels() const { return m_pixels; }
    bool HasInk() const { return m_inked; }

    // Coordinates are not checked against the clip: x = -1 would land at the end of the row above.
    // The drawing functions below keep to GetClip, which Compare has cut to the canvas.
    void Set(int x, int y, COLORREF color)
    {
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = ToRaw(color);
        m_inked = true;
    }

private:
    std::vector<std::uint32_t> m_pixels;
    int m_width;
    RECT m_clip;
    bool m_inked = false;
};

RECT Intersect(const RECT& a, const RECT& b)
{
    // Rectangles that do not meet give an inverted result, such as {20, 20, 10, 10} for {0, 0, 10,
    // 10} and {20, 20, 30, 30}. The loops over it then run zero times, so callers need no test for
    // emptiness.
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Every pixel of the box within width / 2 of the segment between the points' centres.
void DrawReferenceLine(CReferencePicture& picture, POINT from, POINT to, int width, COLORREF color)
{
    const double radius = width / 2.0;
    // Rounded up so that the box misses no pixel: width 3 has radius 1.5 and reaches 2. The extra
    // 1 on the right and bottom below is there because those edges are exclusive.
    const int reach = static_cast<int>(std::ceil(radius));
    const RECT box{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                   std::max(from.x, to.x) + reach + 1, std::max(from.y, to.y) + reach + 1};
    const RECT area = Intersect(box, picture.GetClip());
    const double segmentX = to.x - from.x;
    const double segmentY = to.y - from.y;
    const double lengthSquared = segmentX * segmentX + segmentY * segmentY;
    // The small margin keeps pixels that lie exactly on the edge despite rounding: with width 4, a
    // pixel 2 away from the line counts.
    const double limit = radius * radius + 1e-9;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            double t = 0;
            // With equal end points there is no direction to project on, and the division would be
            // by zero. t stays 0 and the result is a disc around the point.
            if (lengthSquared > 0) {
                // t is the place of the nearest point along the segment. Clamping it to 0..1
                // measures pixels beyond an end from that end point, which gives round caps.
                t = std::clamp(((x - from.x) * segmentX + (y - from.y) * segmentY) / lengthSquared, 0.0, 1.0);
            }
            const double nearX = from.x + t * segmentX - x;
            const double nearY = from.y + t * segmentY - y;
            if (nearX * nearX + nearY * nearY <= limit) {
                picture.Set(x, y, color);
            }
        }
    }
}

bool IsInReferenceEllipse(const RECT& box, double grow, int x, int y)
{
    const double radiusX = (box.right - box.left) / 2.0 + grow;
    const double radiusY = (box.bottom - box.top) / 2.0 + grow;
    // A shrunken radius can fall below zero, and squaring would hide the sign and bring an ellipse
    // back.
    if (radiusX <= 0 || radiusY <= 0) {
        return false;
    }
    // Pixels are judged at their centres. In a box of 4 by 4 with no growth, (0, 0) gives 0.5625 +
    // 0.5625 = 1.125 and is outside, while (1, 0) gives 0.0625 + 0.5625 = 0.625 and is inside.
    const double nx = (x + 0.5 - (box.left + box.right) / 2.0) / radiusX;
    const double ny = (y + 0.5 - (box.top + box.bottom) / 2.0) / radiusY;
    return nx * nx + ny * ny <= 1.0 + 1e-9;
}

enum class EBrushKind
{
    Solid,
    Null,
    Pattern,
};

// The four-colour pattern brush's pixel at (x, y), tiled from the surface's top-left.
COLORREF PatternAt(int x, int y)
{
    static const COLORREF kPattern[2][2] = {{RGB(255, 0, 0), RGB(0, 255, 0)},
                                            {RGB(0, 0, 255), RGB(255, 255, 0)}};
    // Needs x and y of 0 or more, as a negative remainder would index before the table; the clip
    // sees to that.
    return kPattern[y % 2][x % 2];
}

void DrawReferenceEllipse(CReferencePicture& picture, const RECT& box, int penWidth, EBrushKind brush)
{
    // The integer division decides where the pen lies: width 6 goes 3 out and 3 in, width 3 goes 1
    // out and 2 in, width 1 lies wholly inside the box.
    const double outerGrow = penWidth / 2;
    const double innerGrow = outerGrow - penWidth;
    const int reach = penWidth / 2;
    const RECT area = Intersect(
        RECT{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach}, picture.GetClip());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!IsInReferenceEllipse(box, outerGrow, x, y)) {
                continue;
            }
            // Between the outer and inner ellipse lies the pen's ring. When the pen is wider than
            // the shape allows, as 15 on a box of 8 with 4 - 8 for its inner radius, the inner
            // ellipse is gone and the pen covers everything.
            if (penWidth > 0 && !IsInReferenceEllipse(box, innerGrow, x, y)) {
                picture.Set(x, y, kPenColor);
            } else if (brush == EBrushKind::Pattern) {
                picture.Set(x, y, PatternAt(x, y));
            } else if (brush == EBrushKind::Solid) {
                picture.Set(x, y, kBrushColor);
            }
        }
    }
}

HBRUSH CreateTestBrush(EBrushKind kind)
{
    switch (kind) {
    case EBrushKind::Solid:
        return CreateSolidBrush(kBrushColor);
    case EBrushKind::Null:
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case EBrushKind::Pattern: {
        // This picture ends with the block, before the brush is first used, so the brush must have
        // its own copy of the pixels.
        const PackedDib8 packed = MakeFourColourPattern();
        return CreateDIBPatternBrushPt(&packed, DIB_RGB_COLORS);
    }
    }
    return nullptr;
}

// Where on the canvas a table is drawn: the canvas's layout and the clip rectangle.
struct Placement
{
    const char* name;
    WORD bitCount;
    bool bottomUp;
    RECT clip; // surface pixels; the whole canvas when it covers it
};

constexpr int kCanvasWidth = 120;
constexpr int kCanvasHeight = 100;

// The layouts vary pixel size and row order, and the clips vary how rows are cut. In the last one
// just columns 40 to 42 are open, so a long row has to be cut at both ends.
const Placement kPlacements[] = {
    {"whole canvas, 32 bits top-down", 32, false, RECT{0, 0, kCanvasWidth, kCanvasHeight}},
    {"clipped, 24 bits bottom-up", 24, true, RECT{17, 11, 83, 71}},
    {"thin clip, 32 bits bottom-up", 32, true, RECT{40, 0, 43, kCanvasHeight}},
};

// Draws one shape on the canvas and on its reference and reports the first differing pixel.
class CShapeComparison
{
public:
    explicit CShapeComparison(const Placement& placement)
        : m_canvas(kCanvasWidth, kCanvasHeight, placement.bitCount, placement.bottomUp),
          m_clip(placement.clip)
    {}

    bool IsValid() const { return m_canvas.IsValid(); }

    template <class DrawReal, class DrawReference>
    ::testing::AssertionResult Compare(DrawReal drawReal, DrawReference drawReference)
    {
        m_canvas.PaintBackground();
        HDC dc = m_canvas.GetDc();
        // IntersectClipRect can only narrow, so each comparison starts again from the whole
        // surface.
        SelectClipRgn(dc, nullptr);
        IntersectClipRect(dc, m_clip.left, m_clip.top, m_clip.right, m_clip.bottom);
        // The snapshot has to be taken after the background is painted and before the real
        // drawing. Pixels outside the clip stay in it unchanged, so a stray write there fails the
        // comparison too.
        CReferencePicture reference(m_canvas.ReadAll(), kCanvasWidth,
                                    Intersect(m_clip, m_canvas.GetBounds()));
        drawReference(reference);
        // Counts drawings whose reference wrote at least one pixel; comparing two untouched
        // canvases proves little, and the tests check this number at the end.
        m_inked += reference.HasInk() ? 1 : 0;
        if (!drawReal(dc)) {
            return ::testing::AssertionFailure() << "the drawing call failed";
        }
        const std::vector<std::uint32_t> actual = m_canvas.ReadAll();
        const std::vector<std::uint32_t>& expected = reference.GetPixels();
        for (std::size_t i = 0; i < actual.size(); ++i) {
            if (actual[i] != expected[i]) {
                return ::testing::AssertionFailure()
                       << "pixel (" << i % kCanvasWidth << ", " << i / kCanvasWidth << ") is " << std::hex
                       << actual[i] << ", expected " << expected[i];
            }
        }
        return ::testing::AssertionSuccess();
    }

    int CountInkedDrawings() const { return m_inked; }

private:
    CDibCanvas m_canvas;
    RECT m_clip;
    int m_inked = 0;
};

struct Segment
{
    const char* name;
    POINT from;
    POINT to;
};

// The last entries reach beyond the canvas. For the far one, a projection works with products such
// as 100000 * 200000, past the range of 32 bits.
const Segment kSegments[] = {
    {"horizontal", {10, 50}, {110, 50}},
    {"horizontal, right to left", {100, 33}, {5, 33}},
    {"vertical", {60, 5}, {60, 95}},
    {"vertical, upwards", {41, 90}, {41, 12}},
    {"diagonal", {5, 5}, {95, 95}},
    {"anti-diagonal", {110, 8}, {20, 98}},
    {"shallow", {3, 40}, {117, 61}},
    {"steep", {70, 2}, {52, 97}},
    {"short", {50, 50}, {53, 51}},
    {"zero length", {60, 45}, {60, 45}},
    {"zero length on the edge", {0, 99}, {0, 99}},
    {"from outside across the canvas", {-300, -200}, {400, 300}},
    {"partly off the left and top", {-15, 20}, {30, -12}},
    {"wholly outside", {-200, -150}, {-60, -90}},
    {"far away along an edge", {-100000, -3}, {100000, 4}},
};

TEST(GdiShapeRows, WideLinesMatchThePixelByPixelDrawing)
{
    int drawings = 0;
    for (const Placement& placement : kPlacements) {
        CShapeComparison comparison(placement);
        ASSERT_TRUE(comparison.IsValid()) << placement.name;
        for (int width = 2; width <= 40; ++width) {
            HPEN pen = CreatePen(PS_SOLID, width, kPenColor);
            for (const Segment& segment : kSegments) {
                auto drawReal = [&](HDC dc) {
                    HGDIOBJ old = SelectObject(dc, pen);
                    MoveToEx(dc, segment.from.x, segment.from.y, nullptr);
                    const BOOL drawn = LineTo(dc, segment.to.x, segment.to.y);
                    SelectObject(dc, old);
                    return drawn != FALSE;
                };
                auto drawReference = [&](CReferencePicture& picture) {
                    DrawReferenceLine(picture, segment.from, segment.to, width, kPenColor);
                };
                EXPECT_TRUE(comparison.Compare(drawReal, drawReference))
                    << segment.name << ", width " << width << ", " << placement.name;
                ++drawings;
            }
            DeleteObject(pen);
        }
        // Guards the table: most drawings must reach the canvas for the comparison to mean much.
        EXPECT_GT(comparison.CountInkedDrawings() * 3, 39 * static_cast<int>(std::size(kSegments)))
            << placement.name;
    }
    // 15 segments at 39 widths and 3 placements make 1755 drawings.
    EXPECT_EQ(3 * 39 * static_cast<int>(std::size(kSegments)), drawings);
}

// Ellipse with the pen and brush selected for the call; whether it succeeded.
bool DrawEllipse(HDC dc, HPEN pen, HBRUSH brush, const RECT& corners)
{
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const BOOL drawn = Ellipse(dc, corners.left, corners.top, corners.right, corners.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    return drawn != FALSE;
}

struct EllipseStyle
{
    int penWidth; // 0: the null pen
    EBrushKind brush;
};

const EllipseStyle kEllipseStyles[] = {
    {0, EBrushKind::Solid},   {0, EBrushKind::Pattern}, {1, EBrushKind::Solid},  {2, EBrushKind::Null},
    {3, EBrushKind::Pattern}, {6, EBrushKind::Solid},   {15, EBrushKind::Solid}, {16, EBrushKind::Null},
};

// Odd sizes have their centre on a pixel, even sizes between two. Each width meets each height,
// which makes 144 boxes for each corner and style.
const int kEllipseSizes[] = {1, 2, 3, 4, 5, 8, 15, 16, 33, 64, 79, 80};

// Where an ellipse of each size is drawn: fully on the canvas, and hanging over its top-left.
const POINT kEllipseCorners[] = {{13, 9}, {-9, -6}};

TEST(GdiShapeRows, EllipsesMatchThePixelByPixelDrawing)
{
    for (const Placement& placement : kPlacements) {
        CShapeComparison comparison(placement);
        ASSERT_TRUE(comparison.IsValid()) << placement.name;
        int drawings = 0;
        for (const EllipseStyle& style : kEllipseStyles) {
            // The stock null pen passes through the same DeleteObject as the created pens, which
            // leaves stock objects alive.
            HPEN pen = style.penWidth == 0 ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                                           : CreatePen(PS_SOLID, style.penWidth, kPenColor);
            HBRUSH brush = CreateTestBrush(style.brush);
            ASSERT_NE(nullptr, brush);
            for (const POINT& corner : kEllipseCorners) {
                for (int width : kEllipseSizes) {
                    for (int height : kEllipseSizes) {
                        const RECT box{corner.x, corner.y, corner.x + width, corner.y + height};
                        // Corners given the other way round: the box is the same.
                        auto drawReal = [&](HDC dc) {
                            return DrawEllipse(dc, pen, brush,
                                               RECT{box.right, box.bottom, box.left, box.top});
                        };
                        auto drawReference = [&](CReferencePicture& picture) {
                            DrawReferenceEllipse(picture, box, style.penWidth, style.brush);
                        };
                        EXPECT_TRUE(comparison.Compare(drawReal, drawReference))
                            << width << " x " << height << " at (" << corner.x << ", " << corner.y
                            << "), pen " << style.penWidth << ", brush " << static_cast<int>(style.brush)
                            << ", " << placement.name;
                        ++drawings;
                    }
                }
            }
            DeleteObject(pen);
            DeleteObject(brush);
        }
        // The bar is lower than for lines: at (13, 9) an ellipse up to 16 wide ends by x = 37 even
        // with the widest pen, short of the thin clip at 40.
        EXPECT_GT(comparison.CountInkedDrawings() * 4, drawings) << placement.name;
    }
}

// The rows of an ellipse are kept for the shapes drawn last and placed again at each drawing: the
// same shapes drawn over and over at other places (on the canvas, over its edges, far away) and
// with other shapes between them, more than are kept, must each match the reference.
TEST(GdiShapeRows, EllipsesDrawnAgainElsewhereMatchThePixelByPixelDrawing)
{
    // 15 by 15 is both first and last, so it comes twice in a row when the corner changes and
    // otherwise returns after the four other sizes.
    const SIZE sizes[] = {{15, 15}, {16, 16}, {30, 30}, {7, 12}, {33, 20}, {15, 15}};
    const POINT corners[] = {{13, 9}, {-9, -6}, {100, 85}, {47, 3}, {-5000, 40}, {60, 61}};
    for (const Placement& placement : kPlacements) {
        CShapeComparison comparison(placement);
        ASSERT_TRUE(comparison.IsValid()) << placement.name;
        for (const int penWidth : {0, 3}) {
            HPEN pen = penWidth == 0 ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                                     : CreatePen(PS_SOLID, penWidth, kPenColor);
            HBRUSH brush = CreateTestBrush(EBrushKind::Solid);
            for (int round = 0; round < 3; ++round) {
                for (const POINT& corner : corners) {
                    for (const SIZE& size : sizes) {
                        // Each round moves the box one pixel to the right, so a repeated shape
                        // lands at a new place.
                        const RECT box{corner.x + round, corner.y, corner.x + round + size.cx,
                                       corner.y + size.cy};
                        auto drawReal = [&](HDC dc) { return DrawEllipse(dc, pen, brush, box); };
                        auto drawReference = [&](CReferencePicture& picture) {
                            DrawReferenceEllipse(picture, box, penWidth, EBrushKind::Solid);
                        };
                        EXPECT_TRUE(comparison.Compare(drawReal, drawReference))
                            << size.cx << " x " << size.cy << " at (" << box.left << ", " << box.top
                            << "), pen " << penWidth << ", round " << round << ", " << placement.name;
                    }
                }
            }
            DeleteObject(pen);
            DeleteObject(brush);
        }
        // The thin clip sets this low bar: only the 30 and 33 wide ellipses at x = 13 reach
        // columns 40 to 42, which gives 2 sizes, 3 rounds and 2 pens, so 12 drawings of 216.
        EXPECT_GT(comparison.CountInkedDrawings(), 10) << placement.name;
    }
}

} // namespace
