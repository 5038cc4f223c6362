/*
 * Measures text with the font currently selected into a device context and builds cut or wrapped
 * lines from those widths. SplitTextIntoLines walks the text character by character using cached
 * widths and hands the final line to MakeLastLine, which shares CutTextWithEllipsis with
 * FitTextToWidth. Results are collected in locals and passed to the caller only once every
 * measurement has succeeded. The glyph-width cache is the one piece of state kept between calls,
 * and its keys describe a font, so a key must be taken again after another font is selected.
 */
#include "ui/TextMeasure.h"

#include "platform/AtlMap.h"
#include "platform/GdiObjects.h"
#include "platform/GdiText.h"
#include "platform/Paint.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr WCHAR kEllipsis[] = u"..";

bool IsHangulSyllable(WCHAR character)
{
    return character >= 0xAC00 && character <= 0xD7A3;
}

bool IsLineBreak(WCHAR character)
{
    return character == u'\r' || character == u'\n';
}

// Hangul syllable widths by font key; lives until the process ends.
CAtlMap<UINT, int>& GetGlyphWidthCache()
{
    static CAtlMap<UINT, int> cache(17, 0.75f, 0.25f, 2.25f, 10);
    return cache;
}

int MeasureCharacter(HDC dc, WCHAR character)
{
    SIZE size{};
    if (!GetTextExtentExPointW(dc, &character, 1, 0, nullptr, nullptr, &size)) {
        return 0;
    }
    return size.cx;
}

bool GetCurrentLogFont(HDC dc, LOGFONTW* font)
{
    HFONT current = GetCurrentFont(dc);
    return current != nullptr && GetObjectW(current, sizeof(LOGFONTW), font) == sizeof(LOGFONTW);
}

// The longest start of the text whose width and the width of ".." stay within the width, with
// ".." appended; sourceLength receives how many characters of the text it keeps.
bool CutTextWithEllipsis(HDC dc, const CString& text, int width, CString* out, int* sourceLength)
{
    // The dots are measured first because their width is reserved in front of every comparison
    // below.
    SIZE ellipsis{};
    if (!GetTextExtentExPointW(dc, kEllipsis, 2, 0, nullptr, nullptr, &ellipsis)) {
        return false;
    }
    const int length = text.GetLength();
    std::vector<INT> extents(static_cast<std::size_t>(length) + 1);
    SIZE whole{};
    // With no fit pointer the extent limit of 0 is ignored, and extents[i] receives the width of
    // the first i + 1 characters.
    if (length > 0 && !GetTextExtentExPointW(dc, text, length, 0, nullptr, extents.data(), &whole)) {
        return false;
    }
    int kept = 0;
    // With dots 6 wide, extents 10, 20, 30 and a width of 28, two characters stay (6 + 20 = 26)
    // and the third would reach 36. If not even the first fits, the result is just the dots.
    while (kept < length && ellipsis.cx + extents[static_cast<std::size_t>(kept)] <= width) {
        ++kept;
    }
    *out = text.Left(kept) + kEllipsis;
    *sourceLength = kept;
    return true;
}

// The line that ends a text cut at the last line that fits: the rest up to its next line break,
// cut with ".." when it is too wide or when more text follows the break.
bool MakeLastLine(HDC dc, const WCHAR* rest, int restStart, int width, CTextLine* line)
{
    int length = 0;
    while (rest[length] != 0 && !IsLineBreak(rest[length])) {
        ++length;
    }
    const CString paragraph(rest, length);
    line->sourceStart = restStart;
    // A line break counts as text left out even when nothing comes after it, so the dots are added
    // however short the paragraph is. A last line that starts right at a break becomes only the
    // dots.
    if (rest[length] != 0) {
        return CutTextWithEllipsis(dc, paragraph, width, &line->text, &line->sourceLength);
    }
    if (paragraph.IsEmpty()) {
        line->text.Empty();
        line->sourceLength = 0;
        return true;
    }
    SIZE size{};
    if (!GetTextExtentExPointW(dc, paragraph, length, 0, nullptr, nullptr, &size)) {
        return false;
    }
    // The comparison is strict, as in FitTextToWidth: a paragraph exactly as wide as the line is
    // cut.
    if (size.cx < width) {
        line->text = paragraph;
        line->sourceLength = length;
        return true;
    }
    return CutTextWithEllipsis(dc, paragraph, width, &line->text, &line->sourceLength);
}

} // namespace

int GetTextWidth(HWND window, HFONT font, const CString& text)
{
    HDC dc = GetDC(window);
    if (dc == nullptr) {
        return 0;
    }
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{0, 0};
    const BOOL measured =
        GetTextExtentExPointW(dc, text.GetString(), text.GetLength(), 0, nullptr, nullptr, &size);
    // The old font goes back before the release, so the device context does not keep a font its
    // owner may delete.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return measured ? size.cx : 0;
}

HFONT GetCurrentFont(HDC dc)
{
    return static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
}

UINT GetFontKey(HDC dc)
{
    LOGFONTW font{};
    if (!GetCurrentLogFont(dc, &font)) {
        return 0;
    }
    // The low 16 bits hold the height, bits 16 to 25 the weight, whose limit of 1000 fits ten
    // bits, and bit 26 the slant. Height -12, weight 700 and italic give 0xFFF4, 0x02BC0000 and
    // 0x04000000, together 0x06BCFFF4. The clamp keeps an odd weight from spilling into the slant
    // bit.
    const UINT height = static_cast<UINT>(font.lfHeight) & 0xFFFFu;
    const UINT weight = static_cast<UINT>(std::min<LONG>(std::max<LONG>(font.lfWeight, 0), 1000));
    return height | (weight << 16) | (font.lfItalic != 0 ? 1u << 26 : 0u);
}

