/*
 * Checks the bytes a request puts on the wire: the request line, the headers and, for POST, the
 * body. The setters fill a request, then FormatHead gives the head alone and Serialize the head
 * with its body. Both return the byte count, and 0 when the request is refused. Most comparisons
 * go through Wire, which turns the serialized bytes into a string, so an expected text has to
 * match byte for byte.
 */
#include "service/http/HttpRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the serialized request as a string, or an empty one when Serialize refuses it. It also
// checks that one zero byte follows the counted bytes, and leaves that byte out of the string.
std::string Wire(const CHttpRequest& request)
{
    std::vector<BYTE> bytes;
    const int length = request.Serialize(bytes);
    if (length == 0) {
        return {};
    }
    EXPECT_EQ(static_cast<std::size_t>(length) + 1, bytes.size());
    EXPECT_EQ(0, bytes.back());
    return std::string(bytes.begin(), bytes.begin() + length);
}

TEST(HttpRequest, DefaultsAndSetters)
{
    CHttpRequest request;
    EXPECT_EQ(HTTP_GET, request.GetMethod());
    EXPECT_EQ(80, request.GetPort());
    EXPECT_TRUE(request.SetPort(8080));
    EXPECT_EQ(8080, request.GetPort());
    // A port of zero or below falls back to 80 and does not keep the 8080 set before.
    request.SetPort(0);
    EXPECT_EQ(80, request.GetPort());
    request.SetPort(-5);
    EXPECT_EQ(80, request.GetPort());

    const struct
    {
        int method;
        const char16_t* name;
    } names[] = {{0, u"GET"},   {1, u"HEAD"},    {2, u"POST"}, {3, u"PUT"}, {4, u"DELETE"},
                 {5, u"TRACE"}, {6, u"CONNECT"}, {9, u"GET"},  {-1, u"GET"}};
    // Numbers outside the known methods, here 9 and -1, are named GET.
    for (const auto& item : names) {
        request.SetMethod(item.method);
        EXPECT_EQ(CString(item.name), CString(request.GetMethodName())) << item.method;
    }

    EXPECT_FALSE(request.SetHost(nullptr));
    EXPECT_FALSE(request.SetHost(u""));
    EXPECT_TRUE(request.SetHost(u"svc.example.test"));
    EXPECT_FALSE(request.SetPath(nullptr));
    EXPECT_TRUE(request.SetPath(u"a/b?c=1"));
    EXPECT_EQ(CString(u"a/b?c=1"), request.GetPathAndQuery());

    request.Reset();
    EXPECT_TRUE(request.GetHost().IsEmpty());
    EXPECT_TRUE(request.GetPath().IsEmpty());
    EXPECT_EQ(HTTP_GET, request.GetMethod());
    EXPECT_EQ(0, request.GetHeaders().GetHeaderCount());
}

TEST(HttpRequest, GuestbookListHeadIsByteExact)
{
    CHttpRequest request;
    request.SetHost(u"svc.example.test");
    // The path is given without its leading slash; the head adds it, so this one goes out as
    // /hmyd.svc/owner and so on.
    request.SetPath(u"hmyd.svc/owner/visitbook/year/2009?page=2");
    request.SetMethod(HTTP_GET);
    request.SetCharset(u"UTF-8");
    // No charset suffix is expected on this value, because the header's name goes out in mixed
    // case and the header map adds the suffix for the upper-case name only.
    request.SetContentType(u"TEXT/XML");
    request.SetAuthHeader(u"KEY");
    request.SetUserAgent(u"windowsmobile||homyard||480x800");
    // The port does not show in the head: the Host line below has the bare host name.
    request.SetPort(8080);
    EXPECT_EQ("GET /hmyd.svc/owner/visitbook/year/2009?page=2 HTTP/1.1\r\n"
              "Host: svc.example.test\r\n"
              "CHARSET: UTF-8\r\n"
              "Content-Type: TEXT/XML\r\n"
              "AUTH-ORIVO: KEY\r\n"
              "User-Agent: windowsmobile||homyard||480x800\r\n"
              "\r\n",
              Wire(request));
}

