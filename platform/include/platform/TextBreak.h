// Where the platform's text drawing breaks lines, for code that lays text out line by line
// itself and must break it as DrawTextW with DT_WORDBREAK does.
#pragma once

#include "platform/Types.h"

namespace platform {

// The first line DrawTextW draws with DT_WORDBREAK of a text without CR or LF, in the device
// context's font and a rectangle width pixels wide: the characters it takes, the spaces at its
// break included (the next line starts after them). A line breaks at its last break that fits:
// a run of spaces, after a hyphen inside a word ("VI-" / "VUZI"), or between two Korean
// syllables; a word with no break that is wider than the rectangle is cut where it passes the
// edge. 0 for an empty text or on failure.
int FitWordBrokenLine(HDC hdc, LPCWSTR text, int count, int width);

} // namespace platform
