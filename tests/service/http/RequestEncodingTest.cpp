#include "service/http/RequestEncoding.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RequestEncoding, PathValuesCannotChangeTheRequest)
{
    const struct
    {
        const char16_t* value;
        const char16_t* encoded;
    } cases[] = {
        {u"member01", u"member01"},
        {u"A-z.0_9~", u"A-z.0_9~"},
        {u"", u""},
        {u"a b", u"a%20b"},
        {u"x\r\nDELETE /y", u"x%0D%0ADELETE%20%2Fy"},
        {u"../../login.svc", u"..%2F..%2Flogin.svc"},
        {u"1?page=9#f", u"1%3Fpage%3D9%23f"},
        {u"a&b%", u"a%26b%25"},
        {u"홈", u"%ED%99%88"},
        {u"\U0001F600", u"%F0%9F%98%80"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.encoded), EncodePathValue(item.value)) << ToUtf8(item.value);
    }
    EXPECT_EQ(CString(), EncodePathValue(nullptr));
}

// A path of several segments stays one path below the address it follows: every segment encoded,
// the dot segments and empty ones left out.
TEST(RequestEncoding, PathSegmentsStayBelowTheirAddress)
{
    const struct
    {
        const char16_t* path;
        const char16_t* encoded;
    } cases[] = {
        {u"blog/aseoyeon", u"blog/aseoyeon"},
        {u"blog/&#0;x", u"blog/%26%230%3Bx"},
        {u"blog/a b?c#d", u"blog/a%20b%3Fc%23d"},
        {u"blog/\r\nx", u"blog/%0D%0Ax"},
        {u"../../login.svc/x", u"login.svc/x"},
        {u"/blog//./a/", u"blog/a"},
        {u"블로그/홈", u"%EB%B8%94%EB%A1%9C%EA%B7%B8/%ED%99%88"},
        {u"", u""},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.encoded), EncodePathSegments(item.path)) << ToUtf8(item.path);
    }
    EXPECT_EQ(CString(), EncodePathSegments(nullptr));
}

TEST(RequestEncoding, XmlText)
{
    EXPECT_EQ(CString(u"a&amp;b&lt;c&gt;d&quot;e&apos;f 홈"), EscapeXmlText(u"a&b<c>d\"e'f 홈"));
    EXPECT_EQ(CString(), EscapeXmlText(nullptr));
    EXPECT_EQ(CString(u"plain"), EscapeXmlText(u"plain"));
}

TEST(RequestEncoding, CDataSectionsCannotEndEarly)
{
    EXPECT_EQ(CString(u"<![CDATA[hello]]>"), WrapCData(u"hello"));
    EXPECT_EQ(CString(u"<![CDATA[]]>"), WrapCData(nullptr));
    EXPECT_EQ(CString(u"<![CDATA[a]]]]><![CDATA[>b]]>"), WrapCData(u"a]]>b"));
    const CString wrapped = WrapCData(u"]]>]]></content><is_secret>1");
    // Every "]]>" in the result closes a section that the next one reopens, except the last.
    EXPECT_EQ(CString(u"<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[></content><is_secret>1]]>"), wrapped);
}

// What the member typed may hold characters XML cannot carry; both encodings drop the same ones
// and keep tab, LF, CR and everything else.
TEST(RequestEncoding, CharactersXmlCannotHoldAreDropped)
{
    const struct
    {
        std::u16string value;
        const char16_t* text;
        const char16_t* section;
    } cases[] = {
        {u"a\x01"
         u"b",
         u"ab", u"<![CDATA[ab]]>"},
        {u"\x1F\x0B\x0C\x08x", u"x", u"<![CDATA[x]]>"},
        {u"tab\tlf\ncr\r", u"tab\tlf\ncr\r", u"<![CDATA[tab\tlf\ncr\r]]>"},
        {u"\x7F\x85\uE000\uFFFD", u"\x7F\x85\uE000\uFFFD", u"<![CDATA[\x7F\x85\uE000\uFFFD]]>"},
        {u"\uFFFE\uFFFFz", u"z", u"<![CDATA[z]]>"},
        {u"<\x02&", u"&lt;&amp;", u"<![CDATA[<&]]>"},
        // A dropped character never joins its neighbours into the end of a section.
        {u"]]\x01>", u"]]&gt;", u"<![CDATA[]]]]><![CDATA[>]]>"},
        {u"홈\x1B[31m", u"홈[31m", u"<![CDATA[홈[31m]]>"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.text), EscapeXmlText(item.value.c_str())) << ToUtf8(item.value);
        EXPECT_EQ(CString(item.section), WrapCData(item.value.c_str())) << ToUtf8(item.value);
    }
    // No character below U+0020 but tab, LF and CR comes through either encoding.
    std::u16string controls;
    for (char16_t c = 1; c < 0x20; ++c) {
        controls += c;
    }
    EXPECT_EQ(CString(u"\t\n\r"), EscapeXmlText(controls.c_str()));
    EXPECT_EQ(CString(u"<![CDATA[\t\n\r]]>"), WrapCData(controls.c_str()));
}

} // namespace
