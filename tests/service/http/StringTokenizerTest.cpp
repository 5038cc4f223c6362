/*
 * Checks how CStringTokenizer cuts a text into tokens at a delimiter of one or more bytes. Each
 * NextToken call moves a position forward and stores one token, which GetToken then returns. Text,
 * delimiter, position and current token are shared state, so the tests also check which setters
 * rewind or clear them. Wide input is converted to the ANSI page before it is split.
 */
#include "service/http/StringTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads from the current position to the end and copies each token before the next call replaces
// it.
std::vector<std::string> AllTokens(CStringTokenizer& tokenizer)
{
    std::vector<std::string> tokens;
    while (tokenizer.NextToken()) {
        tokens.emplace_back(tokenizer.GetToken());
    }
    return tokens;
}

struct SplitCase
{
    const char* text;
    const char* delimiter;
    std::vector<std::string> tokens;
};

// The rest of the text is returned only if it is at least as long as the delimiter: with a
// four-byte delimiter "abc" gives no token, while "abcd" gives itself.
TEST(StringTokenizer, SplitsWithTheScanEdges)
{
    const SplitCase cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        // Two delimiters in a row give an empty token between them.
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        // A one-byte delimiter in the very last byte stays in the last token.
        {"a,b,", ",", {"a", "b,"}},
        // A last piece shorter than a two-byte delimiter is not returned.
        {"ab\r\nc", "\r\n", {"ab"}},
        {"ab\r\ncd", "\r\n", {"ab", "cd"}},
        // A text ending with the delimiter gives no empty token after it.
        {"ab\r\n", "\r\n", {"ab"}},
        {"ab\r\n\r\n", "\r\n", {"ab", ""}},
        {"x", ",", {"x"}},
        {"xy", ",", {"xy"}},
        {"", ",", {}},
        {"HTTP/1.1 200 OK\r\n\r\nbody", "\r\n\r\n", {"HTTP/1.1 200 OK", "body"}},
        {"abc", "\r\n\r\n", {}},
        {"abcd", "\r\n\r\n", {"abcd"}},
        {"a|b;c|d", "|", {"a", "b;c", "d"}},
    };
    for (const auto& item : cases) {
        CStringTokenizer tokenizer(item.text, item.delimiter);
        EXPECT_EQ(item.tokens, AllTokens(tokenizer)) << "text: " << item.text;
    }
}

TEST(StringTokenizer, WideConstructorsConvertToTheAnsiPage)
{
    CStringTokenizer byChar(u"홈뜰;이음", u';');
    ASSERT_TRUE(byChar.NextToken());
    // The split runs on converted bytes: two Korean characters become four bytes, and the token
    // ends before the semicolon.
    EXPECT_STREQ("\xC8\xA8\xB6\xE3", byChar.GetToken());
    ASSERT_TRUE(byChar.NextToken());
    EXPECT_STREQ("\xC0\xCC\xC0\xBD", byChar.GetToken());
    EXPECT_FALSE(byChar.NextToken());

    CStringTokenizer byText(u"a::b::c", u"::");
    // The last piece is shorter than the delimiter.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), AllTokens(byText));
}

TEST(StringTokenizer, DelimiterRules)
{
    CStringTokenizer tokenizer("a-b", "-");
    EXPECT_EQ(1, tokenizer.GetDelimiterLength());
    // A null delimiter is refused, but the old one is dropped as well, as the next check shows.
    EXPECT_FALSE(tokenizer.SetDelimiter(nullptr, -1));
    EXPECT_EQ(nullptr, tokenizer.GetDelimiter());
    // Without a delimiter nothing is split off, and nothing loops.
    EXPECT_FALSE(tokenizer.NextToken());
    EXPECT_FALSE(tokenizer.SetDelimiter("--", 0));
    EXPECT_TRUE(tokenizer.SetDelimiter("-", 1));
    // The failed NextToken above did not move the position, so the first token is still "a".
    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("a", tokenizer.GetToken());
    // A one-byte delimiter in the last byte stays in the token.
    EXPECT_TRUE(tokenizer.SetDelimiter("b", 1));
    ASSERT_TRUE(tokenizer.NextToken());
    // The token starts at "a" again although "a" was already read, so setting a delimiter rewinds
    // to the start of the text.
    EXPECT_STREQ("a-b", tokenizer.GetToken());
    EXPECT_TRUE(tokenizer.FreeDelimiter());
    EXPECT_FALSE(tokenizer.FreeDelimiter());
    EXPECT_TRUE(tokenizer.SetDelimiterChar('-'));
    EXPECT_STREQ("-", tokenizer.GetDelimiter());
}

TEST(StringTokenizer, PositionTokenAndReread)
{
    CStringTokenizer tokenizer("one,two,three", ",");
    EXPECT_EQ(nullptr, tokenizer.GetToken());
    EXPECT_FALSE(tokenizer.HasToken());
    EXPECT_TRUE(tokenizer.HasMore());
    ASSERT_TRUE(tokenizer.NextToken());
    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("two", tokenizer.GetToken());
    // "one," takes bytes 0 to 3 and "two," bytes 4 to 7, so the next read starts at 8.
    EXPECT_EQ(8, tokenizer.GetPosition());
    EXPECT_TRUE(tokenizer.HasToken());
    // Rereading gives the same token and leaves the position where it was.
    ASSERT_TRUE(tokenizer.RereadToken());
    EXPECT_STREQ("two", tokenizer.GetToken());
    EXPECT_EQ(8, tokenizer.GetPosition());

    // The text has 13 bytes, so 12 is its last byte and 13, the length itself, is already outside.
    EXPECT_TRUE(tokenizer.IsValidPosition(12));
    EXPECT_FALSE(tokenizer.IsValidPosition(13));
    EXPECT_FALSE(tokenizer.SetPosition(13));
    EXPECT_TRUE(tokenizer.SetPosition(4));
    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("two", tokenizer.GetToken());

    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("three", tokenizer.GetToken());
    EXPECT_FALSE(tokenizer.HasMore());
    EXPECT_FALSE(tokenizer.NextToken());

    // Freeing the token also rewinds the position to 0; a second call has nothing to free and
    // returns false.
    EXPECT_TRUE(tokenizer.FreeToken());
    EXPECT_EQ(0, tokenizer.GetPosition());
    EXPECT_FALSE(tokenizer.FreeToken());
    tokenizer.Clear();
    EXPECT_EQ(nullptr, tokenizer.GetText());
    EXPECT_FALSE(tokenizer.NextToken());
}

TEST(StringTokenizer, SetTextRewinds)
{
    CStringTokenizer tokenizer("a,b", ",");
    ASSERT_TRUE(tokenizer.NextToken());
    tokenizer.SetText("x,y");
    EXPECT_EQ(0, tokenizer.GetPosition());
    // After "a" the old position was 2; without the rewind this read would start at "y".
    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("x", tokenizer.GetToken());
    tokenizer.SetWideText(u"p,q");
    EXPECT_STREQ("p,q", tokenizer.GetText());
    ASSERT_TRUE(tokenizer.NextToken());
    EXPECT_STREQ("p", tokenizer.GetToken());
}

} // namespace
