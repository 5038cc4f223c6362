#include "platform/GdiShapes.h"

#include "gdi/DrawCall.h"
#include "gdi/Raster.h"
#include "platform/Error.h"
#include "platform/GdiTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

using platform::CBrushObject;
using platform::CDrawCall;
using platform::CDrawTarget;
using platform::CPenObject;

namespace {

// One-pixel line from one surface point towards another, without the last point.
void DrawThinLine(const CDrawTarget& target, POINT from, POINT to, COLORREF color)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    POINT point = from;
    while (point.x != to.x || point.y != to.y) {
        if (target.IsInClip(point.x, point.y)) {
            target.surface->WriteColor(point.x, point.y, color);
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            point.y += stepY;
        }
    }
}

// The pixels first to last of one row; empty when first > last.
struct CSpan
{
    int first;
    int last;

    bool IsEmpty() const { return first > last; }
    // The part in [left, right); empty when there is none.
    CSpan Within(int left, int right) const
    {
        const CSpan cut{std::max(first, left), std::min(last, right - 1)};
        return cut.IsEmpty() ? CSpan{left, left - 1} : cut;
    }
};

// The pixels of one row in [left, right) that a convex shape covers, from an estimate [low, high]
// of where its edges cross the row that is right to within a pixel. covers(x) decides every end
// pixel, so the span is exactly the pixels covers() accepts, whatever the estimate's rounding.
template <class Covers>
CSpan FindSpan(double low, double high, int left, int right, Covers covers)
{
    const CSpan none{left, left - 1};
    if (!(low <= high) || left >= right) {
        return none;
    }
    // Clamped first: an estimate far off the surface must not overflow the conversion.
    CSpan span{static_cast<int>(std::clamp(std::ceil(low) - 1, double(left), double(right))),
               static_cast<int>(std::clamp(std::floor(high) + 1, double(left - 1), double(right - 1)))};
    // An end found by stepping inwards has an uncovered pixel outside it already; only an end
    // covered at once may reach further out.
    const CSpan start = span;
    while (span.first <= span.last && !covers(span.first)) {
        ++span.first;
    }
    if (span.IsEmpty()) {
        return none;
    }
    if (span.first == start.first) {
        while (span.first > left && covers(span.first - 1)) {
            --span.first;
        }
    }
    while (!covers(span.last)) {
        --span.last;
    }
    if (span.last == start.last) {
        while (span.last < right - 1 && covers(span.last + 1)) {
            ++span.last;
        }
    }
    return span;
}

// Fills the span of row y with one colour; the span lies within the clip.
void FillSpan(const CDrawTarget& target, int y, const CSpan& span, COLORREF color)
{
    if (!span.IsEmpty()) {
        target.surface->FillRow(span.first, span.last + 1, y, platform::ColorToPixel(color));
    }
}

// The smallest and largest of the real x values added.
struct CHull
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Add(double from, double to)
    {
        low = std::min(low, from);
        high = std::max(high, to);
    }
};

// For each row from a round end's centre row (0 to reach), how far its pixels reach either side
// of the centre: the largest k with 4 (k^2 + row^2) <= width^2, -1 for a row the end misses. Kept
// for the widths drawn last on this thread (a stroke thins its near-diagonal segments, so two
// widths take turns).
class CEndHalfWidths
{
public:
    CEndHalfWidths(std::int64_t widthSquared, int reach) : m_widthSquared(widthSquared)
    {
        for (std::int64_t row = 0; row <= reach; ++row) {
            const double rest = static_cast<double>(widthSquared) / 4.0 - static_cast<double>(row * row);
            auto half = rest >= 0 ? static_cast<std::int64_t>(std::sqrt(rest)) : -1;
            while (half >= 0 && 4 * (half * half + row * row) > widthSquared) {
                --half;
            }
            while (4 * ((half + 1) * (half + 1) + row * row) <= widthSquared) {
                ++half;
            }
            m_halves.push_back(static_cast<int>(half));
        }
    }
    bool IsFor(std::int64_t widthSquared) const { return widthSquared == m_widthSquared; }
    int operator[](std::int64_t row) const { return m_halves[static_cast<std::size_t>(row)]; }

private:
    std::int64_t m_widthSquared;
    std::vector<int> m_halves;
};

