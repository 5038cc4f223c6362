/*
 * Checks the conversions between UTF-16 and the code pages CP_ACP and CP_UTF8: round trips,
 * lengths, short output buffers, characters without a mapping and malformed input. The round trips
 * go through two helpers that first ask for the size and then fill a buffer of exactly that size,
 * while the cases about limits and error codes call the conversion functions directly on small
 * arrays. The last test compares the direct UTF-8 to ANSI conversion with the route through
 * UTF-16. The expected ANSI bytes are Korean, so CP_ACP has to stand for the Korean page whatever
 * the host's locale is.
 */
#include "platform/CodePage.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The explicit length means that no terminator is counted. The call with a null buffer and size 0
// measures, and the second call must report the same count, which catches a measuring pass that
// disagrees with the writing pass.
std::u16string ToWide(UINT page, const std::string& bytes)
{
    int needed = MultiByteToWideChar(page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    EXPECT_EQ(needed, MultiByteToWideChar(page, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                                          needed));
    return wide;
}

std::string ToBytes(UINT page, const std::u16string& wide)
{
    int needed = WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                     nullptr);
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    EXPECT_EQ(needed, WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                                          needed, nullptr, nullptr));
    return bytes;
}

struct RoundTrip
{
    std::u16string wide;
    std::string ansi;
    std::string utf8;
};

TEST(CodePage, KoreanAndUtf8RoundTrip)
{
    // In the third row 똠 is 8C 63 in the ANSI page: its second byte is also the ASCII letter c, so
    // a byte below 0x80 is not always a character of its own. The syllable lies outside plain
    // EUC-KR, so the row needs the extended Korean page.
    const RoundTrip cases[] = {
        {u"abc", "abc", "abc"},
        {u"홈뜰", "\xC8\xA8\xB6\xE3", "\xED\x99\x88\xEB\x9C\xB0"},
        {u"똠방각하", "\x8C\x63\xB9\xE6\xB0\xA2\xC7\xCF", "\xEB\x98\xA0\xEB\xB0\xA9\xEA\xB0\x81\xED\x95\x98"},
        {u"ㄱ·", "\xA4\xA1\xA1\xA4", "\xE3\x84\xB1\xC2\xB7"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.ansi, ToBytes(CP_ACP, item.wide));
        EXPECT_EQ(item.wide, ToWide(CP_ACP, item.ansi));
        EXPECT_EQ(item.utf8, ToBytes(CP_UTF8, item.wide));
        EXPECT_EQ(item.wide, ToWide(CP_UTF8, item.utf8));
    }
}

TEST(CodePage, MinusOneLengthCountsTheTerminator)
{
    WCHAR out[8];
    // A length of -1 reads the input up to and including its zero: three letters give 4 units, and
    // the terminator lands in out[3].
    EXPECT_EQ(4, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, out, 8));
    EXPECT_EQ(0, out[3]);
    EXPECT_EQ(4, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 0));
}

TEST(CodePage, ShortOutputFailsWithWholeCharactersOnly)
{
    char out[5] = {'x', 'x', 'x', 'x', 'x'};
    SetLastError(0);
    // The whole text needs 1 + 2 + 2 + 1 = 6 bytes with its terminator. With room for 4 the call
    // answers 0, yet the part that fits has been written.
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, 0, u"a홈뜰", -1, out, 4, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    // "a" and the two bytes of the first syllable fit; the second syllable is not cut in half.
    EXPECT_EQ('a', out[0]);
    EXPECT_EQ('x', out[3]);

    WCHAR wide[2] = {u'x', u'x'};
    EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "\xF0\x9F\x98\x80", 4, wide, 1));
    EXPECT_EQ(u'x', wide[0]); // a surrogate pair is not split

    // A run of ASCII fills what room there is, character by character, in both directions.
    WCHAR units[4] = {u'x', u'x', u'x', u'x'};
    // The seven bytes would give six units. The room is 3, so the fourth element keeps its x and
    // shows that nothing is written past the given size.
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abcde\xC8\xA8", 7, units, 3));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    EXPECT_EQ(u"abcx", std::u16string(units, 4));
    char bytes[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, 0, u"홈abcdef", 7, bytes, 4, nullptr, nullptr));
    // The literal is split because a hex escape takes in every hex digit after it, so a and b
    // would become part of \xA8.
    EXPECT_EQ(std::string("\xC8\xA8"
                          "abx"),
              std::string(bytes, 5));
    EXPECT_EQ(8, WideCharToMultiByte(CP_ACP, 0, u"홈abcdef", 7, nullptr, 0, nullptr, nullptr));
}

