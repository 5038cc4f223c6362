// Text conversions between UTF-8, UTF-16 and the phone's ANSI code page into caller-owned
// buffers, and number appending.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Converts the UTF-8 text up to its NUL into out, which holds outLength characters. Returns the
// characters written including the NUL, or 0 on failure; a failed conversion into a real
// buffer leaves an empty text there, never part of a character. With a null out and outLength
// 0 it returns the length needed (with the NUL) and writes nothing.
int Utf8ToWide(WCHAR* out, const char* utf8, int outLength);

// The same from UTF-16 into the ANSI code page; characters the page lacks become '?'.
int WideToAnsi(char* out, const WCHAR* text, int outLength);

// Appends the value in decimal and returns the text.
CString& AppendInt(CString& text, int value);
