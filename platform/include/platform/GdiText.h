// Fonts, text drawing and text measuring.
//
// Every face name (the program asks for "Samsung Gothic") is drawn in NanumGothic, bold for a
// weight of 700 or more. A positive lfHeight is the cell height (ascent + descent = tmHeight),
// a negative one the em height, 0 the system font's height. Glyphs are anti-aliased and each
// character advances the pen by a whole number of pixels, the same in measuring and in drawing,
// so the extent of a text is the sum of the extents of its characters. Text is placed by the top
// of its cell (the baseline lies tmAscent below). Characters are drawn as they are: there is no
// '&' prefix processing and no tab expansion.
#pragma once

#include "platform/Types.h"

using LPINT = INT*;

#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700

#define DEFAULT_CHARSET 1
#define HANGUL_CHARSET 129

struct LOGFONTW
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);
using LPLOGFONTW = LOGFONTW*;
using LOGFONT = LOGFONTW;
using LPLOGFONT = LOGFONTW*;

struct TEXTMETRICW
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using LPTEXTMETRICW = TEXTMETRICW*;
using TEXTMETRIC = TEXTMETRICW;
using LPTEXTMETRIC = TEXTMETRICW*;

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// DrawTextW formats.
#define DT_TOP 0x00000000u
#define DT_LEFT 0x00000000u
#define DT_CENTER 0x00000001u
#define DT_RIGHT 0x00000002u
#define DT_VCENTER 0x00000004u
#define DT_BOTTOM 0x00000008u
#define DT_WORDBREAK 0x00000010u
#define DT_SINGLELINE 0x00000020u
#define DT_NOCLIP 0x00000100u
#define DT_EXTERNALLEADING 0x00000200u
#define DT_CALCRECT 0x00000400u
#define DT_NOPREFIX 0x00000800u
#define DT_END_ELLIPSIS 0x00008000u
#define DT_WORD_ELLIPSIS 0x00040000u

// ExtTextOutW options.
#define ETO_OPAQUE 0x0002u
#define ETO_CLIPPED 0x0004u

HFONT CreateFontIndirectW(const LOGFONTW* font);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
// TRANSPARENT or OPAQUE; an opaque mode fills each drawn line's cell with the background colour.
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);

// Draws text into a rectangle; count -1 means up to the terminating zero. Returns the height of
// the text (with DT_VCENTER or DT_BOTTOM in single-line mode: the distance from the rectangle's
// top to the bottom of the drawn line), 0 on failure.
//
// - DT_SINGLELINE: one line; CR and LF do not break it. DT_VCENTER and DT_BOTTOM place it
//   vertically and act only in single-line mode.
// - Otherwise CR LF, a lone CR and a lone LF break lines (a break at the end adds an empty line).
//   DT_WORDBREAK also breaks a line that would pass the right edge, at its last break: a run of
//   spaces (not drawn), after a hyphen inside a word ("VI-" / "VUZI"), or between two Korean
//   syllables (platform/TextBreak.h gives the same lines). A word with no break that is wider
//   than the rectangle is cut where it passes the edge.
// - DT_CENTER and DT_RIGHT place each line horizontally (centred lines start at
//   left + (width - line width) / 2).
// - DT_END_ELLIPSIS and DT_WORD_ELLIPSIS cut each line that is wider than the rectangle to the
//   longest start that fits with "..." appended.
// - Drawing is clipped to the rectangle unless DT_NOCLIP is given.
// - DT_CALCRECT draws nothing and sets the rectangle's right edge to left + the widest line and its
//   bottom to top + the height of the lines.
int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);

// Draws count characters with the top-left of the cell at (x, y). ETO_OPAQUE fills rect with the
// background colour first, ETO_CLIPPED clips the text to rect; dx, when given, holds the advance
// of each character. In opaque background mode the text's cell is filled first.
BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx);

// The extent of the first count characters. With fit, *fit receives how many characters have an
// extent (from the start of the text through that character) of at most maxExtent; with dx,
// dx[i] receives the extent through character i for every character. A count of 0 measures
// (0, tmHeight).
BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size);
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size);
BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics);
