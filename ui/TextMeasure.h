// Measuring text in the font selected into a device context: character widths (with a cache for
// Hangul syllables), fitting a text to a width with "..", and breaking a text into the display
// lines that fit a rectangle.
//
// The glyph-width cache belongs to the UI thread: measure from that thread only.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <vector>

// The font selected into the device context.
HFONT GetCurrentFont(HDC dc);

// The width of the text in the font, measured on the window's device context; 0 when the
// window has no device context or measuring fails.
int GetTextWidth(HWND window, HFONT font, const CString& text);

// The key of the glyph-width cache for the font selected into the device context: its height,
// weight and slant, so that fonts of one height but another weight never share a width.
UINT GetFontKey(HDC dc);

// The width of one character; 0 when measuring fails. Every precomposed Hangul syllable
// (U+AC00 to U+D7A3) is taken to be as wide as the first one measured with the same font key,
// which must be GetFontKey of the device context.
int GetCharWidthCached(HDC dc, UINT fontKey, WCHAR character);

// The sum of GetCharWidthCached over the characters up to the terminating zero.
int GetStringWidthCached(HDC dc, UINT fontKey, const WCHAR* text);

// out = the text when it is narrower than the width, else the longest start of it that still fits
// with ".." appended (a text exactly as wide as the width is cut). False, with out untouched,
// for an empty text, a missing out or a measuring failure.
bool FitTextToWidth(HDC dc, const CString& text, CString* out, int width);

// One display line and the characters of the source text it shows: the line's first sourceLength
// characters are the text's characters from sourceStart on; a line cut with ".." has two more.
struct CTextLine
{
    CString text;
    int sourceStart = 0;
    int sourceLength = 0;
};

// Breaks the text into the lines that fit the rectangle at the line height and appends them;
// returns how many there are. Lines break at CR, LF and CR LF and before the character that
// would pass the rectangle's width (a character wider than the whole width still takes a line of
// its own). As many lines are made as fit: the rectangle's height / line height, plus one when the
// rest is at least the font's height. With fitLast, the last line that fits shows the rest of the
// text, up to its next line break, ending with ".." when anything is left out. A measuring
// failure, a line height of 0 or less, or a rectangle lower than one line gives 0 and no lines.
int SplitTextIntoLines(HDC dc, const RECT* rect, int lineHeight, const WCHAR* text,
                       std::vector<CTextLine>* lines, int fitLast);
int SplitTextIntoLines(HDC dc, const RECT* rect, int lineHeight, const WCHAR* text,
                       CSimpleArray<CString>* lines, int fitLast);
