/*
 * Walks the bytes of an answer's head line by line. Lines, names and values are views into the
 * head, so they are usable only as long as its bytes stay in place. ReadStatusLine and ReadHeader
 * move the same position forward, so the status line has to be read first and nothing is read
 * twice.
 */
#include "service/http/HttpHeadReader.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kStatusDigits = 3;

char ToLowerAscii(char c)
{
    // Independent of the locale: bytes outside A to Z compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsHttpBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimHttpBlanks(std::string_view text)
{
    while (!text.empty() && IsHttpBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsHttpBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view other)
{
    if (text.size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ToLowerAscii(text[i]) != ToLowerAscii(other[i])) {
            return false;
        }
    }
    return true;
}

bool CHttpHeadReader::ReadLine(std::string_view& line)
{
    if (IsAtEnd()) {
        return false;
    }
    const std::size_t end = m_head.find(kLineEnd, m_position);
    // A last line without a line end still counts: "A: 1\r\nB: 2" gives "B: 2". The position stops
    // at the size and never passes it, which the unsigned subtraction in IsAtEnd relies on.
    if (end == std::string_view::npos) {
        line = m_head.substr(m_position);
        m_position = m_head.size();
    } else {
        line = m_head.substr(m_position, end - m_position);
        m_position = end + kLineEnd.size();
    }
    return true;
}

bool CHttpHeadReader::ReadStatusLine(int& status)
{
    status = 0;
    std::string_view line;
    if (!ReadLine(line) || line.substr(0, 4) != "HTTP") {
        return false;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return false;
    }
    std::size_t i = space + 1;
    while (i < line.size() && IsHttpBlank(line[i])) {
        ++i;
    }
    // The status is three digits, alone: "-200", "20", "2000" or "200OK" is no status.
    int value = 0;
    int digits = 0;
    // A fourth digit is read but no fifth, so the value cannot overflow however long the run is:
    // "2000" leaves the count at 4 and fails the test below.
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits <= kStatusDigits; ++i, ++digits) {
        value = value * 10 + (line[i] - '0');
    }
    if (digits != kStatusDigits || (i < line.size() && !IsHttpBlank(line[i]))) {
        return false;
    }
    status = value;
    return true;
}

bool CHttpHeadReader::ReadHeader(std::string_view& name, std::string_view& value)
{
    std::string_view line;
    while (ReadLine(line)) {
        // Only the first colon splits: "Location: a:80" keeps "a:80" as its value.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        name = TrimHttpBlanks(line.substr(0, colon));
        value = TrimHttpBlanks(line.substr(colon + 1));
        return true;
    }
    return false;
}
