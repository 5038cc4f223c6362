// Measuring and drawing runs of text with a sized face: the per-unit advances that measuring
// and layout use, and the glyph compositing that drawing ends in.
#pragma once

#include "gdi/DrawTarget.h"
#include "gdi/FontInstance.h"

#include <vector>

namespace platform {

// The advance of each UTF-16 unit: a character's advance on its first unit, 0 on the trailing
// unit of a surrogate pair.
std::vector<int> MeasureAdvances(CFontInstance& font, const WCHAR* text, int count);

// Draws count units with the top of the cell at y and the pen starting at x (surface pixels),
// each character advancing by its glyph's advance or, when advances is given, by advances[i].
// Glyphs are blended in the colour and clipped to clip. The caller holds the surface's lock.
void RenderText(const CDrawTarget& target, CFontInstance& font, int x, int y, const WCHAR* text, int count,
                const int* advances, COLORREF color, const RECT& clip);

} // namespace platform