const CEndHalfWidths& GetEndHalfWidths(std::int64_t widthSquared, int reach)
{
    thread_local std::vector<CEndHalfWidths> kept;
    for (const CEndHalfWidths& halves : kept) {
        if (halves.IsFor(widthSquared)) {
            return halves;
        }
    }
    if (kept.size() == 2) {
        kept.erase(kept.begin());
    }
    kept.emplace_back(widthSquared, reach);
    return kept.back();
}

// A line of several pixels' width: every pixel whose centre lies within width / 2 of the segment
// between the two points' centres (round ends).
class CWideLine
{
public:
    CWideLine(POINT from, POINT to, int width)
        : m_from(from), m_to(to), m_segmentX(to.x - from.x), m_segmentY(to.y - from.y),
          m_lengthSquared(m_segmentX * m_segmentX + m_segmentY * m_segmentY),
          m_limit(width / 2.0 * (width / 2.0) + 1e-9), m_across(std::sqrt(m_limit * m_lengthSquared)),
          m_reach(static_cast<int>(std::ceil(width / 2.0))),
          m_exact(std::abs(m_segmentX) <= kExactSide && std::abs(m_segmentY) <= kExactSide &&
                  width <= kExactSide),
          m_widthSquared(static_cast<std::int64_t>(width) * width),
          m_inverseX(m_segmentX != 0 ? 1 / m_segmentX : 0), m_inverseY(m_segmentY != 0 ? 1 / m_segmentY : 0),
          m_endHalves(m_exact ? &GetEndHalfWidths(m_widthSquared, m_reach) : nullptr)
    {}

    RECT GetBounds() const
    {
        return RECT{std::min(m_from.x, m_to.x) - m_reach, std::min(m_from.y, m_to.y) - m_reach,
                    std::max(m_from.x, m_to.x) + m_reach + 1, std::max(m_from.y, m_to.y) + m_reach + 1};
    }

    bool Covers(int x, int y) const
    {
        if (m_exact) {
            return CoversExactly(x, y);
        }
        double t = 0;
        if (m_lengthSquared > 0) {
            t = std::clamp(((x - m_from.x) * m_segmentX + (y - m_from.y) * m_segmentY) / m_lengthSquared, 0.0,
                           1.0);
        }
        const double nearX = m_from.x + t * m_segmentX - x;
        const double nearY = m_from.y + t * m_segmentY - y;
        return nearX * nearX + nearY * nearY <= m_limit;
    }

    // Where row y crosses the shape: the two round ends and the band between them.
    CHull EstimateRow(int y) const
    {
        CHull hull;
        AddEnd(hull, m_from, y);
        AddEnd(hull, m_to, y);
        if (m_lengthSquared > 0) {
            AddBand(hull, y);
        }
        return hull;
    }

private:
    // Segments and widths up to this many pixels are measured in whole numbers: every square and
    // product fits a 64-bit integer for the pixels near them. The test is then exact; it gives
    // what the test in floating point gives, whose slack of 1e-9 lies far below the smallest
    // step between two such distances.
    static constexpr LONG kExactSide = 8192;

    // Within half the width of the segment: of the nearer end when the pixel lies beyond one,
    // else of the segment's line (the cross product over the length).
    bool CoversExactly(int x, int y) const
    {
        const std::int64_t px = static_cast<std::int64_t>(x) - m_from.x;
        const std::int64_t py = static_cast<std::int64_t>(y) - m_from.y;
        const auto sx = static_cast<std::int64_t>(m_segmentX);
        const auto sy = static_cast<std::int64_t>(m_segmentY);
        const std::int64_t lengthSquared = sx * sx + sy * sy;
        const std::int64_t along = px * sx + py * sy;
        if (along <= 0 || lengthSquared == 0) {
            return 4 * (px * px + py * py) <= m_widthSquared;
        }
        if (along >= lengthSquared) {
            const std::int64_t ex = px - sx;
            const std::int64_t ey = py - sy;
            return 4 * (ex * ex + ey * ey) <= m_widthSquared;
        }
        const std::int64_t across = px * sy - py * sx;
        return 4 * across * across <= m_widthSquared * lengthSquared;
    }

    void AddEnd(CHull& hull, POINT end, int y) const
    {
        if (m_exact) {
            // Exactly the pixels of the round end, as Covers takes them.
            const std::int64_t rise = std::abs(static_cast<std::int64_t>(y) - end.y);
            if (rise <= m_reach) {
                const int half = (*m_endHalves)[rise];
                if (half >= 0) {
                    hull.Add(end.x - half, end.x + half);
                }
            }
            return;
        }
        const double rise = y - end.y;
        const double rest = m_limit - rise * rise;
        if (rest >= 0) {
            const double half = std::sqrt(rest);
            hull.Add(end.x - half, end.x + half);
        }
    }

