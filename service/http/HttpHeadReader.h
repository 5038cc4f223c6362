// CHttpHeadReader: reads the head of an answer (the bytes before its empty line) as bytes: the
// status line, then every header line as a name and a value. The answer's framing in the HTTP
// client and the split into a response message read a head through this one reader, so both
// see the same headers.
//
// Lines end at "\r\n" (a lone "\r" or "\n" stays inside its line, and a last piece of a single
// byte after the last "\r\n" is not a line). A header line is the text before its first ":"
// (the name) and the text after it (the value), both without blanks at their ends; a line
// without ":" is no header. Blanks are space, tab, CR and LF, as in the XML parser: nothing
// else is dropped from a name or a value.
//
// The head is taken as bytes in the phone's ANSI code page: no byte of a two-byte character is
// a blank, a digit, a colon, CR or LF, so the structure can be read before any conversion.
#pragma once

#include <string_view>

// Space, tab, CR or LF.
bool IsHttpBlank(char c);
// The text without blanks at either end.
std::string_view TrimHttpBlanks(std::string_view text);
// True when both texts are equal with ASCII letters compared without regard to their case.
bool EqualsIgnoringCase(std::string_view text, std::string_view other);

class CHttpHeadReader
{
public:
    explicit CHttpHeadReader(std::string_view head) : m_head(head) {}

    // True once no line is left (an empty head has none).
    bool IsAtEnd() const { return m_head.size() - m_position < 2; }

    // Reads the first line. False (status 0) unless it begins with "HTTP" and holds a space
    // followed, blanks skipped, by a status of exactly three digits that ends the line or a blank
    // ends: no sign, no more digits, nothing glued to it.
    bool ReadStatusLine(int& status);
    // The next header line after the status line; false once no line is left.
    bool ReadHeader(std::string_view& name, std::string_view& value);

private:
    // The next line; false once no line is left.
    bool ReadLine(std::string_view& line);

    std::string_view m_head;
    std::size_t m_position = 0;
};
