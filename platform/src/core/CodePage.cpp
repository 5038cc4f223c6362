#include "platform/CodePage.h"

#include "platform/Error.h"

#include "core/KoreanCodePageTables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsSupported(UINT codePage)
{
    return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_949 || codePage == CP_UTF8;
}

// Decodes one UTF-8 sequence at text[i]; returns the code point (kReplacement for a malformed
// sequence) and advances i past what it consumed.
char32_t DecodeUtf8(const unsigned char* text, std::size_t length, std::size_t& i, bool& malformed)
{
    const unsigned char lead = text[i];
    malformed = false;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int trail = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        malformed = true;
        return kReplacement;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < trail; ++k, ++j) {
        if (j >= length || (text[j] & 0xC0) != 0x80) {
            i = j;
            malformed = true;
            return kReplacement;
        }
        code = (code << 6) | (text[j] & 0x3F);
    }
    i = j;
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        malformed = true;
        return kReplacement;
    }
    return code;
}

// Whole characters of the UTF-16 text, each as a run of units (one, or a surrogate pair).
char32_t NextUtf16(const char16_t* text, std::size_t length, std::size_t& i, bool& malformed)
{
    char16_t unit = text[i++];
    malformed = false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (i < length && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
            char32_t code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i] - 0xDC00);
            ++i;
            return code;
        }
        malformed = true;
        return kReplacement;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        malformed = true;
        return kReplacement;
    }
    return unit;
}

