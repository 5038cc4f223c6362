#include "platform/GdiShapes.h"

#include "gdi/DrawCall.h"
#include "gdi/Raster.h"
#include "platform/Error.h"
#include "platform/GdiTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// A line of several pixels' width: every pixel whose centre lies within width / 2 of the segment
// between the two points' centres (round ends).
void DrawWideLine(const CDrawTarget& target, POINT from, POINT to, int width, COLORREF color)
{
    const double radius = width / 2.0;
    const int reach = static_cast<int>(std::ceil(radius));
    const RECT box{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                   std::max(from.x, to.x) + reach + 1, std::max(from.y, to.y) + reach + 1};
    const RECT area = platform::IntersectRects(box, target.clip);
    const double segmentX = to.x - from.x;
    const double segmentY = to.y - from.y;
    const double lengthSquared = segmentX * segmentX + segmentY * segmentY;
    const double limit = radius * radius + 1e-9;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            double t = 0;
            if (lengthSquared > 0) {
                t = std::clamp(((x - from.x) * segmentX + (y - from.y) * segmentY) / lengthSquared, 0.0, 1.0);
            }
            const double nearX = from.x + t * segmentX - x;
            const double nearY = from.y + t * segmentY - y;
            if (nearX * nearX + nearY * nearY <= limit) {
                target.surface->WriteColor(x, y, color);
            }
        }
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

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in box grown by grow
// pixels on every side.
bool IsInEllipse(const RECT& box, double grow, int x, int y)
{
    const double radiusX = (box.right - box.left) / 2.0 + grow;
    const double radiusY = (box.bottom - box.top) / 2.0 + grow;
    if (radiusX <= 0 || radiusY <= 0) {
        return false;
    }
    const double nx = (x + 0.5 - (box.left + box.right) / 2.0) / radiusX;
    const double ny = (y + 0.5 - (box.top + box.bottom) / 2.0) / radiusY;
    return nx * nx + ny * ny <= 1.0 + 1e-9;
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
    const double outerGrow = width / 2;
    const double innerGrow = outerGrow - width;
    const int reach = width / 2;
    const RECT area = platform::IntersectRects(
        RECT{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach}, target.clip);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!IsInEllipse(box, outerGrow, x, y)) {
                continue;
            }
            if (width > 0 && !IsInEllipse(box, innerGrow, x, y)) {
                target.surface->WriteColor(x, y, pen.GetColor());
            } else if (brush.GetPattern()) {
                platform::FillWithBrush(target, RECT{x, y, x + 1, y + 1}, brush);
            } else if (!brush.IsNull()) {
                target.surface->WriteColor(x, y, brush.GetColor());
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
