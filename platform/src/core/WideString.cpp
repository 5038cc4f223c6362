/*
 * Supplies the wide-character functions of the Windows C runtime and API for 16-bit WCHAR text.
 * The searches share templates that serve const and mutable text, the copying calls end in
 * wcsncpy_s, and the number readers go through ParseInteger. Case-insensitive comparison and case
 * conversion rest on towlower16 and towupper16, which map one unit to one unit without a locale.
 * Formatting is done by FormatWideV; _vsnwprintf then fits the text into the caller's buffer. The
 * lstr functions accept null, while wcslen and the comparisons beneath them read their arguments
 * directly.
 */
#include "platform/WideString.h"

#include "platform/WideFormat.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

template <typename Char>
Char* FindChar(Char* text, WCHAR character)
{
    for (;; ++text) {
        // The match is tested before the terminator, so a search for character 0 returns the
        // position of the terminator instead of null.
        if (*text == character) {
            return text;
        }
        if (*text == 0) {
            return nullptr;
        }
    }
}

template <typename Char>
Char* FindLastChar(Char* text, WCHAR character)
{
    Char* found = nullptr;
    for (;; ++text) {
        if (*text == character) {
            found = text;
        }
        if (*text == 0) {
            return found;
        }
    }
}

template <typename Char>
Char* FindPart(Char* text, const WCHAR* part)
{
    // An empty part matches at the start, even in an empty text, which the loop below would never
    // enter.
    if (*part == 0) {
        return text;
    }
    const std::size_t partLength = wcslen(part);
    for (; *text != 0; ++text) {
        // wcsncmp stops at a terminator, so a tail shorter than the part is not read past its end.
        if (wcsncmp(text, part, partLength) == 0) {
            return text;
        }
    }
    return nullptr;
}

int DigitValue(WCHAR character)
{
    if (character >= u'0' && character <= u'9') {
        return character - u'0';
    }
    if (character >= u'a' && character <= u'z') {
        return character - u'a' + 10;
    }
    if (character >= u'A' && character <= u'Z') {
        return character - u'A' + 10;
    }
    // 99 is above every base this alphabet can express, so any other character, the terminator
    // included, ends the digit loop in ParseInteger.
    return 99;
}

// Reads an integer with the C library's rules into a 64-bit value saturated at the given bounds.
long long ParseInteger(const WCHAR* text, WCHAR** end, int base, long long low, long long high, bool& overflow)
{
    overflow = false;
    const WCHAR* p = text;
    if (p == nullptr) {
        return 0;
    }
    while (iswspace16(*p)) {
        ++p;
    }
    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
    }
    // The prefix counts only when a hex digit follows it. With base 0, "0x1F" gives 31, but "0xg"
    // falls to the octal case, reads the single 0 and stops at the x.
    if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2]) < 16) {
        p += 2;
        base = 16;
    } else if (base == 0) {
        base = p[0] == u'0' ? 8 : 10;
    }
    const WCHAR* digits = p;
    unsigned long long magnitude = 0;
    // The largest magnitude differs by sign. Adding 1 before negating avoids negating low itself,
    // which has no positive counterpart: for INT32_MIN this gives 2147483647 + 1 = 2147483648,
    // while the positive limit is 2147483647.
    const unsigned long long limit = negative ? static_cast<unsigned long long>(-(low + 1)) + 1
                                              : static_cast<unsigned long long>(high);
    // After an overflow the remaining digits are still consumed, so end lands behind the whole
    // number. In the 32-bit range "2147483648" sets the flag and returns 2147483647.
    for (; DigitValue(*p) < base; ++p) {
        if (!overflow) {
            magnitude = magnitude * static_cast<unsigned long long>(base) + static_cast<unsigned long long>(DigitValue(*p));
            if (magnitude > limit) {
                overflow = true;
            }
        }
    }
    if (end != nullptr) {
        *end = const_cast<WCHAR*>(p == digits ? text : p);
    }
    if (overflow) {
        return negative ? low : high;
    }
    return negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

} // namespace

