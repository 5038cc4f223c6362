/*
 * Breaks a text into lines at spaces, then measures, places and draws them one by one.
 * BreakAtSpaces decides the lines by width alone, and DrawLineWithKeyword splits each into plain
 * and coloured pieces. The keyword is searched for within a single line, so an occurrence that
 * runs across a break is not coloured.
 */
#include "ui/KeywordText.h"

#include "platform/GdiText.h"

#include <vector>

namespace {

SIZE MeasureText(HDC dc, const CString& text)
{
    SIZE size{};
    GetTextExtentExPointW(dc, text, text.GetLength(), 0, nullptr, nullptr, &size);
    return size;
}

int MeasureWidth(HDC dc, const CString& text)
{
    return MeasureText(dc, text).cx;
}

CString WithoutTrailingSpaces(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimRight(u' ');
    return trimmed;
}

// The end of the word starting at position and of the spaces after it.
int FindPieceEnd(const CString& text, int position)
{
    // In "ab  cd" the piece from 0 ends at 4, where "c" begins. A position inside the text always
    // moves forward, which is what ends the loops in BreakAtSpaces.
    const int length = text.GetLength();
    while (position < length && text[position] != u' ') {
        ++position;
    }
    while (position < length && text[position] == u' ') {
        ++position;
    }
    return position;
}

// With 10 pixels a character and a width of 45, "aa bb cc" gives "aa" and "bb cc": "aa bb"
// measures 50 and is refused, while "cc" is the last word and joins anyway. An empty text, or one
// of spaces only, gives no lines.
std::vector<CString> BreakAtSpaces(HDC dc, const CString& text, int width)
{
    std::vector<CString> lines;
    const int length = text.GetLength();
    int position = 0;
    while (position < length && text[position] == u' ') {
        ++position;
    }
    while (position < length) {
        int end = FindPieceEnd(text, position);
        CString line = text.Mid(position, end - position);
        position = end;
        if (MeasureWidth(dc, WithoutTrailingSpaces(line)) >= width && position < length) {
            lines.push_back(line);
            continue;
        }
        while (position < length) {
            end = FindPieceEnd(text, position);
            const CString candidate = line + text.Mid(position, end - position);
            const bool isLastWord = end >= length;
            if (!isLastWord && MeasureWidth(dc, WithoutTrailingSpaces(candidate)) >= width) {
                break;
            }
            line = candidate;
            position = end;
        }
        lines.push_back(WithoutTrailingSpaces(line));
    }
    return lines;
}

// Draws the line at (x, y) with the keyword's occurrences in the keyword colour.
void DrawLineWithKeyword(HDC dc, const CString& line, int x, int y, const CString& keyword,
                         COLORREF textColor)
{
    auto drawPiece = [&](int start, int count, COLORREF color) {
        // Nothing lies between two touching occurrences, or before one that starts the line.
        if (count <= 0) {
            return;
        }
        SetTextColor(dc, color);
        const int offset = MeasureWidth(dc, line.Left(start));
        ExtTextOutW(dc, x + offset, y, 0, nullptr, line.GetString() + start, static_cast<UINT>(count),
                    nullptr);
    };
    int position = 0;
    // An empty keyword is not searched for, since position would not move past a match of length
    // 0.
    int found = keyword.IsEmpty() ? -1 : line.Find(keyword);
    while (found >= 0) {
        drawPiece(position, found - position, textColor);
        drawPiece(found, keyword.GetLength(), kKeywordColor);
        // Matches do not overlap: for "ab" in "xabab" the pieces are "x", "ab" and "ab".
        position = found + keyword.GetLength();
        found = line.Find(keyword, position);
    }
    drawPiece(position, line.GetLength() - position, textColor);
    SetTextColor(dc, textColor);
}

} // namespace

void DrawTextWithKeyword(HDC dc, const CString& text, const RECT* rect, UINT format, const CString& keyword,
                         COLORREF textColor)
{
    if (rect == nullptr) {
        return;
    }
    int top = rect->top;
    for (const CString& line : BreakAtSpaces(dc, text, rect->right - rect->left)) {
        const SIZE size = MeasureText(dc, line);
        int x = rect->left;
        if (format != 0) {
            if ((format & DT_CENTER) != 0) {
                x = (rect->left + rect->right - size.cx) / 2;
            } else if ((format & DT_RIGHT) != 0) {
                x = rect->right - size.cx;
            } else {
                x = rect->left + 12;
            }
        }
        int y = top;
        if ((format & DT_VCENTER) != 0) {
            y = (rect->top + rect->bottom - size.cy) / 2;
        } else if ((format & DT_BOTTOM) != 0) {
            y = rect->bottom - size.cy;
        }
        DrawLineWithKeyword(dc, line, x, y, keyword, textColor);
        top += size.cy;
        // Tested after drawing, so the first line is drawn even in a low rectangle. With a height
        // of 100 and lines of 30, top reaches 30, 60 and 90, and 90 passes the limit of 70 after
        // three lines.
        if (top >= rect->bottom - size.cy) {
            break;
        }
    }
}
