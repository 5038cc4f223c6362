/*
 * Turns UTF-16 text into glyphs and advances, and blends glyphs onto a surface. Measuring decodes
 * the text character by character and stores each result at the character's first unit, so the
 * arrays stay parallel to the text. RenderText walks such arrays with a moving pen: glyphs that
 * lie wholly inside the clip are gathered in a CGlyphRun and blended in batches, while cut ones
 * are blended singly.
 */
#include "gdi/TextRender.h"

#include <pixman.h>

#include <array>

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
        // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    if (IsTrailSurrogate(unit) && i > 0 && IsLeadSurrogate(text[i - 1])) {
        units = 0;
        return 0;
    }
    units = 1;
    // A surrogate without its partner becomes U+FFFD, the replacement character, and takes one
    // unit.
    return (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) ? 0xFFFD : unit;
}

// Calls visit(i, code) for the character starting at each unit i.
template <class Visit>
void ForEachCharacter(const WCHAR* text, int count, Visit visit)
{
    for (int i = 0; i < count; ++i) {
        int units = 0;
        const char32_t code = DecodeAt(text, count, i, units);
        // Skipped trailing units keep the null and 0 that the measuring functions fill in
        // beforehand.
        if (units > 0) {
            visit(i, code);
        }
    }
}

bool EqualRects(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Glyphs gathered for one pixman_composite_glyphs_no_mask, in a buffer of the stack.
class CGlyphRun
{
public:
    CGlyphRun(CFontInstance& font, pixman_image_t* ink, pixman_image_t* dest)
        : m_font(font), m_ink(ink), m_dest(dest)
    {}

    // A full buffer is flushed first, so a run may be of any length. Nothing flushes on
    // destruction: the user must call Flush after the last Add.
    void Add(int penX, int baseline, const void* glyph)
    {
        if (m_count == kCapacity) {
            Flush();
        }
        m_glyphs[m_count++] = pixman_glyph_t{penX, baseline, glyph};
    }

    void Flush()
    {
        // Also called with a count of 0, when no glyph was gathered since the last flush.
        m_font.CompositeGlyphs(m_ink, m_dest, m_glyphs.data(), m_count);
        m_count = 0;
    }

private:
    static constexpr int kCapacity = 64;

    CFontInstance& m_font;
    pixman_image_t* m_ink;  // not owned
    pixman_image_t* m_dest; // not owned
    std::array<pixman_glyph_t, kCapacity> m_glyphs;
    int m_count = 0;
};

} // namespace

CMeasuredText MeasureText(CFontInstance& font, const WCHAR* text, int count)
{
    CMeasuredText measured;
    measured.glyphs.assign(static_cast<std::size_t>(count), nullptr);
    measured.advances.assign(static_cast<std::size_t>(count), 0);
    ForEachCharacter(text, count, [&](int i, char32_t code) {
        const CachedGlyph& glyph = font.GetGlyph(code);
        // Keeps the address of the font's own glyph, so the result is usable only while the font
        // keeps that glyph in place.
        measured.glyphs[static_cast<std::size_t>(i)] = &glyph;
        measured.advances[static_cast<std::size_t>(i)] = glyph.advance;
    });
    return measured;
}

std::vector<int> MeasureAdvances(CFontInstance& font, const WCHAR* text, int count)
{
    std::vector<int> advances(static_cast<std::size_t>(count), 0);
    ForEachCharacter(text, count, [&](int i, char32_t code) {
        advances[static_cast<std::size_t>(i)] = font.GetAdvance(code);
    });
    return advances;
}

void RenderText(const CDrawTarget& target, CFontInstance& font, int x, int y,
                const CachedGlyph* const* glyphs, int count, const int* advances, COLORREF color,
                const RECT& clip)
{
    const RECT area = IntersectRects(clip, target.clip);
    if (IsEmptyRect(area) || count <= 0) {
        return;
    }
    // Multiplying by 0x101 spreads 8 bits over pixman's 16: 0x80 becomes 0x8080 and 0xFF becomes
    // 0xFFFF.
    const pixman_color_t pixmanColor{static_cast<uint16_t>(GetRValue(color) * 0x101),
                                     static_cast<uint16_t>(GetGValue(color) * 0x101),
                                     static_cast<uint16_t>(GetBValue(color) * 0x101), 0xFFFF};
    pixman_image_t* ink = pixman_image_create_solid_fill(&pixmanColor);
    pixman_image_t* dest = target.surface->GetImage();
    CGlyphRun run(font, ink, dest);
    const int baseline = y + font.GetMetrics().tmAscent;
    int penX = x;
    for (int i = 0; i < count; ++i) {
        if (glyphs[i] == nullptr) {
            // A unit without a glyph still moves the pen when the caller supplies advances.
            if (advances != nullptr) {
                penX += advances[i];
            }
            continue;
        }
        const CachedGlyph& glyph = *glyphs[i];
        if (glyph.mask != nullptr) {
            const int glyphX = penX + glyph.left;
            // The glyph's top counts upwards from the baseline, while surface rows count
            // downwards.
            const int glyphY = baseline - glyph.top;
            const RECT whole{glyphX, glyphY, glyphX + glyph.width, glyphY + glyph.height};
            const RECT box = IntersectRects(whole, area);
            // The batch is given no clip, so a glyph may join it only if the clip leaves it whole;
            // otherwise it would draw outside the area.
            if (glyph.pixmanGlyph != nullptr && EqualRects(box, whole)) {
                run.Add(penX, baseline, glyph.pixmanGlyph);
            } else if (!IsEmptyRect(box)) {
                // A glyph cut by the clip: blended on its own, after the glyphs before it.
                run.Flush();
                // The mask offset skips the cut part: a glyph at x 10 with the clip starting at 13
                // is read from mask column 3.
                pixman_image_composite32(PIXMAN_OP_OVER, ink, glyph.mask, dest, 0, 0, box.left - glyphX,
                                         box.top - glyphY, box.left, box.top, box.right - box.left,
                                         box.bottom - box.top);
            }
        }
        // Glyphs that have no mask or lie outside the clip advance the pen too, or the text after
        // them would shift.
        penX += advances != nullptr ? advances[i] : glyph.advance;
    }
    // Draws the last partial batch, which must happen before the ink it uses is released.
    run.Flush();
    pixman_image_unref(ink);
}

} // namespace platform
