/*
 * Formats wide text in the manner of printf, with %s and %c taking wide arguments unless a size
 * says otherwise. FormatWideV copies plain text and has ParseSpec read each conversion into a
 * FormatSpec, whose type picks the helper that fetches the argument. They all advance one argument
 * cursor, so every conversion must read exactly the type the caller passed or the later ones go
 * astray. Numbers are formatted by snprintf and widened afterwards.
 */
#include "platform/WideFormat.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"

#include <cstdio>
#include <cstring>

namespace {

enum class ESize { Default, Char, Short, Long, LongLong, Pointer, LongDouble };

// A width or precision of -1 means that none was given, which differs from a precision of 0.
struct FormatSpec
{
    std::string flags;
    int width = -1;
    int precision = -1;
    ESize size = ESize::Default;
    bool wideDefault = true; // %s and %c without size take wide arguments
    char type = 0;
};

// Reads the bytes in the ANSI code page, measuring first and converting second. The result can
// have fewer units than the text has bytes.
std::u16string NarrowToWide(const char* text, int length)
{
    if (length <= 0) {
        return {};
    }
    int needed = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    if (needed > 0) {
        MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), needed);
    }
    return wide;
}

std::u16string AsciiToWide(const char* text)
{
    std::u16string wide;
    for (; *text != 0; ++text) {
        // The cast through unsigned char keeps a byte above 0x7F from being sign-extended.
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    }
    return wide;
}

// Serves strings, characters and pointers; numbers get their width from snprintf. A body longer
// than the width is kept whole. With width 5, "ab" gets three spaces in front, or behind it with
// the '-' flag.
void Pad(std::u16string& out, const std::u16string& body, const FormatSpec& spec)
{
    const bool left = spec.flags.find('-') != std::string::npos;
    std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    std::size_t padding = body.size() < width ? width - body.size() : 0;
    if (!left) {
        out.append(padding, u' ');
    }
    out += body;
    if (left) {
        out.append(padding, u' ');
    }
}

// Reads the spec after '%'; returns the position after the conversion character.
const WCHAR* ParseSpec(const WCHAR* p, va_list& args, FormatSpec& spec)
{
    // The parts come in a fixed order: "-8.3ls" gives the flag '-', width 8, precision 3, size
    // Long and type 's'.
    while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') {
        spec.flags.push_back(static_cast<char>(*p++));
    }
    if (*p == u'*') {
        spec.width = va_arg(args, int);
        // As in C, a negative width argument means left alignment: -6 becomes the flag '-' and
        // width 6.
        if (spec.width < 0) {
            spec.flags.push_back('-');
            spec.width = -spec.width;
        }
        ++p;
    } else {
        while (*p >= u'0' && *p <= u'9') {
            spec.width = (spec.width < 0 ? 0 : spec.width) * 10 + (*p++ - u'0');
        }
    }
    if (*p == u'.') {
        ++p;
        // A dot without digits means precision 0.
        spec.precision = 0;
        if (*p == u'*') {
            // A negative argument stays negative, and the formatting helpers then treat it as no
            // precision given.
            spec.precision = va_arg(args, int);
            ++p;
        } else {
            while (*p >= u'0' && *p <= u'9') {
                spec.precision = spec.precision * 10 + (*p++ - u'0');
            }
        }
    }
    // Sizes can pile up: a second 'h' turns Short into Char and a second 'l' turns Long into
    // LongLong. I64 and I32 are tested before the bare 'I', otherwise their digits would be left
    // over and taken for the conversion type.
    for (;;) {
        if (*p == u'h') {
            spec.size = spec.size == ESize::Short ? ESize::Char : ESize::Short;
            spec.wideDefault = false;
            ++p;
        } else if (*p == u'l') {
            spec.size = spec.size == ESize::Long ? ESize::LongLong : ESize::Long;
            ++p;
        } else if (*p == u'w') {
            spec.size = ESize::Long;
            ++p;
        } else if (*p == u'L') {
            spec.size = ESize::LongDouble;
            ++p;
        } else if (*p == u'I' && p[1] == u'6' && p[2] == u'4') {
            spec.size = ESize::LongLong;
            p += 3;
        } else if (*p == u'I' && p[1] == u'3' && p[2] == u'2') {
            spec.size = ESize::Default;
            p += 3;
        } else if (*p == u'I' || *p == u'z' || *p == u't' || *p == u'j') {
            spec.size = *p == u'j' ? ESize::LongLong : ESize::Pointer;
            ++p;
        } else {
            break;
        }
    }
    // At the end of the format the position stays on the terminator, so the caller's loop stops
    // there.
    spec.type = *p != 0 ? static_cast<char>(*p++) : 0;
    return p;
}

