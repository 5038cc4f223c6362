// Wide (UTF-16) string functions of the phone's C library and user library, for WCHAR text.
//
// The host C library's wcs* functions work on 32-bit wchar_t; these are the same operations on
// the phone's 16-bit characters, as overloads. (Functions whose address the host's C++ library
// takes, such as wcstol, are not overloaded.) Case mapping covers ASCII, Latin-1, Greek, Cyrillic and the
// full-width Latin letters, which is what the program's text can hold.
#pragma once

#include "platform/Types.h"

#include <cstdarg>
#include <cstddef>

std::size_t wcslen(const WCHAR* text);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count);
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count);
const WCHAR* wcschr(const WCHAR* text, WCHAR character);
const WCHAR* wcsrchr(const WCHAR* text, WCHAR character);
const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part);
WCHAR* wcschr(WCHAR* text, WCHAR character);
WCHAR* wcsrchr(WCHAR* text, WCHAR character);
WCHAR* wcsstr(WCHAR* text, const WCHAR* part);

// Bounded copies: at most size - 1 characters and always a terminating zero (size > 0).
// They return 0, or an error number when the text did not fit (the copy is then cut).
int wcscpy_s(WCHAR* out, std::size_t size, const WCHAR* text);
int wcsncpy_s(WCHAR* out, std::size_t size, const WCHAR* text, std::size_t count);
int wcscat_s(WCHAR* out, std::size_t size, const WCHAR* text);

// Numbers in text, with the phone's C library rules: leading blanks, an optional sign, decimal
// digits; 0 when the text holds no number; a value beyond the 32-bit range is clamped.
LONG _wtol(const WCHAR* text);
int _wtoi(const WCHAR* text);
LONGLONG _wtoi64(const WCHAR* text);

bool iswspace16(WCHAR character);
bool iswdigit16(WCHAR character);
WCHAR towupper16(WCHAR character);
WCHAR towlower16(WCHAR character);

// printf into a wide buffer with the platform's format rules (see WideFormat.h). They write at
// most count characters including the terminating zero and return the number written, or -1
// when the text was cut.
int _snwprintf(WCHAR* out, std::size_t count, const WCHAR* format, ...);
int _vsnwprintf(WCHAR* out, std::size_t count, const WCHAR* format, va_list args);
int swprintf_s(WCHAR* out, std::size_t count, const WCHAR* format, ...);

// User-library forms.
int lstrlenW(LPCWSTR text);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
LPWSTR CharUpperW(LPWSTR text);
LPWSTR CharLowerW(LPWSTR text);
DWORD CharUpperBuffW(LPWSTR text, DWORD length);
DWORD CharLowerBuffW(LPWSTR text, DWORD length);
