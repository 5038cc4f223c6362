/*
 * Win32 rectangle arithmetic on half-open rectangles: left and top belong to the rectangle, right
 * and bottom do not. A null pointer makes a call return FALSE and write nothing, except in
 * IsRectEmpty, which calls it empty. IntersectRect and UnionRect finish reading before they write,
 * so dest may be one of the inputs.
 */
#include "platform/Rect.h"

#include <algorithm>

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dest, const RECT* source)
{
    if (dest == nullptr || source == nullptr) {
        return FALSE;
    }
    *dest = *source;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    // An inverted rectangle is empty too: left 10 with right 5.
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    if (a == nullptr || b == nullptr) {
        return FALSE;
    }
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    if (rect == nullptr) {
        return FALSE;
    }
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr) {
        return FALSE;
    }
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr) {
        return FALSE;
    }
    // A negative dx shrinks: 0 .. 10 with dx -6 becomes 6 .. 4, which IsRectEmpty calls empty.
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dest, const RECT* a, const RECT* b)
{
    if (dest == nullptr || a == nullptr || b == nullptr) {
        return FALSE;
    }
    const RECT common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    // Rectangles that only touch do not intersect: 0 .. 10 and 10 .. 20 give left 10, right 10.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&common)) {
        SetRectEmpty(dest);
        return FALSE;
    }
    *dest = common;
    return TRUE;
}

BOOL UnionRect(LPRECT dest, const RECT* a, const RECT* b)
{
    if (dest == nullptr || a == nullptr || b == nullptr) {
        return FALSE;
    }
    if (IsRectEmpty(a) && IsRectEmpty(b)) {
        SetRectEmpty(dest);
        return FALSE;
    }
    // An empty rectangle adds nothing, wherever it lies; its coordinates must not stretch the min
    // and max below.
    if (IsRectEmpty(a)) {
        *dest = *b;
        return TRUE;
    }
    if (IsRectEmpty(b)) {
        *dest = *a;
        return TRUE;
    }
    *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
    return TRUE;
}