TEST(HttpRequest, BodyGoesOutForPostOnly)
{
    CHttpRequest request;
    request.SetHost(u"h");
    request.SetPath(u"p");
    request.SetContentType(u"TEXT/XML");
    // The body is set before the method, and its Content-Length of 10 is stored at once, whatever
    // the method is.
    EXPECT_EQ(10, request.SetBodyText(u"<a>홈</a>"));
    request.SetMethod(HTTP_POST);
    EXPECT_EQ("POST /p HTTP/1.1\r\nHost: h\r\nContent-Type: TEXT/XML\r\nContent-Length: 10\r\n\r\n"
              "<a>\xED\x99\x88</a>",
              Wire(request));
    std::vector<BYTE> body;
    EXPECT_EQ(10, request.GetPostBody(body));

    request.SetMethod(HTTP_DELETE);
    // DELETE still sends the Content-Length stored with the body, but no body bytes follow the
    // empty line, and GetPostBody gives 0 too.
    EXPECT_EQ("DELETE /p HTTP/1.1\r\nHost: h\r\nContent-Type: TEXT/XML\r\nContent-Length: 10\r\n\r\n",
              Wire(request));
    EXPECT_EQ(0, request.GetPostBody(body));
}

TEST(HttpRequest, HeadIsInTheAnsiPage)
{
    CHttpRequest request;
    request.SetHost(u"h");
    request.SetPath(u"p");
    request.SetAuthHeader(u"홈");
    std::vector<BYTE> head;
    const int length = request.FormatHead(head);
    // The syllable takes the two bytes C8 A8 here, where the UTF-8 body above needs three.
    EXPECT_EQ("GET /p HTTP/1.1\r\nHost: h\r\nAUTH-ORIVO: \xC8\xA8\r\n\r\n",
              std::string(head.begin(), head.begin() + length));
}

TEST(HttpRequest, NothingThatWouldChangeTheHeadIsSent)
{
    // Each row spoils one part and leaves the others valid. A blank or line break in the host or
    // path would split the request line or start a new one; a line break in a value, or a colon in
    // a name, would make a different header.
    const struct
    {
        const char16_t* host;
        const char16_t* path;
        const char16_t* name;
        const char16_t* value;
    } cases[] = {
        {u"h", u"a\r\nDELETE /x HTTP/1.1", u"X", u"v"},
        {u"h", u"a b", u"X", u"v"},
        {u"h", u"a\tb", u"X", u"v"},
        {u"h\r\nX: y", u"p", u"X", u"v"},
        {u"h x", u"p", u"X", u"v"},
        {u"h", u"p", u"X", u"v\r\nEvil: 1"},
        {u"h", u"p", u"X", u"v\nEvil: 1"},
        {u"h", u"p", u"X: y", u"v"},
        {u"h", u"p", u"X\r\n", u"v"},
    };
    // The setters' results are not looked at: what counts is that both ways of building the bytes
    // give 0.
    for (const auto& item : cases) {
        CHttpRequest request;
        request.SetHost(item.host);
        request.SetPath(item.path);
        request.GetHeaders().SetHeader(item.name, item.value);
        std::vector<BYTE> bytes;
        EXPECT_EQ(0, request.FormatHead(bytes)) << ToUtf8(item.path);
        EXPECT_EQ(0, request.Serialize(bytes)) << ToUtf8(item.path);
    }
    CHttpRequest plain;
    plain.SetHost(u"h");
    // Percent-encoded line breaks are plain characters to the head, so they pass unchanged.
    plain.SetPath(u"p%0D%0A");
    EXPECT_EQ("GET /p%0D%0A HTTP/1.1\r\nHost: h\r\n\r\n", Wire(plain));
}

} // namespace