TEST(CodePage, UnmappableCharactersUseTheDefaultCharacter)
{
    char out[8] = {};
    BOOL usedDefault = FALSE;
    // The emoji is a surrogate pair of two units but gives one question mark: a, ? and the
    // terminator make 3.
    EXPECT_EQ(3, WideCharToMultiByte(CP_ACP, 0, u"a😀", -1, out, 8, nullptr, &usedDefault));
    EXPECT_STREQ("a?", out);
    EXPECT_TRUE(usedDefault);
}

TEST(CodePage, InvalidUtf8IsReplacedOrRejected)
{
    // C3 opens a two-byte sequence and b cannot continue it, so the lead byte alone is replaced
    // and b is kept.
    EXPECT_EQ(u"a\uFFFDb", ToWide(CP_UTF8, "a\xC3"
                                           "b"));
    WCHAR out[8];
    EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, out, 8));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
}

// The one-pass conversion from UTF-8 to the ANSI page gives what the two steps through UTF-16
// give: for chosen texts (Hangul, other scripts, characters the page lacks, four-byte characters,
// malformed, overlong and surrogate sequences, sequences cut short at the end and before ASCII,
// long ASCII runs around them) and for many texts of random bytes drawn from those pieces.
TEST(CodePage, Utf8ToAnsiInOnePassIsTheConversionThroughUtf16)
{
    // UTF-8 text never gives more UTF-16 units than it has bytes, and a unit gives at most two
    // ANSI bytes, so neither buffer can be short. The extra element keeps them from being empty.
    const auto throughWide = [](const std::string& utf8) {
        std::u16string wide(utf8.size() + 1, u'\0');
        const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                              wide.data(), static_cast<int>(wide.size()));
        std::string ansi(wide.size() * 2 + 1, '\0');
        const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(),
                                              static_cast<int>(ansi.size()), nullptr, nullptr);
        ansi.resize(static_cast<std::size_t>(bytes));
        return ansi;
    };
    // The function is given no output size, so the caller must provide the room. The input's own
    // size is enough: a three-byte syllable, for example, shrinks to two bytes.
    const auto inOnePass = [](const std::string& utf8) {
        std::string ansi(utf8.size(), '\0');
        ansi.resize(static_cast<std::size_t>(
            platform::ConvertUtf8ToAnsi(utf8.data(), static_cast<int>(utf8.size()), ansi.data())));
        return ansi;
    };
    const std::string pieces[] = {
        "a",
        "<tag>",
        "0123456789abcdef",
        "\xED\x99\x88",
        "\xEB\x9C\xB0",
        "\xC3\xA9",
        "\xE4\xB8\xAD",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80",
        "\xFF",
        "\x80",
        "\xC0\xAF",
        "\xE0\x80\x80",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xED\x99",
        "\xF0\x9F",
        "\xC3",
        " ",
        "\xEF\xBF\xBD",
    };
    std::vector<std::string> texts(std::begin(pieces), std::end(pieces));
    // The fixed seed makes every run build the same texts, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int count = 1 + static_cast<int>((seed >> 8) % 12);
        for (int k = 0; k < count; ++k) {
            // Unsigned arithmetic wraps at 32 bits, as this generator needs. The choice below uses
            // the upper bits because the low ones repeat after a short period.
            seed = seed * 1103515245u + 12345u;
            // Joined pieces can form new sequences: ED 99 followed by 80 becomes one valid
            // three-byte character.
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(throughWide(text), inOnePass(text)) << text;
    }
    EXPECT_EQ(0, platform::ConvertUtf8ToAnsi("", 0, nullptr));
}

} // namespace
