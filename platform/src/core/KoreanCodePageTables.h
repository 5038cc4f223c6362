// Code page 949 as constant data, so that no start of the program tabulates the page: the
// definitions (KoreanCodePageTables.cpp) are written by tools/codepagetables from iconv, and the
// tests tabulate iconv again and compare every pair and every character.
#pragma once

#include <cstdint>

namespace platform {

constexpr unsigned kKoreanFirstLead = 0x81;
constexpr unsigned kKoreanLastLead = 0xFE;

// The pairs of one lead byte: trail bytes firstTrail .. firstTrail + trailCount - 1, their
// characters at kKoreanToWide[offset ...]; 0 where such a pair makes no character.
struct KoreanLeadRow
{
    std::uint8_t firstTrail;
    std::uint8_t trailCount;
    std::uint16_t offset;
};

extern const KoreanLeadRow kKoreanLeadRows[kKoreanLastLead - kKoreanFirstLead + 1];
extern const char16_t kKoreanToWide[];
// For each high byte of a character, its block of kKoreanFromWide; block 0 holds only zeros.
extern const std::uint8_t kKoreanWideBlocks[256];
// The pair of each character, lead byte high, by its low byte; 0 when the page has no such
// character. A character with two pairs has the first.
extern const std::uint16_t kKoreanFromWide[][256];

// 0 when the pair is not a character of the page.
inline char16_t DecodeKoreanPair(unsigned char lead, unsigned char trail)
{
    if (lead < kKoreanFirstLead || lead > kKoreanLastLead) {
        return 0;
    }
    const KoreanLeadRow& row = kKoreanLeadRows[lead - kKoreanFirstLead];
    const unsigned index = static_cast<unsigned>(trail) - row.firstTrail;
    return index < row.trailCount ? kKoreanToWide[row.offset + index] : char16_t{0};
}

// 0 when the page has no such character; else the two bytes, lead byte high.
inline std::uint16_t EncodeKoreanCharacter(char16_t character)
{
    return kKoreanFromWide[kKoreanWideBlocks[character >> 8]][character & 0xFF];
}

} // namespace platform
