/*
 * Checks how a header map stores its pairs, prints them as header lines and keeps a request body
 * beside them. Each test starts from a fresh map, but the steps within a test build on each other.
 * Setting a body also writes Content-Length into the same map, so the body tests read the length
 * back through GetHeader.
 */
#include "service/http/HttpHeaderMap.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpHeaderMap, SetKeepsFirstPlaceAndLastValue)
{
    CHttpHeaderMap map;
    EXPECT_TRUE(map.SetHeader(u"Content-Type", u"a"));
    EXPECT_TRUE(map.SetHeader(u"accept", u"b"));
    // Names are matched by exact case: this replaces the first value in its old place, while
    // Accept below becomes a third entry beside accept.
    EXPECT_TRUE(map.SetHeader(u"Content-Type", u"TEXT/XML"));
    EXPECT_TRUE(map.SetHeader(u"Accept", u"c"));
    EXPECT_FALSE(map.SetHeader(nullptr, u"x"));
    EXPECT_FALSE(map.SetHeader(u"X", nullptr));
    EXPECT_EQ(CString(u"Content-Type: TEXT/XML\r\naccept: b\r\nAccept: c\r\n"), map.FormatHeaders());
    EXPECT_EQ(CString(u"b"), CString(map.GetHeader(u"accept")));
    EXPECT_EQ(nullptr, map.GetHeader(u"ACCEPT"));
    EXPECT_EQ(nullptr, map.GetHeader(nullptr));
}

TEST(HttpHeaderMap, CharsetSuffixOnlyForTheExactUpperCaseName)
{
    CHttpHeaderMap map;
    map.SetHeader(u"CONTENT-TYPE", u"TEXT/XML");
    EXPECT_EQ(CString(u"CONTENT-TYPE: TEXT/XML; charset=utf-8\r\n"), map.FormatHeaders());
    map.Reset();
    // The value is matched by case as well, so the same name with a lower-case value gets no
    // suffix.
    map.SetHeader(u"CONTENT-TYPE", u"text/xml");
    EXPECT_EQ(CString(u"CONTENT-TYPE: text/xml\r\n"), map.FormatHeaders());
}

TEST(HttpHeaderMap, BodyTextAndLength)
{
    CHttpHeaderMap map;
    EXPECT_EQ(0, map.SetBodyText(nullptr, true, true));
    EXPECT_EQ(nullptr, map.GetHeader(u"Content-Length"));

    // Right after a reset an empty text gives no body and a length of 0.
    EXPECT_EQ(0, map.SetBodyText(u"", true, true));
    EXPECT_EQ(CString(u"0"), CString(map.GetHeader(u"Content-Length")));
    EXPECT_EQ(0, map.GetBodyLength());

    // 3 bytes for the opening tag, 3 for the syllable in UTF-8 and 4 for the closing tag make 10.
    EXPECT_EQ(10, map.SetBodyText(u"<a>홈</a>", true, true));
    std::vector<BYTE> body;
    EXPECT_EQ(10, map.CopyBody(body));
    // CopyBody puts a zero byte after the body and leaves it out of its result: the vector holds
    // 11 bytes, and the last is cut off here.
    EXPECT_EQ(std::string("<a>\xED\x99\x88</a>"), std::string(body.begin(), body.end() - 1));
    EXPECT_EQ(0, body.back());
    EXPECT_EQ(CString(u"10"), CString(map.GetHeader(u"Content-Length")));

    // An empty text keeps the body held, and the length header follows it.
    EXPECT_EQ(0, map.SetBodyText(u"", true, true));
    EXPECT_EQ(10, map.GetBodyLength());
    EXPECT_EQ(CString(u"10"), CString(map.GetHeader(u"Content-Length")));

    // The ANSI page gives two bytes for a Hangul syllable.
    EXPECT_EQ(2, map.SetBodyText(u"홈", false, false));
    EXPECT_EQ(2, map.GetBodyLength());
}

TEST(HttpHeaderMap, BodyBytes)
{
    CHttpHeaderMap map;
    const BYTE bytes[] = {1, 0, 2};
    EXPECT_EQ(0, map.SetBodyBytes(nullptr, 3, true));
    EXPECT_EQ(0, map.SetBodyBytes(bytes, 0, true));
    // A refused body must not leave a Content-Length behind.
    EXPECT_EQ(0, map.GetHeaderCount());
    EXPECT_EQ(3, map.SetBodyBytes(bytes, 3, true));
    EXPECT_EQ(CString(u"3"), CString(map.GetHeader(u"Content-Length")));
    std::vector<BYTE> copy;
    EXPECT_EQ(3, map.CopyBody(copy));
    EXPECT_EQ((std::vector<BYTE>{1, 0, 2, 0}), copy);
    map.RemoveAll();
    EXPECT_EQ(0, map.CopyBody(copy));
    EXPECT_EQ(0, map.GetHeaderCount());
}

} // namespace
