#include "service/xml/XmlParser.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"
#include "service/xml/AnsiText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Whether the text holds a control character that no XML document may: below 0x20 but tab, line
// feed and carriage return. The ANSI page's double-byte characters never use those bytes.
bool HasForbiddenControl(const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return true;
        }
    }
    return false;
}

constexpr char CDATA_OPENING[] = "![CDATA[";
constexpr int CDATA_OPENING_LENGTH = sizeof(CDATA_OPENING) - 1;
constexpr char CDATA_CLOSING[] = "]]>";
constexpr int CDATA_CLOSING_LENGTH = sizeof(CDATA_CLOSING) - 1;
constexpr char COMMENT_OPENING[] = "!--";

// What each byte is to the scanner: a blank, and a byte that ends a name (a blank or "=").
constexpr unsigned char kBlank = 1;
constexpr unsigned char kNameEnd = 2;

constexpr std::array<unsigned char, 256> MakeByteKinds()
{
    std::array<unsigned char, 256> kinds{};
    for (const char blank : {' ', '\t', '\r', '\n'}) {
        kinds[static_cast<unsigned char>(blank)] = kBlank | kNameEnd;
    }
    kinds['='] = kNameEnd;
    return kinds;
}

constexpr std::array<unsigned char, 256> kByteKinds = MakeByteKinds();

bool IsBlank(char byte)
{
    return (kByteKinds[static_cast<unsigned char>(byte)] & kBlank) != 0;
}

bool EndsName(char byte)
{
    return (kByteKinds[static_cast<unsigned char>(byte)] & kNameEnd) != 0;
}

// In the ANSI page (949) these bytes start a two-byte character.
bool IsLeadByte(char byte)
{
    auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

// Copies length (below XML_TEXT_SIZE) bytes by moves of a fixed size, the last one ending at the
// last byte. Names and values are short: a copy of their own length would be a string move, whose
// start-up costs more than the copy.
void CopyShort(char* out, const char* source, int length)
{
    if (length >= 16) {
        for (int at = 0; at + 16 < length; at += 16) {
            std::memcpy(out + at, source + at, 16);
        }
        std::memcpy(out + length - 16, source + length - 16, 16);
    } else if (length >= 8) {
        std::memcpy(out, source, 8);
        std::memcpy(out + length - 8, source + length - 8, 8);
    } else if (length >= 4) {
        std::memcpy(out, source, 4);
        std::memcpy(out + length - 4, source + length - 4, 4);
    } else {
        for (int i = 0; i < length; ++i) {
            out[i] = source[i];
        }
    }
}

// Copies length bytes into a buffer of XML_TEXT_SIZE bytes with a zero after them. A longer text
// is cut after the last whole character that fits, so no half character is left at the end.
// Returns the bytes copied.
int CopyCut(const char* source, int length, char* out)
{
    int taken = 0;
    if (length < XML_TEXT_SIZE) {
        taken = length;
    }
    while (taken < length) {
        int size = IsLeadByte(source[taken]) && taken + 1 < length ? 2 : 1;
        if (taken + size > XML_TEXT_SIZE - 1) {
            break;
        }
        taken += size;
    }
    CopyShort(out, source, taken);
    out[taken] = '\0';
    return taken;
}

struct EntityReference
{
    std::string_view reference;
    char character;
};

constexpr EntityReference ENTITY_REFERENCES[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'},
};

} // namespace

bool CXmlParser::SetInput(LPCSTR text)
{
    if (text == nullptr) {
        return false;
    }
    std::size_t length = std::strlen(text);
    if (length >= static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    m_data.assign(text, length);
    EndInput(static_cast<int>(length));
    return true;
}

bool CXmlParser::SetText(LPCWSTR text)
{
    if (text == nullptr) {
        return false;
    }
    // A UTF-16 unit never takes more than two bytes in the ANSI page.
    std::size_t count = wcslen(text);
    if (count >= static_cast<std::size_t>(INT_MAX / 2)) {
        return false;
    }
    std::string ansi(count * 2 + 1, '\0');
    int written = WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), static_cast<int>(ansi.size()),
                                      nullptr, nullptr);
    if (written == 0) {
        return false;
    }
    return SetInput(ansi.c_str());
}

