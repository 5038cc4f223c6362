// How DrawTextW lays text out: line breaks, word wrapping and ellipses, computed from the advance
// of each UTF-16 unit (the glyph's advance on the first unit of a character, 0 on a trailing
// surrogate), so the layout never needs a font of its own.
#pragma once

#include "platform/Types.h"

#include <vector>

namespace platform {

struct CTextLine
{
    int start = 0;         // first unit of the text on the line
    int length = 0;        // units of the text drawn
    int width = 0;         // pixels, including the ellipsis when there is one
    bool ellipsis = false; // "..." follows the units drawn
};

int SumAdvances(const std::vector<int>& advances, int start, int length);

// The lines of a text for a DrawTextW format and rectangle width: one line with DT_SINGLELINE;
// otherwise lines end at CR LF, CR and LF, and with DT_WORDBREAK also where the next piece would
// pass the width: at the last run of spaces (which belongs to no line), after a hyphen inside a
// word, or between two Korean syllables, whichever comes last on the line. A word without such a
// break that is wider than the width is cut where it passes it (a line holds one character at
// least).
std::vector<CTextLine> BreakTextLines(const WCHAR* text, int count, const std::vector<int>& advances,
                                      UINT format, int width);

// Cuts a line wider than width to the longest start that fits with an ellipsis of ellipsisWidth.
void FitLineWithEllipsis(CTextLine& line, const WCHAR* text, const std::vector<int>& advances,
                         int ellipsisWidth, int width);

} // namespace platform
