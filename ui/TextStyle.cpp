/*
 * Measures and draws text by a style's margins, format, line spacing and keyword. DrawText sets
 * the colours, takes off the margins and goes to DrawSingleLine or DrawLines depending on
 * DT_SINGLELINE. DrawLines has SplitTextIntoLines break the text, then uses each line's source
 * position to find which of its characters belong to the keyword. CountLines and MeasureHeight
 * follow the same breaking rule, so a height measured with one font holds only if that font is
 * selected for drawing too.
 */
#include "ui/TextStyle.h"

#include "ui/KeywordText.h"

#include "ui/TextMeasure.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"

#include <cstdlib>
#include <vector>

namespace {

// The absolute cell height of the font selected into the device context.
int GetFontHeight(HDC dc)
{
    LOGFONTW font{};
    HFONT current = GetCurrentFont(dc);
    if (current == nullptr || GetObjectW(current, sizeof(LOGFONTW), &font) != sizeof(LOGFONTW)) {
        return 0;
    }
    // lfHeight is negative when the font was requested by character height, so the sign is
    // dropped.
    return std::abs(static_cast<int>(font.lfHeight));
}

// Which characters of the text belong to an occurrence of the keyword; occurrences are searched
// from the start and after the end of each one found.
std::vector<bool> FlagKeyword(const CString& text, const CString& keyword)
{
    std::vector<bool> flags(static_cast<std::size_t>(text.GetLength()), false);
    // The search moves on by the keyword's length, so an empty keyword would never advance.
    if (keyword.IsEmpty()) {
        return flags;
    }
    // Occurrences do not overlap: "aa" in "aaa" flags the first two characters only.
    for (int found = text.Find(keyword); found >= 0;
         found = text.Find(keyword, found + keyword.GetLength())) {
        for (int i = found; i < found + keyword.GetLength(); ++i) {
            flags[static_cast<std::size_t>(i)] = true;
        }
    }
    return flags;
}

// The flag of the line's character at index: the flag of the source character it shows (the
// two dots of a cut line show none).
bool IsFlagged(const std::vector<bool>& flags, const CTextLine& line, int index)
{
    // The length test comes first because the dots have no source character; their index could
    // point at hidden text or past the end of flags.
    return index < line.sourceLength && flags[static_cast<std::size_t>(line.sourceStart + index)];
}

} // namespace

void CTextStyle::Set(COLORREF textColor, UINT format, bool ellipsis, int lineSpacing)
{
    m_textColor = textColor;
    m_format = format;
    m_ellipsis = ellipsis ? 1 : 0;
    m_lineSpacing = lineSpacing;
}

void CTextStyle::CopyFrom(const CTextStyle& other)
{
    m_backgroundColor = other.m_backgroundColor;
    m_textColor = other.m_textColor;
    m_transparent = other.m_transparent;
    m_marginLeft = other.m_marginLeft;
    m_marginTop = other.m_marginTop;
    m_marginRight = other.m_marginRight;
    m_marginBottom = other.m_marginBottom;
    m_format = other.m_format;
    m_ellipsis = other.m_ellipsis;
    m_lineSpacing = other.m_lineSpacing;
}

void CTextStyle::SetKeyword(const CString& keyword)
{
    m_keyword = keyword;
}

int CTextStyle::GetLinePitch(int fontHeight) const
{
    return m_lineSpacing < fontHeight ? fontHeight : m_lineSpacing;
}

int CTextStyle::CountLines(HDC dc, int width, LPCTSTR text)
{
    if (text == nullptr || *text == 0) {
        return 1;
    }
    const int available = width - m_marginLeft - m_marginRight;
    int lines = 1;
    int lineWidth = 0;
    bool lineHasText = false;
    for (const WCHAR* character = text; *character != 0; ++character) {
        if (*character == u'\r' || *character == u'\n') {
            if (*character == u'\r' && character[1] == u'\n') {
                ++character;
            }
            ++lines;
            lineWidth = 0;
            lineHasText = false;
            continue;
        }
        SIZE size{};
        if (!GetTextExtentExPointW(dc, character, 1, 0, nullptr, nullptr, &size)) {
            return 0;
        }
        lineWidth += size.cx;
        // The first character of a line is accepted whatever its width, so an oversized one does
        // not leave an empty line before it.
        if (lineWidth > available && lineHasText) {
            ++lines;
            lineWidth = size.cx;
        }
        lineHasText = true;
    }
    return lines;
}

int CTextStyle::MeasureHeight(HDC dc, int width, LPCTSTR text)
{
    const int lines = CountLines(dc, width, text);
    const int fontHeight = GetFontHeight(dc);
    // The last line adds only the font height, not a full pitch. Font height 12, spacing 20, 3
    // lines and margins of 2 and 2 give 12 + 40 + 4 = 56. Less the margins that is 52, in which
    // SplitTextIntoLines again finds room for 3 lines.
    return fontHeight + GetLinePitch(fontHeight) * (lines - 1) + m_marginTop + m_marginBottom;
}

