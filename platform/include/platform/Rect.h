// Rectangle helpers. A rectangle covers left..right-1 and top..bottom-1; it is empty when its
// right edge is not beyond its left or its bottom not below its top.
#pragma once

#include "platform/Types.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT dest, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
// The common part of a and b; when they do not overlap, dest is emptied and FALSE returned.
BOOL IntersectRect(LPRECT dest, const RECT* a, const RECT* b);
// The smallest rectangle holding a and b (an empty one contributes nothing).
BOOL UnionRect(LPRECT dest, const RECT* a, const RECT* b);
