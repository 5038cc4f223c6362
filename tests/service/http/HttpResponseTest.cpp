#include "service/http/HttpResponse.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string AnswerOf(const CHttpResponse& response)
{
    return std::string(reinterpret_cast<const char*>(response.GetAnswerData()),
                       static_cast<std::size_t>(response.GetAnswerLength()));
}

struct ParseCase
{
    std::string raw;
    int result;
    int status;
    std::vector<std::pair<std::u16string, std::u16string>> headers;
    std::string body;
};

TEST(HttpResponse, ParsesATableOfAnswers)
{
    const ParseCase cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", 1, 200, {}, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody", 1, 200, {{u"CONTENT-LENGTH", u"4"}}, "body"},
        // A short body is kept.
        {"HTTP/1.1 200 OK\r\n\r\nab", 1, 200, {}, "ab"},
        // Header names upper-cased and trimmed, values trimmed, the last one wins.
        {"HTTP/1.1 401 Unauthorized\r\nunauthorized-reason :  INVALID_ID_PW "
         "\r\nUnauthorized-Reason:BOMIL\r\n\r\n",
         1,
         401,
         {{u"UNAUTHORIZED-REASON", u"BOMIL"}},
         ""},
        // A line without a colon is skipped; a value keeps later colons.
        {"HTTP/1.0 204 No Content\r\nno colon here\r\nX-Time: 10:15:00\r\n\r\n",
         1,
         204,
         {{u"X-TIME", u"10:15:00"}},
         ""},
        {"HTTP/1.1    302 Found\r\n\r\n", 1, 302, {}, ""},
        // A status that is not three digits alone makes the answer malformed.
        {"HTTP/1.1 abc\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 99999999999999999999 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 2147483648 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 -200 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 +200 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 2000 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 20 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 200OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 0200 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTTP/1.1 200\r\n\r\n", 1, 200, {}, ""},
        {"HTTP/1.1 200\tOK\r\n\r\n", 1, 200, {}, ""},
        {"HTTP/1.1\r\n\r\n", 0, 0, {}, ""},
        {"FTP/1.1 200 OK\r\n\r\n", 0, 0, {}, ""},
        {"http/1.1 200 OK\r\n\r\n", 0, 0, {}, ""},
        {"HTT", 0, 0, {}, ""},
        {"", 0, 0, {}, ""},
        // An answer that begins with the empty line has an empty head.
        {"\r\n\r\nbody", 1, 0, {}, "body"},
        // No end of head: the whole text is the head, there is no body.
        {"HTTP/1.1 200 OK\r\nA: b", 1, 200, {{u"A", u"b"}}, ""},
        // Zero bytes: the text ends at the first, the body keeps them.
        {std::string("HTTP/1.1 200 OK\r\n\r\n\xFF\xD8\xFF\xE0\0\x01", 25),
         1,
         200,
         {},
         std::string("\xFF\xD8\xFF\xE0\0\x01", 6)},
        // Zero bytes among the first body bytes are kept too (a BMP's size field).
        {std::string("HTTP/1.1 200 OK\r\n\r\n\xFF\xD8\xFF\0\0\x01", 25),
         1,
         200,
         {},
         std::string("\xFF\xD8\xFF\0\0\x01", 6)},
        {std::string("HTTP/1.1 200 OK\r\n\r\nBM\0cdef", 26), 1, 200, {}, std::string("BM\0cdef", 7)},
        // The text ends at the zero byte: no end of head, the head is what comes before it.
        {std::string("HTTP/1.1 200\0 OK\r\n\r\nbody", 24), 1, 200, {}, ""},
        // Blanks are space, tab, CR and LF, as the XML parser reads them: vertical tab and form
        // feed stay in a value, and the status line skips the same blanks.
        {"HTTP/1.1 200 OK\r\nX-Tab:\tv\t\r\nX-Vt: \vw\f\r\n\r\n",
         1,
         200,
         {{u"X-TAB", u"v"}, {u"X-VT", u"\vw\f"}},
         ""},
        {"HTTP/1.1 \t 201 Created\r\n\r\n", 1, 201, {}, ""},
        // A vertical tab is no blank: no status follows the space.
        {"HTTP/1.1 \v202 Accepted\r\n\r\n", 0, 0, {}, ""},
        // Korean text in the ANSI page.
        {"HTTP/1.1 200 OK\r\nX-Name: \xC8\xA8\xB6\xE3\r\n\r\n", 1, 200, {{u"X-NAME", u"홈뜰"}}, ""},
    };
    for (const auto& item : cases) {
        CHttpResponse response;
        EXPECT_EQ(item.result, response.Parse(reinterpret_cast<const BYTE*>(item.raw.data()),
                                              static_cast<int>(item.raw.size())))
            << item.raw;
        EXPECT_EQ(item.status, response.GetStatusCode()) << item.raw;
        ASSERT_EQ(static_cast<int>(item.headers.size()), response.GetHeaders().GetHeaderCount()) << item.raw;
        for (const auto& [name, value] : item.headers) {
            ASSERT_NE(nullptr, response.GetHeader(name.c_str())) << item.raw;
            EXPECT_EQ(CString(value), CString(response.GetHeader(name.c_str())));
        }
        std::vector<BYTE> body;
        const int length = response.GetBody(body);
        EXPECT_EQ(item.body, std::string(body.begin(), body.begin() + length)) << item.raw;
        ASSERT_EQ(static_cast<int>(item.body.size()), response.GetBodyLength()) << item.raw;
        EXPECT_EQ(item.body.empty(), response.GetBodyData() == nullptr) << item.raw;
        // The answer is held whole, and the body is its tail.
        const std::string answer = AnswerOf(response);
        EXPECT_EQ(item.raw, answer) << item.raw;
        if (!item.body.empty()) {
            EXPECT_EQ(response.GetAnswerData() + answer.size() - item.body.size(), response.GetBodyData());
        }
    }
}