    // The band: points whose distance from the segment's line is within the limit and whose
    // projection falls on the segment, both linear in x along the row.
    void AddBand(CHull& hull, int y) const
    {
        const double rise = y - m_from.y;
        double low = -std::numeric_limits<double>::infinity();
        double high = std::numeric_limits<double>::infinity();
        auto narrow = [&](double a, double b) {
            low = std::max(low, std::min(a, b));
            high = std::min(high, std::max(a, b));
        };
        // An estimate: FindSpan tests the pixels at its ends, so rounding here changes nothing.
        if (m_segmentY != 0) {
            narrow((rise * m_segmentX - m_across) * m_inverseY, (rise * m_segmentX + m_across) * m_inverseY);
        } else if (std::abs(rise * m_segmentX) > m_across) {
            return;
        }
        if (m_segmentX != 0) {
            narrow(-rise * m_segmentY * m_inverseX, (m_lengthSquared - rise * m_segmentY) * m_inverseX);
        } else if (rise * m_segmentY < 0 || rise * m_segmentY > m_lengthSquared) {
            return;
        }
        if (low <= high) {
            hull.Add(m_from.x + low, m_from.x + high);
        }
    }

    POINT m_from;
    POINT m_to;
    double m_segmentX;
    double m_segmentY;
    double m_lengthSquared;
    double m_limit;
    double m_across; // how far the band reaches from the line, times the segment's length
    int m_reach;
    bool m_exact; // a short segment of a narrow pen: Covers in whole numbers
    std::int64_t m_widthSquared;
    double m_inverseX; // 1 / m_segmentX, 0 for none
    double m_inverseY;
    const CEndHalfWidths* m_endHalves; // not owned: the thread's kept table, for an exact line
};

void DrawWideLine(const CDrawTarget& target, POINT from, POINT to, int width, COLORREF color)
{
    const CWideLine line(from, to, width);
    const RECT area = platform::IntersectRects(line.GetBounds(), target.clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const CHull hull = line.EstimateRow(y);
        const CSpan span =
            FindSpan(hull.low, hull.high, area.left, area.right, [&](int x) { return line.Covers(x, y); });
        FillSpan(target, y, span, color);
    }
}

void DrawSegment(const CDrawTarget& target, const CPenObject& pen, POINT from, POINT to)
{
    if (pen.IsNull()) {
        return;
    }
    const POINT start = target.ToSurface(from.x, from.y);
    const POINT end = target.ToSurface(to.x, to.y);
    if (pen.GetLineWidth() > 1) {
        DrawWideLine(target, start, end, pen.GetLineWidth(), pen.GetColor());
    } else {
        DrawThinLine(target, start, end, pen.GetColor());
    }
}

// The band an outline of this width covers around the border pixels of box: it reaches
// width / 2 pixels outside and the rest inside.
struct COutline
{
    RECT outer;
    RECT inner;
};

COutline MeasureOutline(const RECT& box, int width)
{
    const int outside = width / 2;
    const int inside = width - 1 - outside;
    const RECT outer{box.left - outside, box.top - outside, box.right + outside, box.bottom + outside};
    RECT inner{box.left + 1 + inside, box.top + 1 + inside, box.right - 1 - inside, box.bottom - 1 - inside};
    if (platform::IsEmptyRect(inner)) {
        inner = RECT{outer.left, outer.top, outer.left, outer.top};
    }
    return COutline{outer, inner};
}

void FillFrame(const CDrawTarget& target, const COutline& outline, COLORREF color)
{
    const RECT& outer = outline.outer;
    const RECT& inner = outline.inner;
    if (platform::IsEmptyRect(inner)) {
        platform::FillSolid(target, outer, color);
        return;
    }
    platform::FillSolid(target, RECT{outer.left, outer.top, outer.right, inner.top}, color);
    platform::FillSolid(target, RECT{outer.left, inner.bottom, outer.right, outer.bottom}, color);
    platform::FillSolid(target, RECT{outer.left, inner.top, inner.left, inner.bottom}, color);
    platform::FillSolid(target, RECT{inner.right, inner.top, outer.right, inner.bottom}, color);
}

