// Rectangle arithmetic for the window system (right and bottom edges exclusive).
#pragma once

#include "platform/Types.h"

#include <algorithm>

namespace platform {

inline bool IsRectEmptyOf(const RECT& rect)
{
    // Crossed edges count as empty as well as equal ones, which IntersectOf relies on.
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

inline RECT IntersectOf(const RECT& a, const RECT& b)
{
    RECT out{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
    // Rectangles that don't meet give crossed edges: {0, 0, 10, 10} and {20, 0, 30, 10} give left
    // 20 and right 10, which becomes the all-zero rectangle.
    return IsRectEmptyOf(out) ? RECT{0, 0, 0, 0} : out;
}

// The rectangle that bounds both; an empty one adds nothing.
inline RECT BoundsOf(const RECT& a, const RECT& b)
{
    // When both are empty, b comes back as it is, not reduced to zeros.
    if (IsRectEmptyOf(a)) {
        return b;
    }
    if (IsRectEmptyOf(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

inline RECT OffsetOf(const RECT& rect, LONG dx, LONG dy)
{
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

inline bool ContainsPoint(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

inline bool ContainsRect(const RECT& outer, const RECT& inner)
{
    // An empty inner rectangle gets no special treatment: its edges must still lie within the
    // outer ones.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool SameRect(const RECT& a, const RECT& b)
{
    // Compares edges, not areas, so two empty rectangles at different places differ.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace platform
