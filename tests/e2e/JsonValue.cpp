/*
 * Parses JSON text by recursive descent and looks members up in the result. ReadJson first checks
 * the whole text as UTF-8, then one reader walks it with a single offset that moves only forward:
 * a value's first character picks the reading method, and objects and arrays come back to the same
 * choice for what they hold. A failure travels up as false through every level, and the reason and
 * the offset reached are put together once, at the top. The value passed in must be a fresh one,
 * as members and items are appended to it, and after a failure it may be partly filled.
 */
#include "e2e/JsonValue.h"

#include "platform/Utf8.h"

#include <cstdlib>

namespace {

class CJsonReader
{
public:
    explicit CJsonReader(const std::string& text) : m_text(text) {}

    bool ReadDocument(CJsonValue& value, std::string& error)
    {
        const bool read =
            ReadValue(value) && (SkipSpace(), m_at == m_text.size() || Fail("text after the value"));
        if (!read) {
            error = "at " + std::to_string(m_at) + ": " + m_error;
        }
        return read;
    }

private:
    // Keeps the first reason only: the innermost method fails first and knows most, so the broader
    // reasons its callers give on the way up are dropped. It returns false so that it can end a
    // condition or a return.
    bool Fail(const std::string& reason)
    {
        if (m_error.empty()) {
            m_error = reason;
        }
        return false;
    }

    void SkipSpace()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r' ||
                                        m_text[m_at] == '\t')) {
            ++m_at;
        }
    }

    // White space before the character is skipped even when the character is not there. A miss
    // records no reason, since for a comma it only means that the list is over.
    bool Take(char expected)
    {
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool TakeWord(const char* word)
    {
        const std::string wanted(word);
        if (m_text.compare(m_at, wanted.size(), wanted) != 0) {
            return Fail("an unknown word");
        }
        m_at += wanted.size();
        return true;
    }

    bool ReadValue(CJsonValue& value)
    {
        SkipSpace();
        if (m_at >= m_text.size()) {
            return Fail("the text ends where a value should be");
        }
        switch (m_text[m_at]) {
        case '{':
            return ReadObject(value);
        case '[':
            return ReadArray(value);
        case '"':
            value.kind = CJsonValue::EKind::String;
            return ReadString(value.text);
        case 't':
            value.kind = CJsonValue::EKind::Boolean;
            value.boolean = true;
            return TakeWord("true");
        case 'f':
            // The flag is not set here: it keeps the false a fresh value starts with.
            value.kind = CJsonValue::EKind::Boolean;
            return TakeWord("false");
        case 'n':
            value.kind = CJsonValue::EKind::Null;
            return TakeWord("null");
        default:
            return ReadNumber(value);
        }
    }

    bool ReadObject(CJsonValue& value)
    {
        value.kind = CJsonValue::EKind::Object;
        ++m_at;
        if (Take('}')) {
            return true;
        }
        // A comma must be followed by another name, so {"a": 1,} fails on the brace as a member
        // without a name.
        do {
            std::string name;
            CJsonValue member;
            SkipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                return Fail("a member without a name");
            }
            if (!ReadString(name) || !(Take(':') || Fail("a name without a colon")) || !ReadValue(member)) {
                return false;
            }
            // Both lists grow together, and only after the whole member was read, so a name and
            // its value share one index.
            value.memberNames.push_back(std::move(name));
            value.memberValues.push_back(std::move(member));
        } while (Take(','));
        return Take('}') || Fail("an object not closed");
    }

    bool ReadArray(CJsonValue& value)
    {
        value.kind = CJsonValue::EKind::Array;
        ++m_at;
        if (Take(']')) {
            return true;
        }
        do {
            value.items.emplace_back();
            if (!ReadValue(value.items.back())) {
                return false;
            }
        } while (Take(','));
        return Take(']') || Fail("an array not closed");
    }

    bool ReadNumber(CJsonValue& value)
    {
        const std::size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '-') {
            ++m_at;
        }
        const std::size_t digits = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            ++m_at;
        }
        // Refuses a lone minus and a leading zero: 0 and -20 pass, 01 does not. A fraction is not
        // consumed, so in 1.5 the reading stops at the point and the caller refuses what follows.
        if (m_at == digits || (m_text[digits] == '0' && m_at - digits > 1)) {
            return Fail("not a value");
        }
        value.kind = CJsonValue::EKind::Number;
        value.number = std::strtod(m_text.substr(start, m_at - start).c_str(), nullptr);
        return true;
    }

    bool ReadHex4(unsigned& code)
    {
        if (m_at + 4 > m_text.size()) {
            return Fail("a short \\u escape");
        }
        char* end = nullptr;
        const std::string digits = m_text.substr(m_at, 4);
        code = static_cast<unsigned>(std::strtoul(digits.c_str(), &end, 16));
        m_at += 4;
        // The conversion stops at the first character that is no hex digit, so the end pointer
        // reaches the fourth only if all were used.
        return end == digits.c_str() + 4 || Fail("a bad \\u escape");
    }

    // The caller has made sure that a character follows the backslash. The two tables match by
    // index: n is at 5 in the first, the line feed at 5 in the second.
    bool ReadEscape(std::u16string& units)
    {
        const char escaped = m_text[m_at++];
        const char* const from = "\"\\/bfnrt";
        const char16_t to[] = u"\"\\/\b\f\n\r\t";
        for (int i = 0; from[i] != 0; ++i) {
            if (escaped == from[i]) {
                units += to[i];
                return true;
            }
        }
        unsigned code = 0;
        if (escaped != 'u' || !ReadHex4(code)) {
            return Fail("an escape JSON does not have");
        }
        units += static_cast<char16_t>(code);
        return true;
    }

    // The string's text; the escapes of UTF-16 units are joined before they are turned to UTF-8.
    bool ReadString(std::string& out)
    {
        ++m_at;
        std::string raw;
        std::u16string units;
        const auto flushUnits = [&] {
            std::string converted;
            const bool paired = platform::utf8::FromWide(units, converted);
            raw += converted;
            units.clear();
            return paired || Fail("a \\u escape of an unpaired surrogate");
        };
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            const char character = m_text[m_at];
            // Without the cast, the bytes of Korean text would be negative where char is signed,
            // and be taken for control characters.
            if (static_cast<unsigned char>(character) < 0x20) {
                return Fail("a raw control character in a string");
            }
            if (character == '\\') {
                ++m_at;
                if (m_at >= m_text.size() || !ReadEscape(units)) {
                    return Fail("a string ends in an escape");
                }
                continue;
            }
            if (!flushUnits()) {
                return false;
            }
            raw += character;
            ++m_at;
        }
        if (m_at >= m_text.size()) {
            return Fail("a string not closed");
        }
        ++m_at;
        if (!flushUnits()) {
            return false;
        }
        out = std::move(raw);
        return true;
    }

    const std::string& m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

} // namespace

// The first member wins when a name is repeated. A value that is no object has no names and gives
// the shared null too, so lookups can be chained through missing members.
const CJsonValue& CJsonValue::operator[](const std::string& name) const
{
    static const CJsonValue kMissing;
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == name) {
            return memberValues[i];
        }
    }
    return kMissing;
}

std::vector<std::string> CJsonValue::GetNames() const
{
    return memberNames;
}

bool ReadJson(const std::string& text, CJsonValue& value, std::string& error)
{
    // The wide text is only a check and is not used further; it lets the reader copy a string's
    // bytes as they are.
    std::u16string wide;
    if (!platform::utf8::ToWide(text, wide)) {
        error = "not UTF-8";
        return false;
    }
    return CJsonReader(text).ReadDocument(value, error);
}