// The pixels whose centres lie inside the ellipse inscribed in box grown by grow pixels on every
// side.
class CEllipseShape
{
public:
    CEllipseShape(const RECT& box, double grow)
        : m_radiusX((box.right - box.left) / 2.0 + grow), m_radiusY((box.bottom - box.top) / 2.0 + grow),
          m_centreX((box.left + box.right) / 2.0), m_centreY((box.top + box.bottom) / 2.0)
    {}

    // The pixels of row y in [left, right) inside the ellipse.
    CSpan FindRow(int y, int left, int right) const
    {
        const CSpan none{left, left - 1};
        if (m_radiusX <= 0 || m_radiusY <= 0) {
            return none;
        }
        const double ny = (y + 0.5 - m_centreY) / m_radiusY;
        const double nySquared = ny * ny;
        const double rest = kLimit - nySquared;
        if (rest < 0) {
            return none;
        }
        const double half = m_radiusX * std::sqrt(rest);
        const double centre = m_centreX - 0.5;
        return FindSpan(centre - half, centre + half, left, right, [&](int x) {
            const double nx = (x + 0.5 - m_centreX) / m_radiusX;
            return nx * nx + nySquared <= kLimit;
        });
    }

private:
    static constexpr double kLimit = 1.0 + 1e-9;

    double m_radiusX;
    double m_radiusY;
    double m_centreX;
    double m_centreY;
};

// The rows of an ellipse outline and its inside, for a box and a pen width, worked out once for
// the shape wherever it is drawn: the spans of each row, relative to the box's top-left, of the
// pixels inside the ellipse grown by the pen's outer half (outer) and of those inside it shrunk by
// the pen's inner part (inner; the same as outer without a pen). A pen's dots and a stroke's round
// ends are drawn again and again at one size; the shapes drawn last are kept for them.
class CEllipseRows
{
public:
    CEllipseRows(int boxWidth, int boxHeight, int penWidth)
        : m_boxWidth(boxWidth), m_boxHeight(boxHeight), m_penWidth(penWidth), m_reach(penWidth / 2)
    {
        const RECT box{0, 0, boxWidth, boxHeight};
        const double outerGrow = penWidth / 2;
        const CEllipseShape outerShape(box, outerGrow);
        const CEllipseShape innerShape(box, outerGrow - penWidth);
        for (int y = -m_reach; y < boxHeight + m_reach; ++y) {
            const CSpan outer = outerShape.FindRow(y, -m_reach, boxWidth + m_reach);
            m_outer.push_back(outer);
            m_inner.push_back(penWidth > 0 && !outer.IsEmpty()
                                  ? innerShape.FindRow(y, outer.first, outer.last + 1)
                                  : outer);
        }
    }

    bool IsFor(int boxWidth, int boxHeight, int penWidth) const
    {
        return boxWidth == m_boxWidth && boxHeight == m_boxHeight && penWidth == m_penWidth;
    }
    // Places the rows at the box's top-left.
    void MoveTo(const RECT& box)
    {
        m_left = box.left;
        m_top = box.top;
    }
    // The spans of surface row y, in surface pixels.
    CSpan GetOuter(int y) const { return Shift(m_outer, y); }
    CSpan GetInner(int y) const { return Shift(m_inner, y); }

private:
    CSpan Shift(const std::vector<CSpan>& spans, int y) const
    {
        const CSpan& span = spans[static_cast<std::size_t>(y - m_top + m_reach)];
        return span.IsEmpty() ? CSpan{0, -1} : CSpan{span.first + m_left, span.last + m_left};
    }

    int m_boxWidth;
    int m_boxHeight;
    int m_penWidth;
    int m_reach;
    int m_left = 0;
    int m_top = 0;
    std::vector<CSpan> m_outer;
    std::vector<CSpan> m_inner;
};

// Shapes up to this size are kept; a larger one is worked out for its one drawing.
constexpr int kKeptEllipseSide = 256;
constexpr std::size_t kKeptEllipses = 4;

// The shapes drawn last on this thread, the newest first.
struct CKeptEllipses
{
    std::vector<CEllipseRows> shapes;
};

