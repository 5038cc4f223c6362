// Filling surface rectangles, the step every filled shape ends in. The caller holds the surface's
// lock; rectangles are in surface pixels and are clipped here to the target's clip.
#pragma once

#include "gdi/BrushObject.h"
#include "gdi/DrawTarget.h"

namespace platform {

void FillSolid(const CDrawTarget& target, const RECT& rect, COLORREF color);
// A solid brush fills with its colour, a pattern brush tiles its picture from the target's brush
// origin; the null brush fills nothing.
void FillWithBrush(const CDrawTarget& target, const RECT& rect, const CBrushObject& brush);

} // namespace platform
