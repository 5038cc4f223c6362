// Limits of a text's length in bytes of the phone's ANSI code page (two bytes for a Korean
// syllable), as the edit field enforces them.
#pragma once

#include "platform/CString.h"

// The text's length in bytes of the ANSI code page, without a terminator.
int CountAnsiBytes(const CString& text);
// True when the limit is 0 or the text takes at most limit bytes; otherwise the text is cut, in
// place, to the longest run of whole characters from its start that takes at most limit bytes,
// and the result is false.
bool TruncateToAnsiBytes(CString* text, int limit);
