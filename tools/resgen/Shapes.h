// Anti-aliased shapes drawn into a coverage mask. Coordinates are in pixels with (0, 0) at the
// top-left corner of the mask; pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
#pragma once

#include "Mask.h"

#include <vector>

namespace resgen {

struct SPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

struct SRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    float CentreX() const { return x + width / 2.0f; }
    float CentreY() const { return y + height / 2.0f; }
    // The rectangle moved in by d on every side (out for a negative d).
    SRect Inset(float d) const { return {x + d, y + d, width - 2.0f * d, height - 2.0f * d}; }
};

// Radii of the four corners, clockwise from the top-left.
struct SCorners
{
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    static SCorners All(float radius) { return {radius, radius, radius, radius}; }
    static SCorners Top(float radius) { return {radius, radius, 0.0f, 0.0f}; }
    static SCorners Bottom(float radius) { return {0.0f, 0.0f, radius, radius}; }
};

void DrawRoundRect(CMask& mask, SRect rect, SCorners radii, EShapeMode mode = EShapeMode::Add);
void DrawRoundRect(CMask& mask, SRect rect, float radius, EShapeMode mode = EShapeMode::Add);
// The band of width `width` just inside the outline of the rounded rectangle.
void DrawRoundRectOutline(CMask& mask, SRect rect, float radius, float width,
                          EShapeMode mode = EShapeMode::Add);
void DrawEllipse(CMask& mask, SRect box, EShapeMode mode = EShapeMode::Add);
void DrawCircle(CMask& mask, SPoint centre, float radius, EShapeMode mode = EShapeMode::Add);
void DrawRing(CMask& mask, SPoint centre, float radius, float width, EShapeMode mode = EShapeMode::Add);
// A straight stroke with round ends.
void DrawLine(CMask& mask, SPoint from, SPoint to, float width, EShapeMode mode = EShapeMode::Add);
// Strokes through the points with round ends and joins.
void DrawPolyline(CMask& mask, const std::vector<SPoint>& points, float width, bool closed,
                  EShapeMode mode = EShapeMode::Add);
// A filled polygon (even-odd rule).
void DrawPolygon(CMask& mask, const std::vector<SPoint>& points, EShapeMode mode = EShapeMode::Add);
// An arc stroke from angle `from` to angle `to` (degrees, 0 = right, 90 = down).
void DrawArc(CMask& mask, SPoint centre, float radius, float from, float to, float width,
             EShapeMode mode = EShapeMode::Add);
// A filled pie slice between the two angles.
void DrawPie(CMask& mask, SPoint centre, float radius, float from, float to,
             EShapeMode mode = EShapeMode::Add);

} // namespace resgen
