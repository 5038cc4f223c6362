/*
 * Checks two encoders with different rules. FormEncode writes bytes into a caller's buffer, turns
 * a space into a plus sign and uses lowercase hex digits. UrlEncode returns a string, turns each
 * character into UTF-8 first, writes a space as %20 and uses uppercase digits; its second argument
 * decides whether reserved characters are encoded too. PercentEncodeByte and PercentEncodeChar are
 * checked on their own for single values and surrogate pairs.
 */
#include "service/http/UrlEncoding.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Sizes the buffer with FormEncodedSize, so each case also checks that this size has room for the
// text and its NUL.
std::string FormEncodeText(const std::string& text)
{
    std::string out(static_cast<std::size_t>(FormEncodedSize(static_cast<int>(text.size()))), '#');
    const auto* in = reinterpret_cast<const unsigned char*>(text.c_str());
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    EXPECT_EQ(buffer, FormEncode(buffer, static_cast<int>(out.size()), in)) << text;
    // Going through c_str cuts the result at the NUL and drops any filler left behind it.
    return std::string(out.c_str());
}

TEST(FormEncode, EncodesByteByByte)
{
    struct Case
    {
        std::string in;
        std::string expected;
    };
    // Letters, digits, the dot and the at sign stay as they are; even the hyphen, underscore and
    // tilde are encoded.
    const Case cases[] = {
        {"", ""},
        {"a b.c%", "a+b.c%25"},
        {"AZaz09@.", "AZaz09@."},
        {"  ", "++"},
        {"-_*~/?&=+", "%2d%5f%2a%7e%2f%3f%26%3d%2b"},
        {"\x01\x7F\x80\xFF", "%01%7f%80%ff"},
        {"\xC8\xA8 \xB6\xE3", "%c8%a8+%b6%e3"}, // Korean in the ANSI code page
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.expected, FormEncodeText(item.in)) << item.in;
    }
}

TEST(FormEncode, NeverWritesPastTheOutput)
{
    const auto* in = reinterpret_cast<const unsigned char*>("a%b"); // encodes to 5 bytes
    unsigned char out[8];

    std::memset(out, '#', sizeof(out));
    // "a%b" becomes a%25b, 5 bytes, and needs 6 with the NUL. On failure the output is an empty
    // string and the bytes after the first keep their filler.
    EXPECT_EQ(nullptr, FormEncode(out, 5, in)); // no room for the NUL
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ('#', out[1]);
    EXPECT_EQ('#', out[5]);

    std::memset(out, '#', sizeof(out));
    EXPECT_EQ(out, FormEncode(out, 6, in));
    EXPECT_STREQ("a%25b", reinterpret_cast<const char*>(out));
    EXPECT_EQ('#', out[6]);
}

TEST(FormEncode, NullPointersAndEmptyOutputFail)
{
    unsigned char out[4] = {'#', '#', '#', '#'};
    const auto* in = reinterpret_cast<const unsigned char*>("a");
    EXPECT_EQ(nullptr, FormEncode(nullptr, 4, in));
    EXPECT_EQ(nullptr, FormEncode(out, 4, nullptr));
    EXPECT_EQ(nullptr, FormEncode(out, 0, in));
    // With a size of 0 not even the NUL may be written, so the filler stays.
    EXPECT_EQ('#', out[0]);
}

TEST(UrlEncode, EncodesEachCharacter)
{
    struct Case
    {
        const WCHAR* in;
        const WCHAR* expected;
    };
    const Case cases[] = {
        {u"", u""},
        {u"a b", u"a%20b"},
        {u"가/나", u"%EA%B0%80/%EB%82%98"},
        {u"é", u"%C3%A9"},
        {u"50%", u"50%25"},
        {u"AZaz09", u"AZaz09"},
        {u"$&+,./:;=?@-_!*()'", u"$&+,./:;=?@-_!*()'"},
        {u" \"<>#{}|\\^~[]`", u"%20%22%3C%3E%23%7B%7D%7C%5C%5E%7E%5B%5D%60"},
        {u"\x01\t\n\x1F\x7F", u"%01%09%0A%1F%7F"},
        {u"\x80", u"%C2%80"},
        {u"홈뜰", u"%ED%99%88%EB%9C%B0"},
        {u"😀", u"%F0%9F%98%80"}, // a surrogate pair is one character
        {u"a😀b", u"a%F0%9F%98%80b"},
        {u"\xD83D"
         u"a",
         u"%EF%BF%BDa"}, // a lone surrogate is not a character
        {u"\xDE00", u"%EF%BF%BD"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.expected), UrlEncode(item.in, 0)) << ToUtf8(item.in);
    }
}

// With 1 as the second argument the same characters that pass through with 0 are encoded, the dot
// and hyphen included.
TEST(UrlEncode, EncodesReservedCharactersWhenAsked)
{
    EXPECT_EQ(CString(u"%24%26%2B%2C%2E%2F%3A%3B%3D%3F%40%2D%5F%21%2A%28%29%27"),
              UrlEncode(u"$&+,./:;=?@-_!*()'", 1));
    EXPECT_EQ(CString(u"a%2Fb%20%25"), UrlEncode(u"a/b %", 1));
}

TEST(PercentEncode, BytesAndCharacters)
{
    EXPECT_EQ(CString(u"%00"), PercentEncodeByte(0));
    EXPECT_EQ(CString(u"%0A"), PercentEncodeByte(10));
    EXPECT_EQ(CString(u"%FF"), PercentEncodeByte(255));
    // A letter is encoded here, although UrlEncode leaves letters alone: this function does not
    // ask whether encoding is needed.
    EXPECT_EQ(CString(u"%41"), PercentEncodeChar(u'A'));
    EXPECT_EQ(CString(u"%EA%B0%80"), PercentEncodeChar(u'가'));
    // Half a pair cannot stand alone, so it becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(CString(u"%EF%BF%BD"), PercentEncodeChar(static_cast<WCHAR>(0xD83D)));
    EXPECT_EQ(CString(u"%F0%9F%98%80"),
              PercentEncodeChar(static_cast<WCHAR>(0xD83D), static_cast<WCHAR>(0xDE00)));
    // The highest possible pair gives U+10FFFF, the last Unicode code point.
    EXPECT_EQ(CString(u"%F4%8F%BF%BF"),
              PercentEncodeChar(static_cast<WCHAR>(0xDBFF), static_cast<WCHAR>(0xDFFF)));
}

} // namespace