// Writes the UTF-8 bytes of one code point into bytes (room for 4); returns how many.
int EncodeUtf8(char32_t code, char* bytes)
{
    if (code < 0x80) {
        bytes[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    bytes[0] = static_cast<char>(0xF0 | (code >> 18));
    bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

// Decodes one character of code page 949 at text[i].
char32_t DecodeKorean(const unsigned char* text, std::size_t length, std::size_t& i, bool& malformed)
{
    malformed = false;
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (i + 1 < length) {
        const char16_t character = platform::DecodeKoreanPair(lead, text[i + 1]);
        if (character != 0) {
            i += 2;
            return character;
        }
    }
    ++i;
    malformed = true;
    return u'?';
}

// Whether the multi-byte text converts without a malformed part.
bool IsWellFormed(UINT codePage, const unsigned char* bytes, std::size_t length)
{
    std::size_t i = 0;
    while (i < length) {
        bool malformed = false;
        if (codePage == CP_UTF8) {
            DecodeUtf8(bytes, length, i, malformed);
        } else {
            DecodeKorean(bytes, length, i, malformed);
        }
        if (malformed) {
            return false;
        }
    }
    return true;
}

bool IsWellFormed(const char16_t* text, std::size_t length)
{
    std::size_t i = 0;
    while (i < length) {
        bool malformed = false;
        NextUtf16(text, length, i, malformed);
        if (malformed) {
            return false;
        }
    }
    return true;
}

// Writes the UTF-16 units of one code point into units; returns how many (1 or 2).
int EncodeUtf16(char32_t code, char16_t* units)
{
    if (code >= 0x10000) {
        code -= 0x10000;
        units[0] = static_cast<char16_t>(0xD800 + (code >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        return 2;
    }
    units[0] = static_cast<char16_t>(code);
    return 1;
}

// Writes the two bytes of one code point in code page 949 into bytes (one for ASCII); returns
// how many, 0 when the page has no such character.
int EncodeKorean(char32_t code, char* bytes)
{
    if (code < 0x80) {
        bytes[0] = static_cast<char>(code);
        return 1;
    }
    if (code > 0xFFFF) {
        return 0;
    }
    const std::uint16_t pair = platform::EncodeKoreanCharacter(static_cast<char16_t>(code));
    if (pair == 0) {
        return 0;
    }
    bytes[0] = static_cast<char>(pair >> 8);
    bytes[1] = static_cast<char>(pair & 0xFF);
    return 2;
}

// The output of a conversion: whole characters written while they fit, then only counted. An
// output length of 0 only counts.
template <typename Unit>
class COutput
{
public:
    COutput(Unit* out, int outLength) : m_out(out), m_room(static_cast<std::size_t>(outLength)) {}

    // A run of ASCII characters, each one unit in either form: as many as fit are written, as
    // Put would write them one by one.
    template <typename Source>
    void PutAscii(const Source* ascii, std::size_t size)
    {
        if (!m_overflow && m_room != 0) {
            const std::size_t fitting = m_count < m_room ? std::min(size, m_room - m_count) : 0;
            Unit* out = m_out + m_count;
            for (std::size_t i = 0; i < fitting; ++i) {
                out[i] = static_cast<Unit>(ascii[i]);
            }
            m_overflow = fitting < size;
        }
        m_count += size;
    }

    void Put(const Unit* units, std::size_t size)
    {
        if (size == 0) {
            return;
        }
        if (!m_overflow && m_count + size <= m_room) {
            std::memcpy(m_out + m_count, units, size * sizeof(Unit));
        } else if (m_room != 0) {
            m_overflow = true;
        }
        m_count += size;
    }

    // The units needed or written; 0, with ERROR_INSUFFICIENT_BUFFER, when they did not fit.
    int Finish() const
    {
        if (m_overflow) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        return static_cast<int>(m_count);
    }

private:
    Unit* m_out; // not owned: the caller's buffer
    std::size_t m_room;
    std::size_t m_count = 0;
    bool m_overflow = false;
};

} // namespace

namespace platform {

int ConvertUtf8ToAnsi(const char* source, int length, char* out)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const auto size = static_cast<std::size_t>(length > 0 ? length : 0);
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < size) {
        // ASCII, eight bytes at a time while a whole word of it comes.
        std::uint64_t word = 0;
        while (i + sizeof(word) <= size &&
               (std::memcpy(&word, bytes + i, sizeof(word)), (word & kHighBits) == 0)) {
            std::memcpy(out + written, &word, sizeof(word));
            i += sizeof(word);
            written += sizeof(word);
        }
        if (i == size) {
            break;
        }
        if (bytes[i] < 0x80) {
            out[written++] = static_cast<char>(bytes[i++]);
            continue;
        }
        char32_t code = 0;
        // Three bytes, as every Hangul syllable takes: decoded here, else by DecodeUtf8.
        if ((bytes[i] & 0xF0) == 0xE0 && i + 2 < size && (bytes[i + 1] & 0xC0) == 0x80 &&
            (bytes[i + 2] & 0xC0) == 0x80) {
            code = (static_cast<char32_t>(bytes[i] & 0x0F) << 12) |
                   (static_cast<char32_t>(bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
        }
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
            i += 3;
        } else {
            bool malformed = false;
            code = DecodeUtf8(bytes, size, i, malformed);
        }
        // A malformed part gives U+FFFD and a character beyond 16 bits a surrogate pair, which
        // the page has not either.
        const int encoded = EncodeKorean(code, out + written);
        if (encoded == 0) {
            out[written] = '?';
        }
        written += encoded == 0 ? 1 : static_cast<std::size_t>(encoded);
    }
    return static_cast<int>(written);
}

} // namespace platform

// Both conversions write straight into the caller's buffer: whole characters while they fit,
// then only counting, so a short buffer fails the same way as before and no temporary copy of
// the text is made. A strict conversion checks the whole text first, so that it writes nothing
// when it fails.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR out,
                        int outLength)
{
    if (!IsSupported(codePage) || source == nullptr || sourceLength == 0 || sourceLength < -1 ||
        outLength < 0 || (out == nullptr && outLength != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const std::size_t length =
        sourceLength == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
    if ((flags & MB_ERR_INVALID_CHARS) != 0 && !IsWellFormed(codePage, bytes, length)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }

    COutput<char16_t> output(out, outLength);
    std::size_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            std::size_t end = i + 1;
            while (end < length && bytes[end] < 0x80) {
                ++end;
            }
            output.PutAscii(bytes + i, end - i);
            i = end;
            continue;
        }
        bool malformed = false;
        const char32_t code = codePage == CP_UTF8 ? DecodeUtf8(bytes, length, i, malformed)
                                                  : DecodeKorean(bytes, length, i, malformed);
        char16_t units[2];
        output.Put(units, static_cast<std::size_t>(EncodeUtf16(code, units)));
    }
    return output.Finish();
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR out,
                        int outLength, LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    if (!IsSupported(codePage) || source == nullptr || sourceLength == 0 || sourceLength < -1 ||
        outLength < 0 || (out == nullptr && outLength != 0) ||
        (codePage == CP_UTF8 && (defaultChar != nullptr || usedDefaultChar != nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t length = 0;
    if (sourceLength == -1) {
        while (source[length] != 0) {
            ++length;
        }
        ++length;
    } else {
        length = static_cast<std::size_t>(sourceLength);
    }
    if ((flags & WC_ERR_INVALID_CHARS) != 0 && !IsWellFormed(source, length)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    const char* fallback = defaultChar != nullptr ? defaultChar : "?";
    const std::size_t fallbackLength = std::strlen(fallback);
    if (usedDefaultChar != nullptr) {
        *usedDefaultChar = FALSE;
    }

    COutput<char> output(out, outLength);
    std::size_t i = 0;
    while (i < length) {
        if (source[i] < 0x80) {
            std::size_t end = i + 1;
            while (end < length && source[end] < 0x80) {
                ++end;
            }
            output.PutAscii(source + i, end - i);
            i = end;
            continue;
        }
        bool malformed = false;
        const char32_t code = NextUtf16(source, length, i, malformed);
        char bytes[4];
        const char* written = bytes;
        int size = 0;
        if (codePage == CP_UTF8) {
            size = EncodeUtf8(code, bytes);
        } else {
            size = malformed ? 0 : EncodeKorean(code, bytes);
            if (size == 0) {
                written = fallback;
                size = static_cast<int>(fallbackLength);
                if (usedDefaultChar != nullptr) {
                    *usedDefaultChar = TRUE;
                }
            }
        }
        output.Put(written, static_cast<std::size_t>(size));
    }
    return output.Finish();
}