int CXmlParser::MeasureInput(const BYTE* bytes, int length)
{
    if (bytes == nullptr || length <= 0 || length >= INT_MAX / 2) {
        return 0;
    }
    const void* zero = std::memchr(bytes, 0, static_cast<std::size_t>(length));
    return zero != nullptr ? static_cast<int>(static_cast<const BYTE*>(zero) - bytes) : length;
}

bool CXmlParser::SetUtf8(const BYTE* bytes, int length)
{
    length = MeasureInput(bytes, length);
    if (length == 0) {
        return false;
    }
    // In one pass, as the wide form would be converted; the text never grows.
    m_data.resize(static_cast<std::size_t>(length) + 1);
    const int written = platform::ConvertUtf8ToAnsi(reinterpret_cast<LPCSTR>(bytes), length, m_data.data());
    EndInput(written);
    return written > 0;
}

bool CXmlParser::SetAnsi(const BYTE* bytes, int length)
{
    return SetConverted(CP_ACP, bytes, length);
}

bool CXmlParser::SetConverted(UINT codePage, const BYTE* bytes, int length)
{
    length = MeasureInput(bytes, length);
    if (length == 0) {
        return false;
    }
    // A leading ASCII run is the same in both pages and is copied as it is; the rest goes the
    // long way. No byte of either page gives more than one UTF-16 unit, no unit more than two
    // bytes of the ANSI page; a four-byte UTF-8 sequence gives a pair of units and one "?".
    const auto* text = reinterpret_cast<LPCSTR>(bytes);
    const int ascii = CountAsciiPrefix(text, length);
    const int rest = length - ascii;
    int units = 0;
    if (rest > 0) {
        m_wide.resize(static_cast<std::size_t>(rest));
        units = MultiByteToWideChar(codePage, 0, text + ascii, rest, m_wide.data(), rest);
    }
    m_data.resize(static_cast<std::size_t>(ascii) + static_cast<std::size_t>(units) * 2 + 1);
    std::memcpy(m_data.data(), text, static_cast<std::size_t>(ascii));
    const int converted = units > 0 ? WideCharToMultiByte(CP_ACP, 0, m_wide.data(), units,
                                                          m_data.data() + ascii, units * 2, nullptr, nullptr)
                                    : 0;
    const int written = ascii + (converted > 0 ? converted : 0);
    if (written <= 0) {
        m_data.clear();
        m_length = 0;
        return false;
    }
    EndInput(written);
    return true;
}

void CXmlParser::EndInput(int length)
{
    m_data.resize(static_cast<std::size_t>(length));
    m_data.resize(static_cast<std::size_t>(length) + 1 + kInputPadding, '\0');
    m_length = length;
    m_position = 0;
}

int CXmlParser::Parse()
{
    m_whole = false;
    m_stopped = false;
    m_elementDepth = 0;
    m_sawElement = false;
    m_nestingBroken = false;
    if (m_data.empty()) {
        return XML_PARSE_NO_INPUT;
    }
    if (m_refusingControls && HasForbiddenControl(m_data.data(), m_length)) {
        return XML_PARSE_FORBIDDEN_CHARACTER;
    }
    OnBeginDocument();
    if (m_stopped) {
        return XML_PARSE_STOPPED;
    }

    int depth = 0;
    int opening = FindChar(-1, '<');
    int start = opening < 0 ? 0 : opening + 1;
    for (;;) {
        int end = FindChar(start, '>');
        if (end < 0) {
            return XML_PARSE_UNCLOSED_TAG;
        }
        int kind = ParseTag(start, end);
        if (m_stopped) {
            return XML_PARSE_STOPPED;
        }
        TrackNesting(kind, start, end);
        if (kind == XML_TAG_CDATA) {
            int content = SkipBlanks(start, end) + CDATA_OPENING_LENGTH;
            end = FindString(content, CDATA_CLOSING);
            if (end < 0) {
                return XML_PARSE_UNCLOSED_TAG;
            }
            m_text.assign(m_data.data() + content, m_data.data() + end + 1 - CDATA_CLOSING_LENGTH);
            OnCharacters(m_text.c_str(), static_cast<int>(m_text.size()));
            if (m_stopped) {
                return XML_PARSE_STOPPED;
            }
        } else if (kind == XML_TAG_START) {
            ++depth;
        } else if (kind == XML_TAG_END) {
            if (--depth < 0) {
                return XML_PARSE_EXTRA_END_TAG;
            }
        }

        int next = FindChar(end + 1, '<');
        if (next < 0) {
            OnEndDocument();
            m_whole = m_sawElement && m_elementDepth == 0 && !m_nestingBroken;
            return XML_PARSE_FINISHED;
        }
        if (depth > 0) {
            ReportText(end + 1, next);
            if (m_stopped) {
                return XML_PARSE_STOPPED;
            }
        }
        start = next + 1;
    }
}