int GetCharWidthCached(HDC dc, UINT fontKey, WCHAR character)
{
    CAtlMap<UINT, int>& cache = GetGlyphWidthCache();
    // Characters outside the syllable range differ in width, so they are measured on each call and
    // do not enter the cache.
    if (!IsHangulSyllable(character)) {
        return MeasureCharacter(dc, character);
    }
    int width = 0;
    if (cache.Lookup(fontKey, width)) {
        return width;
    }
    width = MeasureCharacter(dc, character);
    // A failed measurement is not stored; otherwise one failure would give every later syllable of
    // this font the width 0.
    if (width != 0) {
        cache.SetAt(fontKey, width);
    }
    return width;
}

int GetStringWidthCached(HDC dc, UINT fontKey, const WCHAR* text)
{
    int width = 0;
    for (; text != nullptr && *text != 0; ++text) {
        width += GetCharWidthCached(dc, fontKey, *text);
    }
    return width;
}

bool FitTextToWidth(HDC dc, const CString& text, CString* out, int width)
{
    if (text.IsEmpty() || out == nullptr) {
        return false;
    }
    SIZE size{};
    if (!GetTextExtentExPointW(dc, text, text.GetLength(), 0, nullptr, nullptr, &size)) {
        return false;
    }
    if (size.cx < width) {
        *out = text;
        return true;
    }
    // The cut text goes into a local first, which leaves out unchanged if measuring fails.
    CString cut;
    int kept = 0;
    if (!CutTextWithEllipsis(dc, text, width, &cut, &kept)) {
        return false;
    }
    *out = cut;
    return true;
}

int SplitTextIntoLines(HDC dc, const RECT* rect, int lineHeight, const WCHAR* text,
                       std::vector<CTextLine>* lines, int fitLast)
{
    if (rect == nullptr || text == nullptr || lines == nullptr || lineHeight <= 0) {
        return 0;
    }
    SIZE whole{};
    LOGFONTW font{};
    const CString all(text);
    // The total width is not used further on; the call only shows early whether the text can be
    // measured at all.
    if (!GetTextExtentExPointW(dc, all, all.GetLength(), 0, nullptr, nullptr, &whole) ||
        !GetCurrentLogFont(dc, &font)) {
        return 0;
    }
    const UINT fontKey = GetFontKey(dc);
    const int fontHeight = std::abs(static_cast<int>(font.lfHeight));
    const int height = rect->bottom - rect->top;
    // The last line needs room for its glyphs but not for the spacing below them. A height of 52
    // with line height 20 and font height 12 gives 2 lines plus a remainder of 12, so 3; a height
    // of 50 gives 2.
    const int maximum = height / lineHeight + (height % lineHeight >= fontHeight ? 1 : 0);
    const int available = rect->right - rect->left;
    if (maximum <= 0) {
        return 0;
    }
    std::vector<CTextLine> made;
    CTextLine current;
    int width = 0;
    // The number of the line being filled, counted from 1; made holds the number - 1 lines before
    // it.
    int number = 1;
    int position = 0;
    // A new line begins at position: false when no more lines are to be made.
    auto beginLine = [&](int start) {
        made.push_back(current);
        current = CTextLine{CString(), start, 0};
        width = 0;
        ++number;
        return number <= maximum;
    };
    bool ended = false;
    while (!ended && text[position] != 0) {
        // Checked only while the last line is still empty, so it is built from its first
        // character. With a maximum of 1 this happens at once.
        if (fitLast && number == maximum && current.text.IsEmpty()) {
            if (!MakeLastLine(dc, text + position, position, available, &current)) {
                return 0;
            }
            made.push_back(current);
            lines->insert(lines->end(), made.begin(), made.end());
            return maximum;
        }
        const WCHAR character = text[position];
        if (IsLineBreak(character)) {
            // CR LF counts as one break. Reading one character ahead stays inside the text because
            // the terminating zero follows at the latest.
            position += character == u'\r' && text[position + 1] == u'\n' ? 2 : 1;
            ended = !beginLine(position);
            continue;
        }
        const int characterWidth = GetCharWidthCached(dc, fontKey, character);
        // Width 0 is how a failed measurement is reported, so the split stops with the caller's
        // lines untouched.
        if (characterWidth == 0) {
            return 0;
        }
        // The character is not consumed here and is measured again on the next line. The test for
        // an empty line lets a character wider than the rectangle be placed; without it, that
        // character would be pushed from line to line until none were left.
        if (width + characterWidth > available && !current.text.IsEmpty()) {
            ended = !beginLine(position);
            continue;
        }
        current.text += character;
        ++current.sourceLength;
        width += characterWidth;
        ++position;
    }
    // After the maximum is reached, current is a line beyond the limit and is dropped. Otherwise
    // it is the unfinished last line, which is empty for an empty text or after a closing break.
    if (!ended) {
        made.push_back(current);
    }
    lines->insert(lines->end(), made.begin(), made.end());
    return static_cast<int>(made.size());
}

int SplitTextIntoLines(HDC dc, const RECT* rect, int lineHeight, const WCHAR* text,
                       CSimpleArray<CString>* lines, int fitLast)
{
    if (lines == nullptr) {
        return 0;
    }
    std::vector<CTextLine> made;
    const int count = SplitTextIntoLines(dc, rect, lineHeight, text, &made, fitLast);
    // The source positions are dropped here; callers that need to map a line back to the text use
    // the vector overload.
    for (const CTextLine& line : made) {
        lines->Add(line.text);
    }
    return count;
}
