/*
 * Checks the string class against literal expectations: printf-style formatting, slicing,
 * searching, replacing, tokenizing, raw buffer access, comparison and conversion from narrow text.
 * The formatting cases run through a variadic helper that hands its arguments to FormatV, and a
 * table pairs each result with the text it should equal. The other tests build their own strings
 * and share no state, so they can run in any order.
 */
#include "platform/CString.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char16_t* expected;
    CString actual;
};

// Goes through FormatV with a va_list, so a format and its arguments must agree exactly as for
// printf; the compiler does not check them here.
CString Formatted(const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

TEST(CStringFormat, FollowsThePlatformRules)
{
    const char narrow[] = "abc";
    long long big = 1234567890123LL;
    // The results are computed while the table is built, before the loop compares any of them. In
    // the first row -7 read as unsigned is 4294967296 - 7 = 4294967289. In the third, "%%" gives
    // the percent sign and "%0.2X" turns 15 into 0F.
    const FormatCase cases[] = {
        {u"7|-7|4294967289", Formatted(u"%d|%i|%u", 7, -7, -7)},
        {u"0000002A|2a|052", Formatted(u"%08X|%x|%03o", 42, 42, 42)},
        {u"%0F", Formatted(u"%%%0.2X", 15)},
        {u"가나|abc|abc", Formatted(u"%s|%S|%hs", u"가나", narrow, narrow)},
        {u"[  ab][ab  ][a]", Formatted(u"[%4s][%-4s][%.1s]", u"ab", u"ab", u"ab")},
        {u"(null)", Formatted(u"%s", static_cast<const WCHAR*>(nullptr))},
        {u"1234567890123|1234567890123", Formatted(u"%I64d|%lld", big, big)},
        {u"-1|65535", Formatted(u"%ld|%hu", -1, 65535)},
        {u"x|y", Formatted(u"%c|%C", u'x', 'y')},
        {u"3.50|1e+02", Formatted(u"%.2f|%.0e", 3.5, 100.0)},
        {u"[  5][5  ]", Formatted(u"[%*d][%-*d]", 3, 5, 3, 5)},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.expected), item.actual);
    }
}

TEST(CString, MidLeftRightClampOutOfRangeArguments)
{
    CString text(u"홈뜰abc");
    EXPECT_EQ(CString(u"abc"), text.Mid(2));
    EXPECT_EQ(CString(u"뜰a"), text.Mid(1, 2));
    // A start past the end gives an empty string, and a count that is too long stops at the end.
    EXPECT_EQ(CString(), text.Mid(10));
    EXPECT_EQ(CString(u"bc"), text.Mid(3, 100));
    EXPECT_EQ(text, text.Left(100));
    EXPECT_EQ(CString(u"c"), text.Right(1));
    EXPECT_EQ(CString(), text.Left(-1));
}

TEST(CString, FindReplaceAndTrim)
{
    CString text(u"  a|b||c \r\n");
    EXPECT_EQ(3, text.Find(u'|'));
    EXPECT_EQ(5, text.Find(u"||"));
    EXPECT_EQ(6, text.ReverseFind(u'|'));
    EXPECT_EQ(-1, text.Find(u'|', 100));
    text.Trim();
    EXPECT_EQ(CString(u"a|b||c"), text);
    // Replace returns the number of replacements: three bars were replaced, so 3 - 1 is 2.
    EXPECT_EQ(2, text.Replace(u"|", u"--") - 1);
    EXPECT_EQ(CString(u"a--b----c"), text);
    EXPECT_EQ(3, CString(u"abcabc").Replace(u'b', u'x') + 1);
}

TEST(CString, TokenizeSkipsEmptyFields)
{
    CString text(u"a;;b;c");
    int start = 0;
    EXPECT_EQ(CString(u"a"), text.Tokenize(u";", start));
    EXPECT_EQ(CString(u"b"), text.Tokenize(u";", start));
    EXPECT_EQ(CString(u"c"), text.Tokenize(u";", start));
    // When no field is left the result is empty and start becomes -1, which is what tells the end
    // apart from a field.
    EXPECT_EQ(CString(), text.Tokenize(u";", start));
    EXPECT_EQ(-1, start);
}

TEST(CString, BufferAccessEndsAtTheFirstZero)
{
    CString text;
    WCHAR* buffer = text.GetBuffer(10);
    buffer[0] = u'h';
    buffer[1] = u'i';
    buffer[2] = 0;
    // Without a length, ReleaseBuffer takes the length from the first zero, so the terminator must
    // be written before this call.
    text.ReleaseBuffer();
    EXPECT_EQ(2, text.GetLength());
    EXPECT_EQ(CString(u"hi"), text);
}

TEST(CString, ComparesAndConvertsFromTheAnsiPage)
{
    EXPECT_EQ(CString(u"한글"), CString("\xC7\xD1\xB1\xDB"));
    EXPECT_TRUE(CString(u"abc") == u"abc");
    EXPECT_TRUE(CString(u"abc") < CString(u"abd"));
    EXPECT_EQ(0, CString(u"ABC").CompareNoCase(u"abc"));
    EXPECT_NE(0, CString(u"ABC").Compare(u"abc"));
}

} // namespace