// The rows of the ellipse in box, placed at the box: kept ones when the shape was drawn lately,
// else worked out now (and kept, or held in unsaved for a large one).
const CEllipseRows& GetEllipseRows(const RECT& box, int penWidth, std::optional<CEllipseRows>& unsaved)
{
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width > kKeptEllipseSide || height > kKeptEllipseSide || penWidth > kKeptEllipseSide) {
        unsaved.emplace(width, height, penWidth);
        unsaved->MoveTo(box);
        return *unsaved;
    }
    thread_local CKeptEllipses kept;
    std::vector<CEllipseRows>& shapes = kept.shapes;
    auto found = std::find_if(shapes.begin(), shapes.end(),
                              [&](const CEllipseRows& rows) { return rows.IsFor(width, height, penWidth); });
    if (found == shapes.end()) {
        if (shapes.size() == kKeptEllipses) {
            shapes.pop_back();
        }
        shapes.emplace(shapes.begin(), width, height, penWidth);
    } else if (found != shapes.begin()) {
        std::rotate(shapes.begin(), found, found + 1);
    }
    shapes.front().MoveTo(box);
    return shapes.front();
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous)
{
    auto dc = platform::CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = dc->GetPosition();
    }
    dc->SetPosition(POINT{x, y});
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    DrawSegment(call.GetTarget(), *call.GetDc().GetPen(), call.GetDc().GetPosition(), POINT{x, y});
    call.GetDc().SetPosition(POINT{x, y});
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    if (points == nullptr || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    const CPenObject& pen = *call.GetDc().GetPen();
    for (int i = 1; i < count; ++i) {
        DrawSegment(call.GetTarget(), pen, points[i - 1], points[i]);
    }
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    const CDrawTarget& target = call.GetTarget();
    const RECT box = target.ToSurface(platform::NormalizeRect(left, top, right, bottom));
    const CPenObject& pen = *call.GetDc().GetPen();
    const CBrushObject& brush = *call.GetDc().GetBrush();
    if (pen.IsNull()) {
        platform::FillWithBrush(target, box, brush);
        return TRUE;
    }
    const COutline outline = MeasureOutline(box, pen.GetLineWidth());
    platform::FillWithBrush(target, outline.inner, brush);
    FillFrame(target, outline, pen.GetColor());
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    const CDrawTarget& target = call.GetTarget();
    const RECT box = target.ToSurface(platform::NormalizeRect(left, top, right, bottom));
    const CPenObject& pen = *call.GetDc().GetPen();
    const CBrushObject& brush = *call.GetDc().GetBrush();
    const int width = pen.IsNull() ? 0 : pen.GetLineWidth();
    const int reach = width / 2;
    const RECT area = platform::IntersectRects(
        RECT{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach}, target.clip);
    if (platform::IsEmptyRect(area)) {
        return TRUE;
    }
    std::optional<CEllipseRows> unsaved;
    const CEllipseRows& rows = GetEllipseRows(box, width, unsaved);
    for (int y = area.top; y < area.bottom; ++y) {
        const CSpan outer = rows.GetOuter(y).Within(area.left, area.right);
        if (outer.IsEmpty()) {
            continue;
        }
        CSpan inner = rows.GetInner(y).Within(outer.first, outer.last + 1);
        if (inner.IsEmpty()) {
            inner = CSpan{outer.last + 1, outer.last};
        }
        FillSpan(target, y, CSpan{outer.first, inner.first - 1}, pen.GetColor());
        FillSpan(target, y, CSpan{inner.last + 1, outer.last}, pen.GetColor());
        if (!inner.IsEmpty() && !brush.IsNull()) {
            if (brush.GetPattern()) {
                platform::FillWithBrush(target, RECT{inner.first, y, inner.last + 1, y + 1}, brush);
            } else {
                FillSpan(target, y, inner, brush.GetColor());
            }
        }
    }
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto brushObject =
        platform::CGdiHandleTable::GetInstance().FindAs<CBrushObject>(brush, platform::EGdiKind::Brush);
    if (!brushObject) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    const CDrawTarget& target = call.GetTarget();
    platform::FillWithBrush(target, target.ToSurface(*rect), *brushObject);
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return CLR_INVALID;
    }
    const CDrawTarget& target = call.GetTarget();
    const POINT point = target.ToSurface(x, y);
    if (!target.IsInClip(point.x, point.y)) {
        return CLR_INVALID;
    }
    target.surface->WriteColor(point.x, point.y, color & 0xFFFFFFu);
    return target.surface->ReadColor(point.x, point.y);
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return CLR_INVALID;
    }
    const CDrawTarget& target = call.GetTarget();
    const POINT point = target.ToSurface(x, y);
    if (!target.IsInClip(point.x, point.y)) {
        return CLR_INVALID;
    }
    return target.surface->ReadColor(point.x, point.y);
}