int CXmlParser::ParseTag(int start, int end)
{
    const char* data = m_data.data();
    int kind = XML_TAG_START;
    int at = SkipBlanks(start, end);
    if (at < end && data[at] == '/') {
        kind = XML_TAG_END;
        ++at;
    } else if (data[at] == '!') {
        if (std::strncmp(data + at, CDATA_OPENING, CDATA_OPENING_LENGTH) == 0) {
            return XML_TAG_CDATA;
        }
        if (std::strncmp(data + at, COMMENT_OPENING, sizeof(COMMENT_OPENING) - 1) == 0) {
            return XML_TAG_COMMENT;
        }
    }

    int nameEnd = FindNameEnd(at, end);
    int nameLength = nameEnd - at;
    if (nameLength > 0 && data[nameEnd - 1] == '/') {
        kind = XML_TAG_END;
        --nameLength;
    }
    m_nameLength = CopyCut(data + at, nameLength, m_name);

    at = SkipBlanks(nameEnd, end);
    if (at < end && data[at] == '/') {
        kind = XML_TAG_END;
        ++at;
    }

    int count = 0;
    while (at < end) {
        XmlAttribute* attribute = count < XML_MAX_ATTRIBUTES ? &m_attributes[count] : nullptr;
        int attributeNameEnd = FindNameEnd(at, end);
        if (attribute != nullptr) {
            CopyCut(data + at, attributeNameEnd - at, attribute->name);
        }
        at = SkipBlanks(attributeNameEnd, end);
        if (at < end) {
            ++at; // the "="
        }
        at = SkipBlanks(at, end);

        int valueStart = at;
        int valueEnd = at;
        if (at < end && data[at] == '"') {
            valueStart = at + 1;
            valueEnd = valueStart;
            while (valueEnd < end && data[valueEnd] != '"') {
                ++valueEnd;
            }
            at = valueEnd < end ? valueEnd + 1 : valueEnd;
        } else {
            valueEnd = FindNameEnd(at, end);
            at = valueEnd;
        }
        if (attribute != nullptr) {
            CopyCut(data + valueStart, valueEnd - valueStart, attribute->value);
            ++count;
        }
        at = SkipBlanks(at, end);
    }

    if (kind == XML_TAG_START) {
        OnStartElement(m_name, m_attributes, count);
    } else {
        OnEndElement(m_name);
    }
    return kind;
}

void CXmlParser::TrackNesting(int kind, int start, int end)
{
    if (kind != XML_TAG_START && kind != XML_TAG_END) {
        return;
    }
    const char* data = m_data.data();
    const int at = SkipBlanks(start, end);
    if (at < end && (data[at] == '?' || data[at] == '!')) {
        return; // a declaration or a processing instruction
    }
    // "<a/>" and "<a k="v"/>" open and close one element, "</a>" closes one.
    const bool closing = at < end && data[at] == '/';
    const bool empty = !closing && end > start && data[end - 1] == '/';
    if (!closing) {
        // A second root is no part of the one document.
        m_nestingBroken = m_nestingBroken || (m_sawElement && m_elementDepth == 0);
        m_sawElement = true;
    }
    if (closing) {
        m_nestingBroken = m_nestingBroken || --m_elementDepth < 0;
    } else if (!empty) {
        ++m_elementDepth;
    }
}

