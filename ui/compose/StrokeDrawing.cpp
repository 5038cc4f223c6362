#include "ui/compose/StrokeDrawing.h"

#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/GdiTypes.h"

#include <cmath>

namespace {

// Points may come from a record handed over by another screen: scaled values are held within a
// range far beyond any surface, so converting and offsetting them cannot overflow.
constexpr float kScaledLimit = 16777216.0f;

int Scale(float value, float factor)
{
    const float scaled = value * factor;
    if (!(scaled > -kScaledLimit)) {
        return static_cast<int>(-kScaledLimit);
    }
    return static_cast<int>(scaled < kScaledLimit ? scaled : kScaledLimit);
}

// Selects a pen and a brush into a context for one point and deletes them on the way out.
class CPointTools
{
public:
    CPointTools(HDC dc, COLORREF colour) : m_dc(dc), m_brush(::CreateSolidBrush(colour))
    {
        m_previousBrush = ::SelectObject(m_dc, m_brush);
        m_previousPen = ::SelectObject(m_dc, ::GetStockObject(NULL_PEN));
    }
    ~CPointTools()
    {
        ::SelectObject(m_dc, m_previousPen);
        ::SelectObject(m_dc, m_previousBrush);
        DeletePen();
        ::DeleteObject(m_brush);
    }
    CPointTools(const CPointTools&) = delete;
    CPointTools& operator=(const CPointTools&) = delete;

    void UseNullPen()
    {
        ::SelectObject(m_dc, ::GetStockObject(NULL_PEN));
        DeletePen();
    }

    void UsePen(int width, COLORREF colour)
    {
        const HPEN pen = ::CreatePen(PS_SOLID, width, colour);
        ::SelectObject(m_dc, pen);
        DeletePen();
        m_pen = pen;
    }

private:
    void DeletePen()
    {
        if (m_pen != nullptr) {
            ::DeleteObject(m_pen);
            m_pen = nullptr;
        }
    }

    HDC m_dc;                          // not owned
    HBRUSH m_brush;                    // owned
    HPEN m_pen = nullptr;              // owned, the one selected while set
    HGDIOBJ m_previousBrush = nullptr; // not owned
    HGDIOBJ m_previousPen = nullptr;   // not owned
};

} // namespace

int GetThinnedLineWidth(int width, int x0, int y0, int x1, int y1)
{
    const int dx = x0 - x1;
    if (dx == 0) {
        return width;
    }
    const double slope = std::fabs(static_cast<double>(static_cast<float>(y0 - y1) / static_cast<float>(dx)));
    if (slope < 0.5 || slope > 1.5) {
        return width;
    }
    return width - static_cast<int>(width * 0.17);
}

void DrawAddedStrokePoint(HDC dc, const CSimpleArray<CStrokePoint>& points, int index,
                          EDiagonalThinning thinning)
{
    if (index < 0 || index >= points.GetSize()) {
        return;
    }
    const bool previousBeganStroke = index >= 1 && (index == 1 || points[index - 2].strokeEnd != 0);
    DrawStrokePoints(dc, points, previousBeganStroke ? index - 1 : index, index, 1.0f, thinning);
}

void DrawStrokePoints(HDC dc, const CSimpleArray<CStrokePoint>& points, int first, int last, float factor,
                      EDiagonalThinning thinning)
{
    if (first < 0) {
        first = 0;
    }
    for (int k = first; k <= last && k < points.GetSize(); ++k) {
        const CStrokePoint& point = points[k];
        const int x = Scale(static_cast<float>(point.x), factor);
        const int y = Scale(static_cast<float>(point.y), factor);
        const int width = Scale(static_cast<float>(point.width), factor);
        const int radius = width >> 1;
        CPointTools tools(dc, point.colour);
        if (k > 0 && points[k - 1].strokeEnd == 0) {
            const int x0 = Scale(static_cast<float>(points[k - 1].x), factor);
            const int y0 = Scale(static_cast<float>(points[k - 1].y), factor);
            int lineWidth = width > 0 ? width : 1;
            if (thinning == DIAGONAL_THINNED) {
                lineWidth = GetThinnedLineWidth(lineWidth, x0, y0, x, y);
            }
            tools.UsePen(lineWidth, point.colour);
            ::MoveToEx(dc, x0, y0, nullptr);
            ::LineTo(dc, x, y);
        }
        if (radius != 0) {
            // The brush alone fills the circle: an outline of the same colour would ink the same
            // pixels.
            tools.UseNullPen();
            ::Ellipse(dc, x - radius, y - radius, x + radius, y + radius);
        }
    }
}
