#include "gdi/TextLayout.h"

#include "platform/GdiText.h"

namespace platform {

namespace {

bool IsLineBreak(WCHAR character)
{
    return character == u'\r' || character == u'\n';
}

bool IsKorean(WCHAR character)
{
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x1100 && character <= 0x11FF) ||
           (character >= 0x3130 && character <= 0x318F);
}

// Whether a line may start at position (past the line's start, not a space): after a hyphen
// inside a word, and between two Korean syllables. Spaces are breaks of their own.
bool CanBreakBefore(const WCHAR* text, int lineStart, int position)
{
    const WCHAR before = text[position - 1];
    if (before == u'-') {
        return position - 2 >= lineStart && text[position - 2] != u' ' && text[position] != u'-';
    }
    return IsKorean(before) && IsKorean(text[position]);
}

// Wraps one paragraph (no CR or LF inside) at its break opportunities; a word that does not fit
// on a line of its own is cut where it passes the width.
void WrapParagraph(const WCHAR* text, int start, int end, const std::vector<int>& advances, int width,
                   std::vector<CTextLine>& lines)
{
    int lineStart = start;
    while (true) {
        int x = 0;
        int breakEnd = -1; // where the line would end at the last break opportunity seen
        int breakNext = 0; // where the next line would start after it
        int widthAtBreak = 0;
        bool wrapped = false;
        int i = lineStart;
        while (i < end) {
            if (text[i] == u' ') {
                const int spaceStart = i;
                const int widthBefore = x;
                while (i < end && text[i] == u' ') {
                    x += advances[static_cast<std::size_t>(i)];
                    ++i;
                }
                if (spaceStart > lineStart) {
                    breakEnd = spaceStart;
                    breakNext = i;
                    widthAtBreak = widthBefore;
                }
                continue;
            }
            if (i > lineStart && CanBreakBefore(text, lineStart, i)) {
                breakEnd = i;
                breakNext = i;
                widthAtBreak = x;
            }
            const int advance = advances[static_cast<std::size_t>(i)];
            if (x + advance > width && i > lineStart) {
                if (breakEnd >= 0) {
                    lines.push_back(CTextLine{lineStart, breakEnd - lineStart, widthAtBreak, false});
                    lineStart = breakNext;
                } else {
                    // A trailing surrogate advances by nothing, so the cut never falls inside a pair.
                    lines.push_back(CTextLine{lineStart, i - lineStart, x, false});
                    lineStart = i;
                }
                wrapped = true;
                break;
            }
            x += advance;
            ++i;
        }
        if (!wrapped) {
            lines.push_back(CTextLine{lineStart, end - lineStart, x, false});
            return;
        }
    }
}

} // namespace

int SumAdvances(const std::vector<int>& advances, int start, int length)
{
    int sum = 0;
    for (int i = start; i < start + length; ++i) {
        sum += advances[static_cast<std::size_t>(i)];
    }
    return sum;
}

std::vector<CTextLine> BreakTextLines(const WCHAR* text, int count, const std::vector<int>& advances,
                                      UINT format, int width)
{
    std::vector<CTextLine> lines;
    if ((format & DT_SINGLELINE) != 0) {
        lines.push_back(CTextLine{0, count, SumAdvances(advances, 0, count), false});
        return lines;
    }
    int position = 0;
    while (true) {
        int end = position;
        while (end < count && !IsLineBreak(text[end])) {
            ++end;
        }
        if ((format & DT_WORDBREAK) != 0) {
            WrapParagraph(text, position, end, advances, width, lines);
        } else {
            lines.push_back(
                CTextLine{position, end - position, SumAdvances(advances, position, end - position), false});
        }
        if (end == count) {
            return lines;
        }
        const bool crLf = text[end] == u'\r' && end + 1 < count && text[end + 1] == u'\n';
        position = end + (crLf ? 2 : 1);
    }
}

void FitLineWithEllipsis(CTextLine& line, const WCHAR* text, const std::vector<int>& advances,
                         int ellipsisWidth, int width)
{
    if (line.width <= width) {
        return;
    }
    int kept = 0;
    int keptWidth = 0;
    while (kept < line.length) {
        const int next = advances[static_cast<std::size_t>(line.start + kept)];
        if (keptWidth + next + ellipsisWidth > width) {
            break;
        }
        keptWidth += next;
        ++kept;
    }
    // Never end between the two halves of a surrogate pair.
    if (kept > 0 && kept < line.length && text[line.start + kept] >= 0xDC00 &&
        text[line.start + kept] <= 0xDFFF) {
        --kept;
        keptWidth -= advances[static_cast<std::size_t>(line.start + kept)];
    }
    line.length = kept;
    line.width = keptWidth + ellipsisWidth;
    line.ellipsis = true;
}

} // namespace platform
