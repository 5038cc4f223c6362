/*
 * Holds the text and the delimiter as bytes and cuts one token off per NextToken call, copying it
 * out so the text stays unchanged. Both must be set before the first NextToken, and wide input is
 * converted to the ANSI code page first. The scan's state is one byte offset, which rests just
 * past the delimiter that ended the last token. Setting a text or a delimiter moves it back to the
 * start, and RereadToken steps it back by one token.
 */
#include "service/http/StringTokenizer.h"

#include "platform/CodePage.h"

#include <cstring>

namespace {

std::string ToAnsi(const WCHAR* text)
{
    if (text == nullptr) {
        return {};
    }
    // The length of -1 makes the count include the terminating zero, so an empty text still needs
    // 1 and only a failure gives 0.
    int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), needed, nullptr, nullptr);
    // Drops the converted terminating zero, which would otherwise count towards a delimiter's
    // length.
    bytes.resize(std::strlen(bytes.c_str()));
    return bytes;
}

} // namespace

CStringTokenizer::CStringTokenizer(const WCHAR* text, WCHAR delimiter)
{
    SetWideText(text);
    SetDelimiterChar(static_cast<char>(delimiter & 0xFF));
}

CStringTokenizer::CStringTokenizer(const WCHAR* text, const WCHAR* delimiter)
{
    SetWideText(text);
    if (delimiter != nullptr) {
        std::string bytes = ToAnsi(delimiter);
        SetDelimiter(bytes.c_str(), static_cast<int>(bytes.size()));
    }
}

CStringTokenizer::CStringTokenizer(const char* text, const char* delimiter)
{
    SetText(text);
    SetDelimiter(delimiter, -1);
}

CStringTokenizer::~CStringTokenizer()
{
    Clear();
}

void CStringTokenizer::Clear()
{
    FreeToken();
    FreeDelimiter();
    m_text.clear();
    m_hasText = false;
}

bool CStringTokenizer::FreeToken()
{
    bool had = m_hasToken;
    m_token.clear();
    m_hasToken = false;
    // Freeing the token also restarts the scan, so the next NextToken returns the first piece
    // again.
    Rewind();
    return had;
}

bool CStringTokenizer::FreeDelimiter()
{
    bool had = m_hasDelimiter;
    m_delimiter.clear();
    m_hasDelimiter = false;
    m_delimiterLength = 0;
    return had;
}

void CStringTokenizer::ZeroFields()
{
    m_text.clear();
    m_hasText = false;
    m_token.clear();
    m_hasToken = false;
    m_position = 0;
    m_delimiter.clear();
    m_hasDelimiter = false;
    m_delimiterLength = 0;
}

void CStringTokenizer::Rewind()
{
    m_position = 0;
}

void CStringTokenizer::SetText(const char* text)
{
    m_hasText = text != nullptr;
    m_text = text != nullptr ? text : "";
    Rewind();
}

void CStringTokenizer::SetWideText(const WCHAR* text)
{
    // A null text is remembered as absent and stops NextToken, while GetText returns an empty
    // string for an empty one.
    m_hasText = text != nullptr;
    m_text = ToAnsi(text);
    Rewind();
}

bool CStringTokenizer::SetDelimiterChar(char delimiter)
{
    FreeDelimiter();
    m_delimiter.assign(1, delimiter);
    m_hasDelimiter = true;
    m_delimiterLength = 1;
    Rewind();
    return true;
}

bool CStringTokenizer::SetDelimiter(const char* delimiter, int length)
{
    // The old delimiter goes before the checks, so a call that returns false leaves none set and
    // NextToken fails until one is given.
    FreeDelimiter();
    if (delimiter == nullptr) {
        return false;
    }
    if (length < 0) {
        length = static_cast<int>(std::strlen(delimiter));
    }
    if (length == 0) {
        return false;
    }
    m_delimiter.assign(delimiter, static_cast<std::size_t>(length));
    m_hasDelimiter = true;
    m_delimiterLength = length;
    Rewind();
    return true;
}

const char* CStringTokenizer::GetDelimiter() const
{
    return m_hasDelimiter ? m_delimiter.c_str() : nullptr;
}

void CStringTokenizer::SetDelimiterLength(int length)
{
    // The length never reaches past the delimiter bytes held.
    if (length >= 0 && length <= static_cast<int>(m_delimiter.size())) {
        m_delimiterLength = length;
    }
}

int CStringTokenizer::GetDelimiterLength() const
{
    return m_delimiterLength;
}

bool CStringTokenizer::SetPosition(int position)
{
    if (!IsValidPosition(position)) {
        return false;
    }
    m_position = position;
    return true;
}

bool CStringTokenizer::RereadToken()
{
    if (!HasToken()) {
        return false;
    }
    // Goes back over the token and its delimiter: in "a,b,c" after "b" the position is 4, and 4 -
    // (1 + 1) = 2 is where "b" starts.
    m_position -= GetTokenLength() + m_delimiterLength;
    return NextToken();
}

bool CStringTokenizer::NextToken()
{
    // Without a delimiter nothing can be split off (the scan would never advance).
    if (!m_hasText || !m_hasDelimiter || m_delimiterLength <= 0) {
        return false;
    }
    const int textLength = GetTextLength();
    const int delimiterLength = m_delimiterLength;
    if (m_position + delimiterLength > textLength) {
        return false;
    }
    const int remainder = textLength - m_position;
    if (remainder <= 0) {
        return false;
    }
    const char* start = m_text.c_str() + m_position;
    for (int i = 0;; ++i) {
        const int left = remainder - i;
        // Too few bytes are left for a further delimiter, so the rest of the text is the last
        // token.
        if (left < delimiterLength || left <= 1) {
            m_token.assign(start, static_cast<std::size_t>(remainder));
            // Counts a delimiter that is not there, so RereadToken's subtraction also holds for
            // the last token: "a,b,c" ends at 5 + 1 = 6, and 6 - 2 = 4 is the start of "c". It
            // also makes the next NextToken return false.
            m_position = textLength + delimiterLength;
            break;
        }
        if (std::memcmp(start + i, m_delimiter.data(), static_cast<std::size_t>(delimiterLength)) == 0) {
            m_token.assign(start, static_cast<std::size_t>(i));
            m_position += i + delimiterLength;
            break;
        }
    }
    m_hasToken = true;
    return true;
}

bool CStringTokenizer::IsValidPosition(int position) const
{
    // The end of the text is not a valid position, so an empty text has none.
    return position >= 0 && position < GetTextLength();
}

bool CStringTokenizer::HasToken() const
{
    // After a rewind the old token is still held, but the position is too small to step back over
    // it; this keeps RereadToken from going below 0.
    return m_hasToken && m_position >= GetTokenLength() + m_delimiterLength;
}

bool CStringTokenizer::HasMore() const
{
    // Applies NextToken's bound alone, without asking whether a text or delimiter is set.
    return m_position + m_delimiterLength <= GetTextLength();
}

const char* CStringTokenizer::GetToken() const
{
    return m_hasToken ? m_token.c_str() : nullptr;
}

const char* CStringTokenizer::GetText() const
{
    return m_hasText ? m_text.c_str() : nullptr;
}

int CStringTokenizer::GetTextLength() const
{
    return static_cast<int>(std::strlen(m_text.c_str()));
}
