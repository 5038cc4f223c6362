/*
 * Draws UTF-8 text by decoding it to code points, choosing a height, splitting it into lines and
 * adding FreeType's glyph bitmaps to a coverage mask. Draw wraps this for a canvas: it builds a
 * mask around the box, has DrawToMask fill it and paints through it. Measuring and drawing use the
 * same faces and heights, which is what keeps alignment true. The const methods still change the
 * size set on a shared face, so code that loads glyphs or reads metrics sets its size first, and
 * one renderer must not serve two threads at once.
 */
#include "TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

namespace {

// The list starts with one empty line, so it is never empty: "" gives one line, and "a\n" gives
// two, the second blank.
std::vector<std::u32string> SplitLines(std::u32string_view text)
{
    std::vector<std::u32string> lines(1);
    for (const char32_t character : text) {
        if (character == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(character);
        }
    }
    return lines;
}

} // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. EA B0
// 80 starts with 0xA, becomes 0x2B0 and then 0xAC00.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips the lead byte alone, so the byte that broke the sequence is read again as a
            // possible lead: C3 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(value);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

CTextRenderer::CTextRenderer(const std::string& regularFontPath, const std::string& boldFontPath)
{
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        return;
    }
    // The faces open independently. One that fails stays null, and then measuring with it gives 0
    // and drawing with it does nothing.
    if (FT_New_Face(m_library, regularFontPath.c_str(), 0, &m_regular) != 0) {
        m_regular = nullptr;
    }
    if (FT_New_Face(m_library, boldFontPath.c_str(), 0, &m_bold) != 0) {
        m_bold = nullptr;
    }
}

CTextRenderer::~CTextRenderer()
{
    // Faces go before the library, because FT_Done_FreeType also frees the faces still open and
    // would leave these pointers dangling.
    if (m_regular != nullptr) {
        FT_Done_Face(m_regular);
    }
    if (m_bold != nullptr) {
        FT_Done_Face(m_bold);
    }
    if (m_library != nullptr) {
        FT_Done_FreeType(m_library);
    }
}

int CTextRenderer::MeasureWidth(std::string_view text, int height, bool bold) const
{
    return MeasureLine(DecodeUtf8(text), height, bold);
}

int CTextRenderer::MeasureLine(std::u32string_view line, int height, bool bold) const
{
    FT_Face face = GetFace(bold);
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
        return 0;
    }
    long advance = 0;
    for (const char32_t character : line) {
        if (FT_Load_Char(face, character, FT_LOAD_DEFAULT) == 0) {
            advance += face->glyph->advance.x;
        }
    }
    // Advances are in 1/64 pixel and are rounded once, after summing: 1998 becomes 2030 / 64 = 31.
    return static_cast<int>((advance + 32) / 64);
}

int CTextRenderer::FitHeight(std::string_view text, float width, const STextStyle& style) const
{
    int height = style.height;
    if (style.minimumHeight <= 0) {
        return height;
    }
    const auto lines = SplitLines(DecodeUtf8(text));
    const auto widest = [&](int size) {
        int widestLine = 0;
        for (const auto& line : lines) {
            widestLine = std::max(widestLine, MeasureLine(line, size, style.bold));
        }
        return widestLine;
    };
    // Measures again at each height until the widest line fits. At the minimum height it stops
    // even if the text is still too wide.
    while (height > style.minimumHeight && static_cast<float>(widest(height)) > width) {
        --height;
    }
    return height;
}

void CTextRenderer::DrawLine(CMask& mask, std::u32string_view line, float x, float baseline, int height,
                             bool bold) const
{
    FT_Face face = GetFace(bold);
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
        return;
    }
    // The pen keeps 1/64 pixel units so that fractions of advances add up along the line; the
    // baseline sits on a whole pixel row.
    long penX = std::lround(x * 64.0f);
    const long baselineY = std::lround(baseline);
    for (const char32_t character : line) {
        if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const long originX = (penX + 32) / 64 + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while mask rows count downwards: baseline 30
        // and bitmap_top 18 put the first row at 12.
        const long originY = baselineY - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Rows are pitch bytes apart, which can be more than the width.
                const unsigned char value = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                mask.ApplyCoverage(static_cast<int>(originX + static_cast<long>(column)),
                                   static_cast<int>(originY + static_cast<long>(row)),
                                   static_cast<float>(value) / 255.0f, EShapeMode::Add);
            }
        }
        penX += glyph->advance.x;
    }
}

void CTextRenderer::DrawToMask(CMask& mask, std::string_view text, SRect box, const STextStyle& style) const
{
    FT_Face face = GetFace(style.bold);
    if (face == nullptr || text.empty()) {
        return;
    }
    const int height = FitHeight(text, box.width, style);
    // FitHeight may leave the face at another size, or not set one at all, and the metrics read
    // next must belong to this height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
        return;
    }
    // The line box is ascender to descender; lines follow each other at the face's line height.
    const float ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    // FreeType gives the descender as a negative number below the baseline.
    const float descender = static_cast<float>(-face->size->metrics.descender) / 64.0f;
    // Lines are at least 1.2 heights apart: height 20 with ascender 18 and descender 5 gives
    // max(23, 24) = 24.
    const float lineHeight = std::max(ascender + descender, static_cast<float>(height) * 1.2f);
    const auto lines = SplitLines(DecodeUtf8(text));
    // The last line adds its own extent instead of a full line height. Two such lines make 24 + 23
    // = 47, so in a box 67 high at y 0 the baselines are 28 and 52.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + ascender + descender;
    float baseline = box.y + (box.height - blockHeight) / 2.0f + ascender;
    for (const auto& line : lines) {
        const float width = static_cast<float>(MeasureLine(line, height, style.bold));
        float x = box.x;
        if (style.align == EAlign::Centre) {
            x = box.x + (box.width - width) / 2.0f;
        } else if (style.align == EAlign::Right) {
            x = box.Right() - width;
        }
        DrawLine(mask, line, std::round(x), std::round(baseline), height, style.bold);
        baseline += lineHeight;
    }
}

int CTextRenderer::Draw(CCanvas& canvas, std::string_view text, SRect box, const STextStyle& style,
                        const CPaint& paint) const
{
    // A mask over the box with a margin for glyphs that reach past it, placed on the canvas.
    const int margin = style.height;
    // Rounding down here leaves the fraction of the box position to the box inside the mask. With
    // x 10.5 and height 24, left is -14 and the box starts at 24.5, so canvas and mask positions
    // agree.
    const int left = static_cast<int>(std::floor(box.x)) - margin;
    const int top = static_cast<int>(std::floor(box.y)) - margin;
    CMask mask(static_cast<int>(std::ceil(box.width)) + 2 * margin,
               static_cast<int>(std::ceil(box.height)) + 2 * margin);
    DrawToMask(mask, text,
               {box.x - static_cast<float>(left), box.y - static_cast<float>(top), box.width, box.height},
               style);
    canvas.Fill(mask, paint, left, top);
    // Repeats the calculation DrawToMask made from the same width and style, so the height
    // returned is the one used for drawing.
    return FitHeight(text, box.width, style);
}

} // namespace resgen
