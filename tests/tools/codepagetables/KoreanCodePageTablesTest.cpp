// Code page 949's constant tables against the page as iconv converts it, tabulated again here:
// every pair and every character, and the conversions that read the tables.
#include "core/KoreanCodePageTables.h"
#include "IconvKoreanPage.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tabulated once for the process.
const CIconvKoreanPage& Iconv()
{
    static const CIconvKoreanPage page;
    return page;
}

TEST(KoreanCodePageTables, EveryPairDecodesAsIconvDecodesIt)
{
    ASSERT_TRUE(Iconv().IsOpen());
    int characters = 0;
    for (unsigned lead = 0; lead <= 0xFF; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const auto leadByte = static_cast<unsigned char>(lead);
            const auto trailByte = static_cast<unsigned char>(trail);
            const char16_t expected = Iconv().Decode(leadByte, trailByte);
            ASSERT_EQ(expected, platform::DecodeKoreanPair(leadByte, trailByte)) << lead << ' ' << trail;
            characters += expected != 0 ? 1 : 0;
        }
    }
    // The page's Hangul syllables alone are 11,172.
    EXPECT_GT(characters, 11172);
}

TEST(KoreanCodePageTables, EveryCharacterEncodesAsItsFirstPair)
{
    ASSERT_TRUE(Iconv().IsOpen());
    for (unsigned character = 0; character <= 0xFFFF; ++character) {
        const auto unit = static_cast<char16_t>(character);
        ASSERT_EQ(Iconv().Encode(unit), platform::EncodeKoreanCharacter(unit)) << character;
    }
}

// The conversions themselves, over every character of the page: its pair both ways.
TEST(KoreanCodePageTables, ConversionsReadTheTables)
{
    ASSERT_TRUE(Iconv().IsOpen());
    std::u16string wide;
    std::string bytes;
    for (unsigned character = 0x80; character <= 0xFFFF; ++character) {
        const std::uint16_t pair = Iconv().Encode(static_cast<char16_t>(character));
        if (pair != 0) {
            wide.push_back(static_cast<char16_t>(character));
            bytes.push_back(static_cast<char>(pair >> 8));
            bytes.push_back(static_cast<char>(pair & 0xFF));
        }
    }
    const int wideLength = static_cast<int>(wide.size());
    const int byteLength = static_cast<int>(bytes.size());

    std::string encoded(bytes.size(), '\0');
    ASSERT_EQ(byteLength, WideCharToMultiByte(CP_949, 0, wide.data(), wideLength, encoded.data(), byteLength,
                                              nullptr, nullptr));
    EXPECT_TRUE(encoded == bytes);

    std::u16string decoded(wide.size(), u'\0');
    ASSERT_EQ(wideLength, MultiByteToWideChar(CP_949, MB_ERR_INVALID_CHARS, bytes.data(), byteLength,
                                              decoded.data(), wideLength));
    EXPECT_TRUE(decoded == wide);
}

} // namespace
