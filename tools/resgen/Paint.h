// What fills a shape: one colour, or a gradient evaluated per pixel.
#pragma once

#include "Colour.h"

#include <vector>

namespace resgen {

struct SGradientStop
{
    float offset = 0.0f; // 0 to 1 along the gradient
    SColour colour;
};

class CPaint
{
public:
    static CPaint Solid(SColour colour);
    // A linear gradient from (x0, y0) to (x1, y1); points before the start take the first
    // stop, points after the end the last.
    static CPaint Linear(float x0, float y0, float x1, float y1, std::vector<SGradientStop> stops);
    // Top to bottom between y0 and y1.
    static CPaint Vertical(float y0, float y1, SColour top, SColour bottom);
    // Outward from the centre to the radius.
    static CPaint Radial(float cx, float cy, float radius, std::vector<SGradientStop> stops);

    bool IsSolid() const { return m_kind == EKind::Solid; }
    SColour GetColour() const { return m_stops.front().colour; }
    // The colour at the centre of pixel (x, y) of the canvas.
    SColour ColourAt(int x, int y) const;

private:
    enum class EKind
    {
        Solid,
        Linear,
        Radial,
    };

    CPaint(EKind kind, std::vector<SGradientStop> stops);
    SColour ColourAtOffset(float t) const;

    EKind m_kind;
    std::vector<SGradientStop> m_stops;
    float m_x0 = 0.0f;
    float m_y0 = 0.0f;
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
    float m_radius = 1.0f;
};

} // namespace resgen
