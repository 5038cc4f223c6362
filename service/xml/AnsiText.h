// Conversions of 8-bit text whose bytes below 0x80 are ASCII in every code page the service
// uses (the ANSI page 949 and UTF-8): a run of such bytes converts one unit per byte, so it is
// copied or widened directly and only the rest goes through the code page.
#pragma once

#include "platform/CString.h"

// The number of leading bytes below 0x80 (a zero byte counts as one).
int CountAsciiPrefix(const char* text, int length);
// Replaces out with the wide form of the text in the ANSI code page; empty for length 0 or a
// failed conversion. The room of out is reused.
void AssignAnsiText(CString& out, const char* text, int length);
