/*
 * Works out the colour of a fill at a given pixel. The factories store geometry and stops;
 * ColourAt reduces a pixel to one offset along the gradient, and ColourAtOffset blends the two
 * stops around that offset.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace resgen {

CPaint::CPaint(EKind kind, std::vector<SGradientStop> stops) : m_kind(kind), m_stops(std::move(stops))
{
    // There is always at least one stop, opaque black if none was given, because the other methods
    // read the first without checking.
    if (m_stops.empty()) {
        m_stops.push_back({0.0f, SColour{}});
    }
}

CPaint CPaint::Solid(SColour colour)
{
    return CPaint(EKind::Solid, {{0.0f, colour}});
}

CPaint CPaint::Linear(float x0, float y0, float x1, float y1, std::vector<SGradientStop> stops)
{
    CPaint paint(EKind::Linear, std::move(stops));
    paint.m_x0 = x0;
    paint.m_y0 = y0;
    paint.m_x1 = x1;
    paint.m_y1 = y1;
    return paint;
}

CPaint CPaint::Vertical(float y0, float y1, SColour top, SColour bottom)
{
    return Linear(0.0f, y0, 0.0f, y1, {{0.0f, top}, {1.0f, bottom}});
}

CPaint CPaint::Radial(float cx, float cy, float radius, std::vector<SGradientStop> stops)
{
    CPaint paint(EKind::Radial, std::move(stops));
    paint.m_x0 = cx;
    paint.m_y0 = cy;
    // The minimum keeps ColourAt from dividing by zero.
    paint.m_radius = std::max(radius, 0.001f);
    return paint;
}

SColour CPaint::ColourAt(int x, int y) const
{
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    switch (m_kind) {
    case EKind::Solid:
        return m_stops.front().colour;
    case EKind::Linear: {
        const float dx = m_x1 - m_x0;
        const float dy = m_y1 - m_y0;
        const float lengthSquared = dx * dx + dy * dy;
        // Projects the pixel's centre onto the gradient line. From (0, 0) to (0, 10), pixel row 4
        // gives 4.5 * 10 / 100 = 0.45. A line without length yields offset 0.
        const float t = lengthSquared > 0.0f ? ((px - m_x0) * dx + (py - m_y0) * dy) / lengthSquared : 0.0f;
        return ColourAtOffset(t);
    }
    case EKind::Radial:
        return ColourAtOffset(std::sqrt((px - m_x0) * (px - m_x0) + (py - m_y0) * (py - m_y0)) / m_radius);
    }
    return m_stops.front().colour;
}

// Expects the stops in ascending order of offset. With stops at 0, 0.5 and 1, an offset of 0.75 is
// halfway between the last two. Two stops sharing an offset make a hard edge, with the earlier
// colour exactly on it.
SColour CPaint::ColourAtOffset(float t) const
{
    if (t <= m_stops.front().offset) {
        return m_stops.front().colour;
    }
    for (std::size_t i = 1; i < m_stops.size(); ++i) {
        const auto& before = m_stops[i - 1];
        const auto& after = m_stops[i];
        if (t <= after.offset) {
            const float span = after.offset - before.offset;
            return Mix(before.colour, after.colour, span > 0.0f ? (t - before.offset) / span : 1.0f);
        }
    }
    return m_stops.back().colour;
}

} // namespace resgen
