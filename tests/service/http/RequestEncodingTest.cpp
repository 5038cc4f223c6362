#include "service/http/RequestEncoding.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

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

} // namespace
