// Drawing a text with every occurrence of a search keyword in red, as search results show it.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// The colour of keyword occurrences.
inline constexpr COLORREF kKeywordColor = 0x0000FF;

// Draws the text into the rectangle in lines broken at spaces: a line takes words while it
// (without its trailing spaces) measures less than the rectangle's width; the text's last word
// always joins the current line, and a first word wider than the rectangle makes a line of its
// own. Each line is placed by the format: DT_CENTER centres it, DT_RIGHT puts it against the
// right edge, any other non-zero format indents it 12 pixels; vertically DT_VCENTER centres it
// in the rectangle and DT_BOTTOM puts it at the bottom, otherwise the lines run down from the
// top. Occurrences of the keyword are drawn in kKeywordColor, the rest in the text colour.
// Drawing stops when the next line would not fit above the rectangle's bottom.
void DrawTextWithKeyword(HDC dc, const CString& text, const RECT* rect, UINT format, const CString& keyword,
                         COLORREF textColor);
