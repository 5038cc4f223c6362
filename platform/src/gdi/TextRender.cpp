#include "gdi/TextRender.h"

#include <pixman.h>

namespace platform {

namespace {

bool IsLeadSurrogate(WCHAR unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(WCHAR unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character starting at unit i and how many units it takes (1 or 2; 0 for a trailing
// surrogate that belongs to the character before).
char32_t DecodeAt(const WCHAR* text, int count, int i, int& units)
{
    const WCHAR unit = text[i];
    if (IsLeadSurrogate(unit) && i + 1 < count && IsTrailSurrogate(text[i + 1])) {
        units = 2;
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    if (IsTrailSurrogate(unit) && i > 0 && IsLeadSurrogate(text[i - 1])) {
        units = 0;
        return 0;
    }
    units = 1;
    return (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) ? 0xFFFD : unit;
}

} // namespace

std::vector<int> MeasureAdvances(CFontInstance& font, const WCHAR* text, int count)
{
    std::vector<int> advances(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        int units = 0;
        const char32_t code = DecodeAt(text, count, i, units);
        if (units > 0) {
            advances[static_cast<std::size_t>(i)] = font.GetAdvance(code);
        }
    }
    return advances;
}

void RenderText(const CDrawTarget& target, CFontInstance& font, int x, int y, const WCHAR* text, int count,
                const int* advances, COLORREF color, const RECT& clip)
{
    const RECT area = IntersectRects(clip, target.clip);
    if (IsEmptyRect(area) || count <= 0) {
        return;
    }
    const pixman_color_t pixmanColor{static_cast<uint16_t>(GetRValue(color) * 0x101),
                                     static_cast<uint16_t>(GetGValue(color) * 0x101),
                                     static_cast<uint16_t>(GetBValue(color) * 0x101), 0xFFFF};
    pixman_image_t* ink = pixman_image_create_solid_fill(&pixmanColor);
    pixman_image_t* dest = target.surface->GetImage();
    const int baseline = y + font.GetMetrics().tmAscent;
    int penX = x;
    for (int i = 0; i < count; ++i) {
        int units = 0;
        const char32_t code = DecodeAt(text, count, i, units);
        if (units == 0) {
            if (advances != nullptr) {
                penX += advances[i];
            }
            continue;
        }
        const CachedGlyph& glyph = font.GetGlyph(code);
        if (glyph.mask != nullptr) {
            const int glyphX = penX + glyph.left;
            const int glyphY = baseline - glyph.top;
            const RECT box =
                IntersectRects(RECT{glyphX, glyphY, glyphX + glyph.width, glyphY + glyph.height}, area);
            if (!IsEmptyRect(box)) {
                pixman_image_composite32(PIXMAN_OP_OVER, ink, glyph.mask, dest, 0, 0, box.left - glyphX,
                                         box.top - glyphY, box.left, box.top, box.right - box.left,
                                         box.bottom - box.top);
            }
        }
        penX += advances != nullptr ? advances[i] : glyph.advance;
    }
    pixman_image_unref(ink);
}

} // namespace platform
