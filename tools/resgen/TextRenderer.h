// Text in the program's face: NanumGothic, regular and bold, rendered with FreeType into
// coverage masks.
#pragma once

#include "Canvas.h"
#include "Shapes.h"

#include <string>
#include <string_view>

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;

namespace resgen {

enum class EAlign
{
    Left,
    Centre,
    Right,
};

struct STextStyle
{
    int height = 24; // the font height of the program's font table (the em size in pixels)
    bool bold = false;
    EAlign align = EAlign::Centre;
    int minimumHeight = 0; // when above 0, the height shrinks down to this to fit the width
};

class CTextRenderer
{
public:
    // Opens both faces; IsReady tells whether that worked.
    CTextRenderer(const std::string& regularFontPath, const std::string& boldFontPath);
    ~CTextRenderer();
    CTextRenderer(const CTextRenderer&) = delete;
    CTextRenderer& operator=(const CTextRenderer&) = delete;

    bool IsReady() const { return m_regular != nullptr && m_bold != nullptr; }

    // Advance width of one line of UTF-8 text.
    int MeasureWidth(std::string_view text, int height, bool bold) const;
    // Draws the text into the box: lines split at '\n', the block centred vertically, each line
    // aligned by the style. Returns the height used (after shrinking to fit).
    int Draw(CCanvas& canvas, std::string_view text, SRect box, const STextStyle& style,
             const CPaint& paint) const;
    // The coverage of the text as Draw would place it in a box of the mask's size.
    void DrawToMask(CMask& mask, std::string_view text, SRect box, const STextStyle& style) const;

private:
    FT_Face GetFace(bool bold) const { return bold ? m_bold : m_regular; }
    int MeasureLine(std::u32string_view line, int height, bool bold) const;
    int FitHeight(std::string_view text, float width, const STextStyle& style) const;
    void DrawLine(CMask& mask, std::u32string_view line, float x, float baseline, int height,
                  bool bold) const;

    FT_Library m_library = nullptr; // owned
    FT_Face m_regular = nullptr;    // owned
    FT_Face m_bold = nullptr;       // owned
};

// The code points of UTF-8 text; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace resgen