std::size_t wcslen(const WCHAR* text)
{
    std::size_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return length;
}

int wcscmp(const WCHAR* a, const WCHAR* b)
{
    // Only a's terminator needs testing: if b ends first, the units differ and the loop stops
    // there too.
    for (; *a != 0 && *a == *b; ++a, ++b) {
    }
    return static_cast<int>(*a) - static_cast<int>(*b);
}

int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i] || a[i] == 0) {
            return static_cast<int>(a[i]) - static_cast<int>(b[i]);
        }
    }
    return 0;
}

int _wcsicmp(const WCHAR* a, const WCHAR* b)
{
    for (;; ++a, ++b) {
        // Both sides are compared in lower case, which also decides the order of symbols: "Z"
        // sorts after "_" because z is 122 and _ is 95, although Z is 90.
        const int left = towlower16(*a);
        const int right = towlower16(*b);
        if (left != right || left == 0) {
            return left - right;
        }
    }
}

int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int left = towlower16(a[i]);
        const int right = towlower16(b[i]);
        if (left != right || left == 0) {
            return left - right;
        }
    }
    return 0;
}

const WCHAR* wcschr(const WCHAR* text, WCHAR character) { return FindChar(text, character); }
const WCHAR* wcsrchr(const WCHAR* text, WCHAR character) { return FindLastChar(text, character); }
const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part) { return FindPart(text, part); }
WCHAR* wcschr(WCHAR* text, WCHAR character) { return FindChar(text, character); }
WCHAR* wcsrchr(WCHAR* text, WCHAR character) { return FindLastChar(text, character); }
WCHAR* wcsstr(WCHAR* text, const WCHAR* part) { return FindPart(text, part); }

// Copies at most count units and always terminates a usable buffer. Size includes the terminator:
// "hello" into 4 units leaves "hel" and returns ERANGE, while a count of 2 leaves "he" and returns
// 0, because stopping at count is not truncation.
int wcsncpy_s(WCHAR* out, std::size_t size, const WCHAR* text, std::size_t count)
{
    if (out == nullptr || size == 0) {
        return EINVAL;
    }
    if (text == nullptr) {
        out[0] = 0;
        return EINVAL;
    }
    std::size_t i = 0;
    for (; i < count && text[i] != 0; ++i) {
        if (i + 1 >= size) {
            // Do not leave the first half of a surrogate pair at the end.
            if (i > 0 && out[i - 1] >= 0xD800 && out[i - 1] <= 0xDBFF) {
                --i;
            }
            out[i] = 0;
            return ERANGE;
        }
        out[i] = text[i];
    }
    out[i] = 0;
    return 0;
}

int wcscpy_s(WCHAR* out, std::size_t size, const WCHAR* text)
{
    // The largest count removes that limit, so only the text's end or the buffer's size stops the
    // copy.
    return wcsncpy_s(out, size, text, static_cast<std::size_t>(-1));
}

int wcscat_s(WCHAR* out, std::size_t size, const WCHAR* text)
{
    if (out == nullptr || size == 0) {
        return EINVAL;
    }
    std::size_t length = 0;
    while (length < size && out[length] != 0) {
        ++length;
    }
    // No terminator within size means there is no valid string to append to, so the buffer is
    // emptied. A null text, in contrast, keeps the existing content, since wcsncpy_s only writes a
    // terminator at its end.
    if (length == size) {
        out[0] = 0;
        return EINVAL;
    }
    return wcsncpy_s(out + length, size - length, text, static_cast<std::size_t>(-1));
}

LONG _wtol(const WCHAR* text)
{
    bool overflow = false;
    return static_cast<LONG>(ParseInteger(text, nullptr, 10, INT32_MIN, INT32_MAX, overflow));
}

int _wtoi(const WCHAR* text)
{
    return _wtol(text);
}

LONGLONG _wtoi64(const WCHAR* text)
{
    bool overflow = false;
    return ParseInteger(text, nullptr, 10, INT64_MIN, INT64_MAX, overflow);
}