std::u16string FormatInteger(const FormatSpec& spec, va_list& args)
{
    const bool isSigned = spec.type == 'd' || spec.type == 'i';
    // Rebuilds the spec as a narrow format that always says "ll", because the value is widened to
    // long long below whatever its size was. "%08hX" with 0x12345 becomes "%08llX" with 0x2345 and
    // gives 00002345.
    std::string format = "%" + spec.flags;
    if (spec.width >= 0) {
        format += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        format += "." + std::to_string(spec.precision);
    }
    format += "ll";
    format.push_back(spec.type);

    long long value = 0;
    switch (spec.size) {
    case ESize::Char:
        // Types smaller than int arrive as int in variable arguments, so they are read as int and
        // cut down afterwards.
        value = isSigned ? static_cast<signed char>(va_arg(args, int)) : static_cast<unsigned char>(va_arg(args, int));
        break;
    case ESize::Short:
        value = isSigned ? static_cast<short>(va_arg(args, int)) : static_cast<unsigned short>(va_arg(args, int));
        break;
    case ESize::LongLong:
        value = va_arg(args, long long);
        break;
    case ESize::Pointer:
        value = isSigned ? static_cast<long long>(va_arg(args, std::intptr_t))
                         : static_cast<long long>(va_arg(args, std::uintptr_t));
        break;
    default: // int and the phone's 32-bit long
        // The unsigned case goes through unsigned int to avoid sign extension: -1 with %u gives
        // 4294967295, not a 64-bit value.
        value = isSigned ? static_cast<long long>(va_arg(args, int))
                         : static_cast<long long>(static_cast<unsigned int>(va_arg(args, int)));
        break;
    }
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), format.c_str(), value);
    return AsciiToWide(buffer);
}

std::u16string FormatFloat(const FormatSpec& spec, va_list& args)
{
    std::string format = "%" + spec.flags;
    if (spec.width >= 0) {
        format += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        format += "." + std::to_string(spec.precision);
    }
    char buffer[512];
    // A long double must be read as one. Any other size reads a double, which is also how a float
    // arrives.
    if (spec.size == ESize::LongDouble) {
        format += "L";
        format.push_back(spec.type);
        std::snprintf(buffer, sizeof(buffer), format.c_str(), va_arg(args, long double));
    } else {
        format.push_back(spec.type);
        std::snprintf(buffer, sizeof(buffer), format.c_str(), va_arg(args, double));
    }
    return AsciiToWide(buffer);
}

std::u16string FormatString(const FormatSpec& spec, va_list& args)
{
    // %s is wide by default and narrow with 'h'; %S is narrow unless it has 'l' or 'w'.
    const bool wide = spec.type == 's' ? (spec.wideDefault || spec.size == ESize::Long) && spec.size != ESize::Short
                                       : spec.size == ESize::Long;
    std::u16string body;
    if (wide) {
        const WCHAR* text = va_arg(args, const WCHAR*);
        if (text == nullptr) {
            body = u"(null)";
        } else {
            std::size_t length = 0;
            while (text[length] != 0 && (spec.precision < 0 || length < static_cast<std::size_t>(spec.precision))) {
                ++length;
            }
            body.assign(text, length);
        }
    } else {
        const char* text = va_arg(args, const char*);
        if (text == nullptr) {
            body = u"(null)";
        } else {
            std::size_t length = 0;
            // For narrow text the precision counts bytes before the conversion, not characters of
            // the result.
            while (text[length] != 0 && (spec.precision < 0 || length < static_cast<std::size_t>(spec.precision))) {
                ++length;
            }
            body = NarrowToWide(text, static_cast<int>(length));
        }
    }
    return body;
}

std::u16string FormatCharacter(const FormatSpec& spec, va_list& args)
{
    // The same choice of width as in FormatString, for %c and %C.
    const bool wide = spec.type == 'c' ? (spec.wideDefault || spec.size == ESize::Long) && spec.size != ESize::Short
                                       : spec.size == ESize::Long;
    int value = va_arg(args, int);
    if (wide) {
        return std::u16string(1, static_cast<char16_t>(value));
    }
    char narrow = static_cast<char>(value);
    return NarrowToWide(&narrow, 1);
}

} // namespace

std::u16string FormatWideV(const WCHAR* format, va_list args)
{
    std::u16string out;
    if (format == nullptr) {
        return out;
    }
    va_list cursor;
    // The helpers take the list by reference and move it on, so they work on a copy, which needs
    // its own va_end.
    va_copy(cursor, args);
    const WCHAR* p = format;
    while (*p != 0) {
        if (*p != u'%') {
            out.push_back(*p++);
            continue;
        }
        ++p;
        // "%%" uses up no argument.
        if (*p == u'%') {
            out.push_back(u'%');
            ++p;
            continue;
        }
        FormatSpec spec;
        p = ParseSpec(p, cursor, spec);
        switch (spec.type) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            out += FormatInteger(spec, cursor);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            out += FormatFloat(spec, cursor);
            break;
        case 's':
        case 'S':
            Pad(out, FormatString(spec, cursor), spec);
            break;
        case 'c':
        case 'C':
            Pad(out, FormatCharacter(spec, cursor), spec);
            break;
        case 'p': {
            char buffer[32];
            // Pointers are 16 upper-case hex digits without a prefix: 0x1F gives 000000000000001F.
            std::snprintf(buffer, sizeof(buffer), "%016llX",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(cursor, void*))));
            Pad(out, AsciiToWide(buffer), spec);
            break;
        }
        // The format ended inside a conversion; nothing is written for it.
        case 0:
            break;
        default:
            // An unknown conversion is copied as it stands.
            out.push_back(u'%');
            out.push_back(static_cast<char16_t>(spec.type));
            break;
        }
    }
    va_end(cursor);
    return out;
}

std::u16string FormatWide(const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    std::u16string out = FormatWideV(format, args);
    va_end(args);
    return out;
}
