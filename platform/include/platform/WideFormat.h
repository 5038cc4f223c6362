// printf-style formatting with the platform's rules for wide format strings.
//
// %s and %ls and %ws take a wide string, %hs and %S a narrow (ANSI) one; %c and %lc take a wide
// character, %hc and %C a narrow one. Integer sizes: none = int, h = short, hh = char, l = long,
// which is 32 bits on the phone, ll and I64 = 64 bits, I and z and t = pointer-sized. %p prints
// the pointer in hex digits. A null string prints "(null)". Floating point as in C.
#pragma once

#include "platform/Types.h"

#include <cstdarg>
#include <string>

std::u16string FormatWideV(const WCHAR* format, va_list args);
std::u16string FormatWide(const WCHAR* format, ...);