// Each answer shows its own body only, whatever the one parsed before it had; a reset empties
// the response and a moved response takes the answer along.
TEST(HttpResponse, EachAnswerShowsItsOwnBody)
{
    const std::string withBody = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody";
    const std::string emptyBody = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    const std::string headOnly = "HTTP/1.1 204 No Content";
    for (const std::string& next : {emptyBody, headOnly}) {
        CHttpResponse response;
        ASSERT_EQ(1, response.Parse(reinterpret_cast<const BYTE*>(withBody.data()),
                                    static_cast<int>(withBody.size())));
        ASSERT_EQ(1,
                  response.Parse(reinterpret_cast<const BYTE*>(next.data()), static_cast<int>(next.size())));
        EXPECT_EQ(0, response.GetBodyLength()) << next;
        EXPECT_EQ(nullptr, response.GetBodyData()) << next;
        std::vector<BYTE> untouched{7};
        EXPECT_EQ(0, response.GetBody(untouched)) << next;
        EXPECT_EQ(std::vector<BYTE>{7}, untouched) << next;
        EXPECT_EQ(next, AnswerOf(response));
    }

    CHttpResponse response;
    ASSERT_EQ(
        1, response.Parse(reinterpret_cast<const BYTE*>(withBody.data()), static_cast<int>(withBody.size())));
    CHttpResponse moved(std::move(response));
    EXPECT_EQ(200, moved.GetStatusCode());
    EXPECT_EQ("body", std::string(reinterpret_cast<const char*>(moved.GetBodyData()), 4));
    EXPECT_EQ(withBody, AnswerOf(moved));
    EXPECT_EQ(0, response.GetBodyLength());
    EXPECT_EQ(0, response.GetAnswerLength());
    moved.Reset();
    EXPECT_EQ(0, moved.GetStatusCode());
    EXPECT_EQ(0, moved.GetBodyLength());
    EXPECT_EQ(0, moved.GetAnswerLength());
    EXPECT_EQ(0, moved.GetHeaders().GetHeaderCount());
}

// The client's receive buffer changes places with the response's: the response shows the
// answer in place, and the buffer given back is empty.
TEST(HttpResponse, TakesAnAnswerWithoutACopy)
{
    const std::string raw = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcEXTRA";
    CByteBuffer received;
    ASSERT_TRUE(received.Append(reinterpret_cast<const BYTE*>(raw.data()), static_cast<int>(raw.size()),
                                BUFFER_UNLOCKED));
    const BYTE* block = received.GetData();
    CHttpResponse response;
    EXPECT_EQ(0, response.TakeAnswer(received, static_cast<int>(raw.size()) + 1));
    EXPECT_EQ(block, received.GetData());
    ASSERT_EQ(1, response.TakeAnswer(received, static_cast<int>(raw.size()) - 5));
    EXPECT_EQ(0, received.GetLength());
    EXPECT_NE(block, received.GetData());
    EXPECT_EQ(block, response.GetAnswerData());
    EXPECT_EQ(raw.substr(0, raw.size() - 5), AnswerOf(response));
    EXPECT_EQ(block + raw.size() - 8, response.GetBodyData());
    EXPECT_EQ(3, response.GetBodyLength());
    EXPECT_EQ(CString(u"3"), CString(response.GetHeader(u"CONTENT-LENGTH")));
}

TEST(HttpResponse, NamedHeadersAndReset)
{
    const std::string raw =
        "HTTP/1.1 200 OK\r\nAuth-Orivo: A1\r\ncmn-orivo: 77\r\nAUTH-PILO: P\r\nCMN-PILO: Q\r\n\r\n";
    CHttpResponse response;
    ASSERT_EQ(1, response.Parse(reinterpret_cast<const BYTE*>(raw.data()), static_cast<int>(raw.size())));
    EXPECT_EQ(CString(u"A1"), CString(response.GetAuthToken()));
    EXPECT_EQ(CString(u"77"), CString(response.GetCmnToken()));
    EXPECT_EQ(CString(u"P"), CString(response.GetPortalAuthToken()));
    EXPECT_EQ(CString(u"Q"), CString(response.GetPortalCmnToken()));
    EXPECT_EQ(nullptr, response.GetUnauthorizedReason());
    response.Reset();
    EXPECT_EQ(0, response.GetStatusCode());
    EXPECT_EQ(nullptr, response.GetAuthToken());
}

TEST(HttpResponse, AHugeStatusIsMalformedAndReadAsNone)
{
    const std::string raw = "HTTP/1.1 99999999999999999999 X\r\n\r\n";
    CHttpResponse response;
    EXPECT_EQ(0, response.Parse(reinterpret_cast<const BYTE*>(raw.data()), static_cast<int>(raw.size())));
    EXPECT_EQ(0, response.GetStatusCode());
}

} // namespace