bool iswspace16(WCHAR character)
{
    return character == u' ' || (character >= 0x09 && character <= 0x0D);
}

bool iswdigit16(WCHAR character)
{
    return character >= u'0' && character <= u'9';
}

WCHAR towupper16(WCHAR c)
{
    // These ranges have their upper case 0x20 lower. 0xF7 is the division sign and 0x3C2 the final
    // sigma; neither has a partner at that distance, so both come back unchanged.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F)) {
        return static_cast<WCHAR>(c - 0x20);
    }
    // These Cyrillic letters lie 0x50 from their capitals: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) {
        return static_cast<WCHAR>(c - 0x50);
    }
    if (c >= 0xFF41 && c <= 0xFF5A) {
        return static_cast<WCHAR>(c - 0x20);
    }
    return c;
}

WCHAR towlower16(WCHAR c)
{
    // The mirror of towupper16. 0xD7 is the multiplication sign and 0x3A2 is unassigned, so they
    // are left out.
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F)) {
        return static_cast<WCHAR>(c + 0x20);
    }
    if (c >= 0x400 && c <= 0x40F) {
        return static_cast<WCHAR>(c + 0x50);
    }
    if (c >= 0xFF21 && c <= 0xFF3A) {
        return static_cast<WCHAR>(c + 0x20);
    }
    return c;
}

int _vsnwprintf(WCHAR* out, std::size_t count, const WCHAR* format, va_list args)
{
    if (out == nullptr || count == 0) {
        return -1;
    }
    std::u16string text = FormatWideV(format, args);
    // Count includes the terminator. Text that does not fit is cut to count - 1 units, terminated
    // and reported as -1: "hello" with a count of 4 leaves "hel". On success the result excludes
    // the terminator.
    if (text.size() + 1 > count) {
        wcsncpy_s(out, count, text.c_str(), count - 1);
        return -1;
    }
    std::memcpy(out, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    return static_cast<int>(text.size());
}

int _snwprintf(WCHAR* out, std::size_t count, const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = _vsnwprintf(out, count, format, args);
    va_end(args);
    return result;
}

int swprintf_s(WCHAR* out, std::size_t count, const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = _vsnwprintf(out, count, format, args);
    va_end(args);
    return result;
}

int lstrlenW(LPCWSTR text)
{
    return text == nullptr ? 0 : static_cast<int>(wcslen(text));
}

int lstrcmpW(LPCWSTR a, LPCWSTR b)
{
    const int result = wcscmp(a != nullptr ? a : u"", b != nullptr ? b : u"");
    // The raw difference of two units is reduced to -1, 0 or 1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b)
{
    const int result = _wcsicmp(a != nullptr ? a : u"", b != nullptr ? b : u"");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

DWORD CharUpperBuffW(LPWSTR text, DWORD length)
{
    // Length alone bounds the loop; a zero unit inside the buffer does not end it.
    for (DWORD i = 0; i < length; ++i) {
        text[i] = towupper16(text[i]);
    }
    return length;
}

DWORD CharLowerBuffW(LPWSTR text, DWORD length)
{
    for (DWORD i = 0; i < length; ++i) {
        text[i] = towlower16(text[i]);
    }
    return length;
}

// A "pointer" whose high bits are zero is a single character, as on the platform.
LPWSTR CharUpperW(LPWSTR text)
{
    auto value = reinterpret_cast<std::uintptr_t>(text);
    // Null also takes this path and comes back as null, so wcslen below never sees it. The value
    // 0x61 returns as 0x41.
    if (value <= 0xFFFF) {
        return reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(towupper16(static_cast<WCHAR>(value))));
    }
    CharUpperBuffW(text, static_cast<DWORD>(wcslen(text)));
    return text;
}

LPWSTR CharLowerW(LPWSTR text)
{
    auto value = reinterpret_cast<std::uintptr_t>(text);
    if (value <= 0xFFFF) {
        return reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(towlower16(static_cast<WCHAR>(value))));
    }
    CharLowerBuffW(text, static_cast<DWORD>(wcslen(text)));
    return text;
}