void CTextStyle::DrawText(HDC dc, const RECT* rect, LPCTSTR text)
{
    if (rect == nullptr || text == nullptr || *text == 0) {
        return;
    }
    // These settings are not put back at the end, so the caller's device context keeps them.
    SetTextColor(dc, m_textColor);
    if (m_transparent != 0) {
        SetBkMode(dc, TRANSPARENT);
    } else {
        SetBkColor(dc, m_backgroundColor);
    }
    const RECT area{rect->left + m_marginLeft, rect->top + m_marginTop, rect->right - m_marginRight,
                    rect->bottom - m_marginBottom};
    if ((m_format & DT_SINGLELINE) != 0) {
        DrawSingleLine(dc, area, CString(text));
    } else {
        DrawLines(dc, area, CString(text));
    }
}

void CTextStyle::DrawSingleLine(HDC dc, const RECT& area, const CString& text)
{
    CString shown = text;
    if (m_ellipsis != 0) {
        // If fitting fails, shown still holds the whole text and is drawn uncut.
        FitTextToWidth(dc, text, &shown, area.right - area.left);
    }
    // The search runs on the shortened text, so a keyword partly hidden by the dots is not
    // highlighted. The highlight colour is not passed on; only DrawLines uses it.
    if (!m_keyword.IsEmpty() && shown.Find(m_keyword) >= 0) {
        DrawTextWithKeyword(dc, shown, &area, m_format, m_keyword, m_textColor);
        return;
    }
    RECT drawn = area;
    DrawTextW(dc, shown, -1, &drawn, m_format);
}

void CTextStyle::DrawLines(HDC dc, const RECT& area, const CString& text)
{
    const int fontHeight = GetFontHeight(dc);
    const int pitch = GetLinePitch(fontHeight);
    std::vector<CTextLine> lines;
    const int count = SplitTextIntoLines(dc, &area, pitch, text, &lines, m_ellipsis);
    if (count <= 0) {
        return;
    }
    // Flags are indexed by position in the full text, so a keyword broken across two lines is
    // highlighted on both.
    const std::vector<bool> flags = FlagKeyword(text, m_keyword);
    UINT lineFormat = m_format;
    int top = area.top;
    if ((m_format & DT_VCENTER) != 0) {
        // The block is count - 1 pitches plus one font height. In an area 100 high, with font
        // height 12, pitch 20 and 3 lines, the first top lies (100 - 12 - 40) / 2 = 24 below the
        // area's top. The flag is then removed because the centring is done.
        top = area.top + (area.bottom - area.top - fontHeight - (count - 1) * pitch) / 2;
        lineFormat &= ~DT_VCENTER;
    }
    const COLORREF remembered = GetTextColor(dc);
    const UINT fontKey = GetFontKey(dc);
    for (int i = 0; i < count; ++i) {
        const CTextLine& line = lines[static_cast<std::size_t>(i)];
        const int lineTop = top + i * pitch;
        RECT lineRect{area.left, lineTop, area.right, lineTop + pitch};
        // Every line starts in the text colour, whatever colour the line before ended in.
        SetTextColor(dc, remembered);
        bool hasFlags = false;
        for (int k = 0; k < line.text.GetLength() && !hasFlags; ++k) {
            hasFlags = IsFlagged(flags, line, k);
        }
        // A line without keyword characters is drawn in one call and DrawTextW aligns it; only the
        // others need runs.
        if (!hasFlags) {
            DrawTextW(dc, line.text, -1, &lineRect, lineFormat);
            continue;
        }
        // The runs are placed one after the other from where the whole line would start.
        const int lineWidth = GetStringWidthCached(dc, fontKey, line.text);
        int x = area.left;
        if ((lineFormat & DT_CENTER) != 0) {
            x = area.left + (area.right - area.left - lineWidth) / 2;
        } else if ((lineFormat & DT_RIGHT) != 0) {
            x = area.right - lineWidth;
        }
        // x already includes the alignment, so each run must be drawn from its left edge; a
        // remaining flag would centre or right-align it in the space left over.
        const UINT runFormat = lineFormat & ~(DT_CENTER | DT_RIGHT);
        int runStart = 0;
        bool runFlagged = false;
        // Draws from runStart up to end in the colour set at the moment, then moves x past the
        // run. The colour may therefore change only after the call.
        auto drawRun = [&](int end) {
            const CString run = line.text.Mid(runStart, end - runStart);
            RECT runRect{x, lineRect.top, area.right, lineRect.bottom};
            DrawTextW(dc, run, -1, &runRect, runFormat);
            x += GetStringWidthCached(dc, fontKey, run);
        };
        // The loop goes one step past the last character to draw the final run. For "abcde" with
        // "cd" flagged, "ab" is drawn at k = 2, "cd" at 4 and "e" at 5. A line that starts flagged
        // draws nothing at 0 and only switches colour.
        for (int k = 0; k <= line.text.GetLength(); ++k) {
            const bool flagged = k < line.text.GetLength() && IsFlagged(flags, line, k);
            if (k < line.text.GetLength() && flagged == runFlagged) {
                continue;
            }
            if (k > runStart) {
                drawRun(k);
            }
            runStart = k;
            runFlagged = flagged;
            SetTextColor(dc, flagged ? m_highlightColor : remembered);
        }
    }
    SetTextColor(dc, remembered);
}

CTextStyle MakeTransparentStyle(COLORREF textColor, UINT format)
{
    CTextStyle style;
    style.Set(textColor, format, false, 0);
    // Set leaves the transparency alone, so it is switched on separately. Margins stay 0, and a
    // line spacing of 0 makes the pitch equal to the font height.
    style.m_transparent = 1;
    return style;
}
