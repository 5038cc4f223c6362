/*
 * Draws shapes by signed distance: for a pixel centre, a shape yields its distance in pixels from
 * the outline, negative inside, and Rasterise turns that into coverage for the mask. Round
 * rectangles, ellipses, circles, rings and lines use a formula, while polylines and polygons take
 * the nearest of their segments. Arcs are approximated by polylines and pies by polygons. Nothing
 * is kept between calls; the mask holds the result, and the mode passed along tells it how to
 * combine new coverage with old.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

float Length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

// Coverage of a pixel whose centre lies at signed distance d from the outline (negative inside).
float CoverageOf(float distance)
{
    // The edge is a ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5, 0.25 gives 0.25, and
    // 0.5 or more gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Runs distance(x, y) over the pixel centres of the box (grown by a pixel) and applies the
// resulting coverage to the mask.
template <class Distance>
void Rasterise(CMask& mask, float left, float top, float right, float bottom, EShapeMode mode,
               Distance distance)
{
    // The added pixel leaves room for the half pixel of ramp outside the outline. The upper bounds
    // are exclusive: left 10.3 and right 20.2 visit columns 9 to 21, cut to the mask's own size.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int x1 = std::min(mask.GetWidth(), static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(mask.GetHeight(), static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float coverage =
                CoverageOf(distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            mask.ApplyCoverage(x, y, coverage, mode);
        }
    }
}

float RoundRectDistance(SRect rect, SCorners radii, float px, float py)
{
    const float halfWidth = rect.width / 2.0f;
    const float halfHeight = rect.height / 2.0f;
    const float x = px - rect.CentreX();
    const float y = py - rect.CentreY();
    float radius = 0.0f;
    // The quadrant of the point around the centre picks the corner; y grows downwards, so a
    // positive y is a bottom corner.
    if (x > 0.0f) {
        radius = y > 0.0f ? radii.bottomRight : radii.topRight;
    } else {
        radius = y > 0.0f ? radii.bottomLeft : radii.topLeft;
    }
    // A radius above half a side would make opposite arcs overlap, so 50 in a 40 by 20 rectangle
    // becomes 10.
    radius = std::min({radius, halfWidth, halfHeight});
    // qx and qy are measured from the centre of the corner's arc. If both are positive the arc is
    // the nearest outline, otherwise a straight edge is. For 100 by 40 with radius 10, the point
    // (48, 18) from the centre gives 8 and 8, so 11.31 - 10 = 1.31 outside; the centre itself
    // gives -10 - 10 = -20.
    const float qx = std::fabs(x) - halfWidth + radius;
    const float qy = std::fabs(y) - halfHeight + radius;
    return std::min(std::max(qx, qy), 0.0f) + Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) - radius;
}

float SegmentDistance(SPoint from, SPoint to, float px, float py)
{
    const float ax = px - from.x;
    const float ay = py - from.y;
    const float bx = to.x - from.x;
    const float by = to.y - from.y;
    const float lengthSquared = bx * bx + by * by;
    // t is the place of the nearest point along the segment, held to its ends, which makes the
    // ends of strokes round. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, cut to 1, and
    // distance 5. A segment of no length would divide by zero, so it counts as a point.
    const float t = lengthSquared > 0.0f ? std::clamp((ax * bx + ay * by) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(ax - bx * t, ay - by * t);
}

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

} // namespace

void DrawRoundRect(CMask& mask, SRect rect, SCorners radii, EShapeMode mode)
{
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    Rasterise(mask, rect.x, rect.y, rect.Right(), rect.Bottom(), mode,
              [&](float x, float y) { return RoundRectDistance(rect, radii, x, y); });
}

void DrawRoundRect(CMask& mask, SRect rect, float radius, EShapeMode mode)
{
    DrawRoundRect(mask, rect, SCorners::All(radius), mode);
}

void DrawRoundRectOutline(CMask& mask, SRect rect, float radius, float width, EShapeMode mode)
{
    const SRect inner = rect.Inset(width);
    // Taking the width off the radius keeps both arcs on one centre, so the band stays equally
    // wide round the corners. Once the width reaches the radius, the inner corners are square.
    const float innerRadius = std::max(radius - width, 0.0f);
    Rasterise(mask, rect.x, rect.y, rect.Right(), rect.Bottom(), mode, [&](float x, float y) {
        const float outside = RoundRectDistance(rect, SCorners::All(radius), x, y);
        const float inside = inner.width > 0.0f && inner.height > 0.0f
                                 ? RoundRectDistance(inner, SCorners::All(innerRadius), x, y)
                                 : -1000.0f;
        // The larger value keeps what is inside the outer shape and outside the inner one. With
        // width 2, a point 1 pixel in gives max(-1, -1) = -1 and is covered; 3 pixels in gives
        // max(-3, 1) = 1 and is not.
        return std::max(outside, -inside);
    });
}

void DrawEllipse(CMask& mask, SRect box, EShapeMode mode)
{
    const float rx = box.width / 2.0f;
    const float ry = box.height / 2.0f;
    if (rx <= 0.0f || ry <= 0.0f) {
        return;
    }
    Rasterise(mask, box.x, box.y, box.Right(), box.Bottom(), mode, [&](float px, float py) {
        const float x = px - box.CentreX();
        const float y = py - box.CentreY();
        // k0 is 1 on the outline, and dividing by k1 scales the result to approximate pixels. With
        // radii 20 and 10, the point (22, 0) gives k0 1.1 and k1 0.055, so 1.1 * 0.1 / 0.055 = 2.
        // At the centre k1 is 0, and the smaller radius stands in as the depth.
        const float k0 = Length(x / rx, y / ry);
        const float k1 = Length(x / (rx * rx), y / (ry * ry));
        return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
    });
}

void DrawCircle(CMask& mask, SPoint centre, float radius, EShapeMode mode)
{
    Rasterise(mask, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, mode,
              [&](float x, float y) { return Length(x - centre.x, y - centre.y) - radius; });
}

void DrawRing(CMask& mask, SPoint centre, float radius, float width, EShapeMode mode)
{
    Rasterise(mask, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, mode,
              [&](float x, float y) {
                  // The band lies inwards from radius: radius 10 and width 4 cover 6 to 10 around
                  // a middle circle of 8, so the box needs no extra width.
                  return std::fabs(Length(x - centre.x, y - centre.y) - (radius - width / 2.0f)) -
                         width / 2.0f;
              });
}

void DrawLine(CMask& mask, SPoint from, SPoint to, float width, EShapeMode mode)
{
    const float half = width / 2.0f;
    Rasterise(mask, std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
              std::max(from.x, to.x) + half, std::max(from.y, to.y) + half, mode,
              [&](float x, float y) { return SegmentDistance(from, to, x, y) - half; });
}

void DrawPolyline(CMask& mask, const std::vector<SPoint>& points, float width, bool closed, EShapeMode mode)
{
    if (points.empty()) {
        return;
    }
    float left = points[0].x;
    float top = points[0].y;
    float right = left;
    float bottom = top;
    for (const auto& point : points) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    const float half = width / 2.0f;
    const std::size_t count = points.size();
    const std::size_t segments = closed ? count : count - 1;
    Rasterise(mask, left - half, top - half, right + half, bottom + half, mode, [&](float x, float y) {
        // Starting from the first point makes a single point without segments a round dot. One
        // minimum over the segments, applied once per pixel, keeps joins from being blended twice.
        float nearest = Length(x - points[0].x, y - points[0].y);
        for (std::size_t i = 0; i < segments; ++i) {
            // The remainder matters for the last segment of a closed line, which leads back to
            // point 0.
            nearest = std::min(nearest, SegmentDistance(points[i], points[(i + 1) % count], x, y));
        }
        return nearest - half;
    });
}

void DrawPolygon(CMask& mask, const std::vector<SPoint>& points, EShapeMode mode)
{
    if (points.size() < 3) {
        return;
    }
    float left = points[0].x;
    float top = points[0].y;
    float right = left;
    float bottom = top;
    for (const auto& point : points) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    const std::size_t count = points.size();
    Rasterise(mask, left, top, right, bottom, mode, [&](float x, float y) {
        float nearest = 1.0e9f;
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const SPoint& a = points[i];
            const SPoint& b = points[j];
            nearest = std::min(nearest, SegmentDistance(a, b, x, y));
            // Counts the edges crossed by a ray going right from the pixel; an odd count means
            // inside. The one-sided comparison counts a vertex shared by a rising pair of edges
            // once, and it rejects horizontal edges before the division by b.y - a.y.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    });
}

void DrawArc(CMask& mask, SPoint centre, float radius, float from, float to, float width, EShapeMode mode)
{
    std::vector<SPoint> points;
    // About one chord per 6 degrees, but at least 8: a sweep of 90 gives 15 chords, one of 30
    // gives 8. If to is below from, the points simply run the other way.
    const int steps = std::max(8, static_cast<int>(std::fabs(to - from) / 6.0f));
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    DrawPolyline(mask, points, width, false, mode);
}

void DrawPie(CMask& mask, SPoint centre, float radius, float from, float to, EShapeMode mode)
{
    // The centre comes first, so closing the polygon adds both straight sides. The rim uses 4
    // degree steps, finer than the arc stroke: 90 degrees gives 22.
    std::vector<SPoint> points{centre};
    const int steps = std::max(8, static_cast<int>(std::fabs(to - from) / 4.0f));
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    DrawPolygon(mask, points, mode);
}

} // namespace resgen
