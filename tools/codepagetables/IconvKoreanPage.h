// Code page 949 as the C library's iconv converts it, tabulated pair by pair: the reference from
// which the platform's constant tables are written, and against which its tests check them.
#pragma once

#include <cstdint>
#include <vector>

class CIconvKoreanPage
{
public:
    // Tabulates the page; IsOpen() says whether iconv knows it.
    CIconvKoreanPage();

    bool IsOpen() const { return m_open; }
    // 0 when the pair is not a character of the page.
    char16_t Decode(unsigned char lead, unsigned char trail) const { return m_toWide[lead * 256 + trail]; }
    // 0 when the page has no such character; else the first pair that decodes to it, lead byte
    // high.
    std::uint16_t Encode(char16_t character) const { return m_fromWide[character]; }

private:
    bool m_open = false;
    std::vector<char16_t> m_toWide;
    std::vector<std::uint16_t> m_fromWide;
};
