// Where one drawing call lands: a surface, the part of it the device context may draw on, and
// the offset from the device context's logical coordinates to the surface's pixels.
#pragma once

#include "gdi/Surface.h"

#include <algorithm>
#include <memory>

namespace platform {

struct CDrawTarget
{
    std::shared_ptr<CSurface> surface;
    RECT clip{};     // surface pixels that may be drawn; never beyond the surface
    int offsetX = 0; // logical x + offsetX = surface x
    int offsetY = 0;
    POINT brushOrigin{}; // where pattern brushes are anchored, in surface pixels

    POINT ToSurface(int x, int y) const { return POINT{x + offsetX, y + offsetY}; }
    RECT ToSurface(const RECT& rect) const
    {
        return RECT{rect.left + offsetX, rect.top + offsetY, rect.right + offsetX, rect.bottom + offsetY};
    }
    bool IsInClip(int x, int y) const
    {
        return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
    }
};

// The common part of two rectangles (empty when they do not meet: right <= left or bottom <= top).
inline RECT IntersectRects(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

inline bool IsEmptyRect(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// A rectangle given by two corners in any order, as left/top inclusive and right/bottom exclusive.
inline RECT NormalizeRect(int left, int top, int right, int bottom)
{
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

} // namespace platform