int CXmlParser::GetNameLength(LPCSTR name) const
{
    return name == m_name ? m_nameLength : static_cast<int>(std::strlen(name));
}

int CXmlParser::FindChar(int from, char byte) const
{
    if (from < 0) {
        from = m_position;
    }
    if (from >= m_length) {
        return -1;
    }
    const char* data = m_data.data();
#if defined(__SSE2__)
    // Sixteen bytes at a time; the zero bytes after the input make every load whole.
    const __m128i wanted = _mm_set1_epi8(byte);
    for (int at = from; at < m_length; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
        if (hits != 0) {
            const int found = at + std::countr_zero(hits);
            return found < m_length ? found : -1;
        }
    }
    return -1;
#else
    const void* found = std::memchr(data + from, byte, static_cast<std::size_t>(m_length - from));
    return found == nullptr ? -1 : static_cast<int>(static_cast<const char*>(found) - data);
#endif
}

bool CXmlParser::HasAmpersand(const char* text, int length)
{
#if defined(__SSE2__)
    // The zero bytes after the input make every load whole; hits past the text do not count.
    const __m128i ampersand = _mm_set1_epi8('&');
    for (int at = 0; at < length; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, ampersand)));
        if (hits != 0) {
            return at + std::countr_zero(hits) < length;
        }
    }
    return false;
#else
    return std::memchr(text, '&', static_cast<std::size_t>(length)) != nullptr;
#endif
}

int CXmlParser::FindString(int from, const char* text) const
{
    if (from < 0) {
        from = m_position;
    }
    std::string_view input(m_data.data(), static_cast<std::size_t>(m_length));
    std::string_view wanted(text);
    if (wanted.empty()) {
        return -1;
    }
    std::size_t found = input.find(wanted, static_cast<std::size_t>(from));
    return found == std::string_view::npos ? -1 : static_cast<int>(found + wanted.size() - 1);
}

void CXmlParser::DecodeEntities(const char* bytes, int length, std::string& out)
{
    std::string_view source(bytes, static_cast<std::size_t>(length));
    std::size_t at = 0;
    while (at < source.size()) {
        const std::size_t ampersand = source.find('&', at);
        if (ampersand == std::string_view::npos) {
            out.append(source.substr(at));
            return;
        }
        out.append(source.substr(at, ampersand - at));
        at = ampersand;
        std::size_t taken = 1;
        char character = '&';
        for (const auto& entity : ENTITY_REFERENCES) {
            if (source.substr(at, entity.reference.size()) == entity.reference) {
                character = entity.character;
                taken = entity.reference.size();
                break;
            }
        }
        out.push_back(character);
        at += taken;
    }
}

bool CXmlParser::IsBlankAt(int index, int end) const
{
    return index < end && IsBlank(m_data[static_cast<std::size_t>(index)]);
}

int CXmlParser::SkipBlanks(int index, int end) const
{
    const char* data = m_data.data();
    while (index < end && IsBlank(data[index])) {
        ++index;
    }
    return index;
}

int CXmlParser::FindNameEnd(int index, int end) const
{
    const char* data = m_data.data();
    while (index < end && !EndsName(data[index])) {
        ++index;
    }
    return index;
}

void CXmlParser::ReportText(int start, int end)
{
    const char* data = m_data.data();
    while (start < end && IsBlank(data[start])) {
        ++start;
    }
    while (end > start && IsBlank(data[end - 1])) {
        --end;
    }
    if (start == end) {
        return;
    }
    const char* text = m_data.data() + start;
    const auto length = static_cast<std::size_t>(end - start);
    if (!HasAmpersand(text, static_cast<int>(length))) {
        // Nothing to decode: the text is handed over where it stands, ended for the call by a
        // zero in place of the "<" after it.
        const char after = m_data[static_cast<std::size_t>(end)];
        m_data[static_cast<std::size_t>(end)] = '\0';
        OnCharacters(text, end - start);
        m_data[static_cast<std::size_t>(end)] = after;
        return;
    }
    m_text.clear();
    DecodeEntities(text, end - start, m_text);
    OnCharacters(m_text.c_str(), static_cast<int>(m_text.size()));
}
