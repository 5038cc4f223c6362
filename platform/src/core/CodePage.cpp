#include "platform/CodePage.h"

#include "platform/Error.h"

#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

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

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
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

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Code page 949, tabulated once from iconv: every double-byte code to its character and every
// BMP character to its bytes. The tables are built on first use and read-only afterwards.
class CKoreanTables
{
public:
    static const CKoreanTables& Get()
    {
        static const CKoreanTables tables;
        return tables;
    }

    // 0 when the pair is not a character of the page.
    char16_t Decode(unsigned char lead, unsigned char trail) const { return m_toWide[lead * 256 + trail]; }
    // 0 when the page has no such character; else the two bytes, lead byte high.
    std::uint16_t Encode(char16_t character) const { return m_fromWide[character]; }

private:
    CKoreanTables() : m_toWide(65536, 0), m_fromWide(65536, 0)
    {
        iconv_t handle = iconv_open("UTF-16LE", "CP949");
        if (handle == reinterpret_cast<iconv_t>(-1)) {
            return;
        }
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
                char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char16_t units[2] = {0, 0};
                char* source = bytes;
                std::size_t sourceLeft = 2;
                char* target = reinterpret_cast<char*>(units);
                std::size_t targetLeft = sizeof(units);
                iconv(handle, nullptr, nullptr, nullptr, nullptr);
                if (iconv(handle, &source, &sourceLeft, &target, &targetLeft) == static_cast<std::size_t>(-1) ||
                    targetLeft != 2 || units[0] < 0x80) {
                    continue;
                }
                m_toWide[lead * 256 + trail] = units[0];
                if (m_fromWide[units[0]] == 0) {
                    m_fromWide[units[0]] = static_cast<std::uint16_t>(lead << 8 | trail);
                }
            }
        }
        iconv_close(handle);
    }

    std::vector<char16_t> m_toWide;
    std::vector<std::uint16_t> m_fromWide;
};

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
        char16_t character = CKoreanTables::Get().Decode(lead, text[i + 1]);
        if (character != 0) {
            i += 2;
            return character;
        }
    }
    ++i;
    malformed = true;
    return u'?';
}

// Appends the code point in code page 949; false when the page has no such character.
bool AppendKorean(std::string& out, char32_t code, const CKoreanTables& tables)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
        return true;
    }
    if (code > 0xFFFF) {
        return false;
    }
    std::uint16_t bytes = tables.Encode(static_cast<char16_t>(code));
    if (bytes == 0) {
        return false;
    }
    out.push_back(static_cast<char>(bytes >> 8));
    out.push_back(static_cast<char>(bytes & 0xFF));
    return true;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR out, int outLength)
{
    if (!IsSupported(codePage) || source == nullptr || sourceLength == 0 || sourceLength < -1 || outLength < 0 ||
        (out == nullptr && outLength != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const std::size_t length = sourceLength == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
    const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;

    std::u16string wide;
    wide.reserve(length);
    std::size_t i = 0;
    while (i < length) {
        bool malformed = false;
        char32_t code = codePage == CP_UTF8 ? DecodeUtf8(bytes, length, i, malformed)
                                            : DecodeKorean(bytes, length, i, malformed);
        if (malformed && strict) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
        AppendUtf16(wide, code);
    }

    if (outLength == 0) {
        return static_cast<int>(wide.size());
    }
    if (wide.size() > static_cast<std::size_t>(outLength)) {
        // Whole characters only: a surrogate pair is not split at the end of the buffer.
        std::size_t fits = static_cast<std::size_t>(outLength);
        if (fits > 0 && wide[fits - 1] >= 0xD800 && wide[fits - 1] <= 0xDBFF) {
            --fits;
        }
        std::memcpy(out, wide.data(), fits * sizeof(char16_t));
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, wide.data(), wide.size() * sizeof(char16_t));
    return static_cast<int>(wide.size());
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR out, int outLength,
                        LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    if (!IsSupported(codePage) || source == nullptr || sourceLength == 0 || sourceLength < -1 || outLength < 0 ||
        (out == nullptr && outLength != 0) ||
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
    const std::string fallback = defaultChar != nullptr ? std::string(defaultChar) : std::string("?");
    if (usedDefaultChar != nullptr) {
        *usedDefaultChar = FALSE;
    }

    const CKoreanTables& korean = CKoreanTables::Get();
    std::string bytes;
    bytes.reserve(length * 2);
    std::size_t written = 0; // bytes of whole characters that fit the output
    std::size_t i = 0;
    while (i < length) {
        bool malformed = false;
        char32_t code = NextUtf16(source, length, i, malformed);
        if (malformed && (flags & WC_ERR_INVALID_CHARS) != 0) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
        if (codePage == CP_UTF8) {
            AppendUtf8(bytes, code);
        } else {
            if (malformed || !AppendKorean(bytes, code, korean)) {
                bytes += fallback;
                if (usedDefaultChar != nullptr) {
                    *usedDefaultChar = TRUE;
                }
            }
        }
        if (outLength != 0 && bytes.size() <= static_cast<std::size_t>(outLength)) {
            written = bytes.size();
        }
    }

    if (outLength == 0) {
        return static_cast<int>(bytes.size());
    }
    if (bytes.size() > static_cast<std::size_t>(outLength)) {
        std::memcpy(out, bytes.data(), written);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}
