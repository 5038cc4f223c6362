/*
 * Checks the conversions from UTF-8 to UTF-16 and from UTF-16 to the Korean code page, and the
 * appending of numbers to a CString. Both conversions share one contract: the result counts the
 * terminator, a null buffer asks for the needed length, and 0 means failure. Buffers are filled
 * with '#' beforehand, so a write beyond the allowed length shows up as a changed mark.
 */
#include "shell/TextConversion.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

TEST(Utf8ToWide, ConvertsWholeTextWithItsTerminator)
{
    struct Case
    {
        const char* utf8;
        std::u16string wide;
    };
    // Lengths count UTF-16 units: the two Hangul syllables take six bytes but two units, so 3 is
    // returned. The emoji is a surrogate pair, so the last text has 7 units and gives 8.
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xED\x99\x88\xEB\x9C\xB0", u"홈뜰"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", u"café 😀"},
    };
    for (const auto& item : cases) {
        WCHAR out[16];
        std::fill(std::begin(out), std::end(out), u'#');
        const int written = Utf8ToWide(out, item.utf8, 16);
        EXPECT_EQ(static_cast<int>(item.wide.size()) + 1, written) << item.utf8;
        EXPECT_EQ(item.wide, std::u16string(out)) << item.utf8;
        // The terminator is at written - 1, so this is the first unit that must be untouched.
        EXPECT_EQ(u'#', out[written]) << "wrote past the text of " << item.utf8;
    }
}

TEST(Utf8ToWide, NullBufferAsksForTheLength)
{
    EXPECT_EQ(3, Utf8ToWide(nullptr, "\xED\x99\x88\xEB\x9C\xB0", 0));
    EXPECT_EQ(1, Utf8ToWide(nullptr, "", 0));
}

TEST(Utf8ToWide, RealBufferOfLengthZeroWritesNothing)
{
    WCHAR out[2] = {u'#', u'#'};
    // Length 0 asks for the size only together with a null buffer; with a real one it is a
    // failure, and not even a terminator may be written.
    EXPECT_EQ(0, Utf8ToWide(out, "abc", 0));
    EXPECT_EQ(u'#', out[0]);
}

TEST(Utf8ToWide, ExactFitSucceeds)
{
    WCHAR out[3];
    EXPECT_EQ(3, Utf8ToWide(out, "\xED\x99\x88\xEB\x9C\xB0", 3));
    EXPECT_EQ(std::u16string(u"홈뜰"), std::u16string(out));
}

TEST(Utf8ToWide, ShortBufferFailsWithAnEmptyTextAndNoHalfCharacter)
{
    // Each text needs more than 3 units with its terminator: 7, 5 and 4. In the last two the limit
    // falls inside or right after a surrogate pair.
    const char* cases[] = {"abcdef", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"};
    for (const char* utf8 : cases) {
        // One unit more than the length passed, so the last one serves as a guard.
        WCHAR out[4] = {u'#', u'#', u'#', u'#'};
        EXPECT_EQ(0, Utf8ToWide(out, utf8, 3)) << utf8;
        EXPECT_EQ(0, out[0]) << utf8;
        EXPECT_EQ(u'#', out[3]) << "wrote past the buffer for " << utf8;
    }
}

TEST(Utf8ToWide, NullInputFails)
{
    WCHAR out[4] = {u'#', u'#', u'#', u'#'};
    EXPECT_EQ(0, Utf8ToWide(out, nullptr, 4));
    EXPECT_EQ(0, out[0]);
}

TEST(WideToAnsi, ConvertsToTheKoreanCodePage)
{
    struct Case
    {
        const WCHAR* wide;
        std::string ansi;
    };
    const Case cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"홈뜰", "\xC8\xA8\xB6\xE3"},
        {u"a😀b", "a?b"}, // the page has no such character
    };
    for (const auto& item : cases) {
        char out[16];
        std::memset(out, '#', sizeof(out));
        const int written = WideToAnsi(out, item.wide, 16);
        EXPECT_EQ(static_cast<int>(item.ansi.size()) + 1, written) << item.ansi;
        EXPECT_EQ(item.ansi, std::string(out)) << item.ansi;
        EXPECT_EQ('#', out[written]);
    }
}

TEST(WideToAnsi, LengthQueryAndShortBuffer)
{
    // Two bytes for each of the two syllables and one for the terminator.
    EXPECT_EQ(5, WideToAnsi(nullptr, u"홈뜰", 0));

    char out[5];
    std::memset(out, '#', sizeof(out));
    // "a" and one syllable fit in 3 bytes, but not the second syllable and the NUL.
    EXPECT_EQ(0, WideToAnsi(out, u"a홈뜰", 4));
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ('#', out[4]);

    std::memset(out, '#', sizeof(out));
    EXPECT_EQ(0, WideToAnsi(out, u"abc", 0));
    EXPECT_EQ('#', out[0]);
}

TEST(AppendInt, AppendsDecimalAndReturnsTheText)
{
    struct Case
    {
        int value;
        const WCHAR* expected;
    };
    // INT_MIN has no positive counterpart in int, so an implementation that negates the value
    // first would fail on it.
    const Case cases[] = {
        {0, u"n=0"}, {42, u"n=42"}, {-7, u"n=-7"}, {INT_MAX, u"n=2147483647"}, {INT_MIN, u"n=-2147483648"},
    };
    for (const auto& item : cases) {
        CString text(u"n=");
        CString& result = AppendInt(text, item.value);
        // The same object comes back, not a copy, so calls can be chained.
        EXPECT_EQ(&text, &result);
        EXPECT_EQ(CString(item.expected), text);
    }
}

} // namespace
