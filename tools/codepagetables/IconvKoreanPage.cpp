#include "IconvKoreanPage.h"

#include <iconv.h>

namespace {

// The pair's one character beyond ASCII, or 0 when iconv refuses it or makes anything else of it.
char16_t ConvertPair(iconv_t handle, unsigned lead, unsigned trail)
{
    char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char16_t units[2] = {0, 0};
    char* source = bytes;
    std::size_t sourceLeft = 2;
    char* target = reinterpret_cast<char*>(units);
    std::size_t targetLeft = sizeof(units);
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle, &source, &sourceLeft, &target, &targetLeft) == static_cast<std::size_t>(-1) ||
        targetLeft != 2 || units[0] < 0x80) {
        return 0;
    }
    return units[0];
}

} // namespace

CIconvKoreanPage::CIconvKoreanPage() : m_toWide(65536, 0), m_fromWide(65536, 0)
{
    iconv_t handle = iconv_open("UTF-16LE", "CP949");
    if (handle == reinterpret_cast<iconv_t>(-1)) {
        return;
    }
    m_open = true;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
            const char16_t character = ConvertPair(handle, lead, trail);
            if (character == 0) {
                continue;
            }
            m_toWide[lead * 256 + trail] = character;
            // A character with two pairs is written as the first.
            if (m_fromWide[character] == 0) {
                m_fromWide[character] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
    }
    iconv_close(handle);
}
