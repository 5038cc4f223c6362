// Measuring and drawing runs of text with a sized face: the per-unit advances that measuring
// and layout use, and the glyph compositing that drawing ends in.
#pragma once

#include "gdi/DrawTarget.h"
#include "gdi/FontInstance.h"

#include <vector>

namespace platform {

// A text's glyphs and advances by UTF-16 unit: a character's on its first unit; null and 0 on the
// trailing unit of a surrogate pair.
struct CMeasuredText
{
    std::vector<const CachedGlyph*> glyphs; // not owned: the font's
    std::vector<int> advances;
};

CMeasuredText MeasureText(CFontInstance& font, const WCHAR* text, int count);
// The advances alone, as MeasureText gives them.
std::vector<int> MeasureAdvances(CFontInstance& font, const WCHAR* text, int count);

// Draws count units of glyphs (the font's, as MeasureText gives them) with the top of the cell at
// y and the pen starting at x (surface pixels), each unit advancing by advances[i] or, when
// advances is null, by its glyph's advance. Glyphs are blended in the colour and clipped to clip.
// The caller holds the surface's lock.
void RenderText(const CDrawTarget& target, CFontInstance& font, int x, int y,
                const CachedGlyph* const* glyphs, int count, const int* advances, COLORREF color,
                const RECT& clip);

} // namespace platform
