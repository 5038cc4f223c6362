/*
 * Runs the HTTP client against a scripted server on the loopback address and checks what it sends,
 * how it frames answers and when its waits end. A test gives the server a list of steps, runs one
 * exchange through the fixture, then compares the result, the status and the body held by the
 * response. Host names reach the server through a route table that the fixture fills before each
 * test and clears after it, so the server's script has to be set before the exchange begins. The
 * later tests run the exchange on a worker thread and end it by a cancel or by moving a manual
 * clock.
 */
#include "service/http/HttpClient.h"
#include "platform/HostRoutes.h"
#include "platform/NetCancel.h"
#include "platform/Winsock.h"
#include "service/http/ServiceHosts.h"
#include "support/ManualClock.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/Trickle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Serves both as the service host in the settings and as the default host of MakeRequest, so a
// default request is one that may carry the key. SetUp spells the same name again in narrow
// characters for its route; the two spellings must stay equal, or default requests find no route
// to the server.
constexpr char16_t kServiceHost[] = u"svc.example.test";

// One row of a table: what the server does and what the client must report. A row that fails
// expects status 0 and an empty body, because a failed exchange must leave nothing of the partial
// answer in the response. The time-out stands last with a default value, so rows can leave it out.
struct ScriptCase
{
    const char* name;
    std::vector<ServerStep> script;
    bool done;
    int status;
    std::string body;
    // Only a row whose server falls silent before the answer is whole waits for it.
    int milliseconds = kPatienceMilliseconds;
};

class HttpClientFixture : public ::testing::Test
{
protected:
    // The server is a fixture member and thus already built here, so its port can go into the
    // routes. A failed ASSERT in SetUp keeps the test body from running, while TearDown still
    // runs.
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        // Routes are set through free functions and outlive a single fixture, so the table is
        // emptied before this test adds its own.
        platform::ClearHostRoutes();
        const std::string target = "127.0.0.1:" + std::to_string(m_server.GetPort());
        ASSERT_TRUE(platform::SetHostRoute("svc.example.test", target));
        // Leads to the same server but is absent from the host settings below. A request to it can
        // therefore be inspected like the others while counting as one to a foreign host.
        ASSERT_TRUE(platform::SetHostRoute("elsewhere.example.test", target));
        ServiceHostSettings hosts;
        hosts.serviceHost = kServiceHost;
        hosts.photoUploadHost = u"photo.example.test";
        hosts.blogUploadHost = u"blog-upload.example.test";
        // Carries a port, unlike the other hosts. The authentication test relies on this: the bare
        // name must still be recognised as a service host.
        hosts.pictureHost = u"pictures.example.test:8080";
        hosts.pictureAddress = u"10.20.30.40";
        SetServiceHostSettings(hosts);
    }

    void TearDown() override
    {
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        WSACleanup();
    }

    // Sets the authentication key whatever the host is, so leaving it out for a foreign host is up
    // to the client and can be tested. The path has no leading slash; the request line expected in
    // the first test shows that one is added on sending.
    static CHttpRequest MakeRequest(const char16_t* host = kServiceHost)
    {
        CHttpRequest request;
        request.SetHost(host);
        request.SetPath(u"vidiziv.azi/mainid");
        request.SetContentType(u"TEXT/XML");
        request.SetAuthHeader(u"SECRET-KEY");
        request.SetUserAgent(u"windowsmobile||homyard||480x800");
        return request;
    }

    // Runs one exchange; returns Execute's result.
    bool Exchange(CHttpResponse& response, int milliseconds = kPatienceMilliseconds,
                  const CHttpRequest& request = MakeRequest())
    {
        // Without m_reuseClient each exchange starts with fresh buffers. The client is a member
        // and not a local, so a test can still ask it for GetReceivedLength or WasBodyRefused
        // after the exchange. A setting such as the body limit survives into the next exchange
        // only when the client is reused.
        if (!m_reuseClient || !m_client) {
            m_client = std::make_unique<CHttpClient>();
        }
        if (!m_client->OpenSocket()) {
            return false;
        }
        // The result is held until the socket is closed, so a failed exchange closes it too. A
        // reused client needs that: OpenSocket returns false while its socket is still open.
        const bool done = m_client->Execute(request, response, milliseconds);
        m_client->CloseSocket();
        return done;
    }

    static std::string Body(const CHttpResponse& response)
    {
        std::vector<BYTE> body;
        // The returned length, not the size of the vector, says how many bytes belong to the body.
        // It must be zero or more and no greater than the vector's size, since it is used as an
        // iterator offset; failed exchanges are expected to give 0 and so an empty string.
        const int length = response.GetBody(body);
        return std::string(body.begin(), body.begin() + length);
    }

    // Runs each script and checks the outcome, the status and the body.
    void ExpectOutcomes(const std::vector<ScriptCase>& cases)
    {
        for (const auto& item : cases) {
            m_server.SetScript(item.script);
            // A new response for each row, so status 0 and an empty body after a failure cannot be
            // confused with something left by the row before.
            CHttpResponse response;
            // Measures real time. A malformed answer followed by silence must be refused from its
            // bytes alone: a client that waited for more would return the same false, but only
            // after the whole default time-out, and the elapsed check below would catch it.
            const auto started = std::chrono::steady_clock::now();
            EXPECT_EQ(item.done, Exchange(response, item.milliseconds)) << item.name;
            EXPECT_EQ(item.status, response.GetStatusCode()) << item.name;
            EXPECT_EQ(item.body, Body(response)) << item.name;
            // A row that ends by what came never waits out its time-out of a whole patience.
            EXPECT_LT(std::chrono::steady_clock::now() - started, kPatience) << item.name;
        }
    }

    CScriptedServer m_server;
    std::unique_ptr<CHttpClient> m_client;
    // One client for every exchange, as the request manager keeps it, instead of a new one each.
    bool m_reuseClient = false;
};

TEST_F(HttpClientFixture, SendsTheExactRequestAndReadsTheAnswer)
{
    // The length of 13 covers the 7 characters of <data/> and the 6 digits after it, so the client
    // has to go by the count and not by the end of the markup.
    m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n<data/>123456");
    CHttpResponse response;
    ASSERT_TRUE(Exchange(response));
    EXPECT_EQ(200, response.GetStatusCode());
    EXPECT_EQ("<data/>123456", Body(response));
    // The recorded request is read only after the server has finished with the connection. The
    // comparison takes the whole text, so a change in the order of the headers fails it as much as
    // a change in their values.
    ASSERT_TRUE(m_server.WaitForFinished(1));
    EXPECT_EQ("GET /vidiziv.azi/mainid HTTP/1.1\r\n"
              "Host: svc.example.test\r\n"
              "Content-Type: TEXT/XML\r\n"
              "AUTH-ORIVO: SECRET-KEY\r\n"
              "User-Agent: windowsmobile||homyard||480x800\r\n"
              "\r\n",
              m_server.GetRequest(0));
}

// Answers of every framing, whole and broken.
std::vector<ScriptCase> MakeReceiveLoopCases()
{
    // Announces 8 bytes, which the rows then meet, miss or exceed: "abcdefgh" is whole, "abcd"
    // followed by a close lacks 4 bytes and fails, and "abcdefghEXTRA" is cut after the h. A
    // script that simply runs out closes the connection, which is how the row without a length
    // gets the end of its body.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n";
    return {
        {"one piece", {ServerStep::Bytes(head + "abcdefgh")}, true, 200, "abcdefgh"},
        {"many pieces",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nCont"), ServerStep::Wait(20),
          ServerStep::Bytes("ent-Length: 8\r\n\r"), ServerStep::Wait(20), ServerStep::Bytes("\nabc"),
          ServerStep::Wait(20), ServerStep::Bytes("defgh")},
         true,
         200,
         "abcdefgh"},
        {"length zero",
         {ServerStep::Bytes("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n")},
         true,
         204,
         ""},
        {"no length: the body runs to the close",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\n\r\n"), ServerStep::Wait(50), ServerStep::Bytes("late body")},
         true,
         200,
         "late body"},
        {"lower case without a blank",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\ncontent-length:4\r\n\r\nbody")},
         true,
         200,
         "body"},
        {"a blank before the colon is trimmed from the name",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length : 4\r\n\r\n"), ServerStep::Wait(50),
          ServerStep::Bytes("body"), ServerStep::Silence()},
         true,
         200,
         "body"},
        {"bytes past the length are not part of it",
         {ServerStep::Bytes(head + "abcdefghEXTRA")},
         true,
         200,
         "abcdefgh"},
        {"early close in the body", {ServerStep::Bytes(head + "abcd"), ServerStep::End()}, false, 0, ""},
        {"close before any byte", {ServerStep::End()}, false, 0, ""},
        {"close inside the head",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nConte"), ServerStep::End()},
         false,
         0,
         ""},
        // A body over the bound is not waited for: the answer is its head alone.
        {"oversized length",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\n\r\nabc"), ServerStep::Silence()},
         true,
         200,
         ""},
        {"length past every number",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc"),
          ServerStep::Silence()},
         true,
         200,
         ""},
        {"silence after half the body",
         {ServerStep::Bytes(head + "abcd"), ServerStep::Silence()},
         false,
         0,
         "",
         300},
        {"not an answer", {ServerStep::Bytes("SSH-2.0-x\r\nContent-Length: 0\r\n\r\n")}, false, 0, ""},
    };
}

// m_reuseClient keeps its default of false here, so each row is read by a new client. This is the
// baseline that the next test holds a reused client to.
TEST_F(HttpClientFixture, ReceiveLoopOverScriptedAnswers)
{
    ExpectOutcomes(MakeReceiveLoopCases());
}

// The client the request manager keeps: each answer, whatever the one before it left in the
// buffers (a long body, bytes past the length, a close, a failure), is read as a new client
// reads it.
TEST_F(HttpClientFixture, OneClientReadsEachAnswerAsANewClientDoes)
{
    m_reuseClient = true;
    // One MiB and 17 bytes, 1048593 in all. The short answers that follow are thus read by a
    // client that has just received something far larger, and stale bytes or a stale length would
    // show in them.
    const std::string longBody(1024 * 1024 + 17, 'x');
    std::vector<ScriptCase> cases{
        {"a long answer first",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(longBody.size()) +
                            "\r\n\r\n" + longBody)},
         true,
         200,
         longBody}};
    for (const ScriptCase& row : MakeReceiveLoopCases()) {
        cases.push_back(row);
    }
    // The last shared row, "not an answer", fails, so this repeat checks that a long answer is
    // read whole straight after a failure. Passing an element of the vector to its own push_back
    // is allowed by the standard, even if the storage is reallocated.
    cases.push_back(cases.front());
    ExpectOutcomes(cases);
}

// Answers a hostile or broken server may send, and what the client makes of them. A server
// that goes silent after its answer shows that the answer ended by its own framing, not by the
// close; every exchange ends within a few of its 300 ms waits.
TEST_F(HttpClientFixture, HostileAnswersAreFramedAsHttp11FramesThem)
{
    // Holds the status line with its line end but not the blank line that closes a head. Each row
    // adds its own headers and that blank line; the rows without a length add just "\r\n".
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // Kept as an array so that its size is known at compile time. Building a std::string from a
    // plain pointer would stop at the zero byte after "X: " and the server would send a harmless
    // fragment; the row passes sizeof minus 1, which keeps the inner zero and drops the
    // terminating one.
    static constexpr char kZeroInHead[] = "HTTP/1.1 200 OK\r\nX: \0\r\nContent-Length: 0\r\n\r\n";
    const ServerStep silence = ServerStep::Silence();
    // Chunk sizes are hexadecimal: in the row sent in pieces, "1" and "0\r" arrive apart and make
    // 10, which is 16 bytes, filled by 13 characters and then by "def". In the row with more data
    // than its size, 2 covers "he", and the "ll" found where a line end must stand makes the
    // answer fail. A length of 33554433 or a chunk of FFFFFFFFFF is well formed but over the
    // bound, so those rows succeed with the head alone, while malformed numbers fail.
    const ScriptCase cases[] = {
        {"a header that mentions the length",
         {ServerStep::Bytes(ok + "X-Note: content-length: 3\r\nContent-Length: 10\r\n\r\n0123456789"),
          silence},
         true,
         200,
         "0123456789"},
        {"the mention alone: the body runs to the close",
         {ServerStep::Bytes(ok + "X-Note: content-length: 3\r\n\r\n0123456789")},
         true,
         200,
         "0123456789"},
        {"two different lengths",
         {ServerStep::Bytes(ok + "Content-Length: 3\r\nContent-Length: 10\r\n\r\n0123456789"), silence},
         false,
         0,
         ""},
        {"the same length twice",
         {ServerStep::Bytes(ok + "Content-Length: 4\r\ncontent-length: 4\r\n\r\nbody"), silence},
         true,
         200,
         "body"},
        {"a blank before the colon",
         {ServerStep::Bytes(ok + "Content-Length : 5\r\n\r\nhello"), silence},
         true,
         200,
         "hello"},
        {"a status past every number",
         {ServerStep::Bytes("HTTP/1.1 99999999999999999999 OK\r\nContent-Length: 5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a negative status",
         {ServerStep::Bytes("HTTP/1.1 -200 OK\r\nContent-Length: 5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a status of four digits",
         {ServerStep::Bytes("HTTP/1.1 2000 OK\r\nContent-Length: 5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a negative length",
         {ServerStep::Bytes(ok + "Content-Length: -5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a length with a sign",
         {ServerStep::Bytes(ok + "Content-Length: +5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a length with text after it",
         {ServerStep::Bytes(ok + "Content-Length: 5abc\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"two numbers in one length",
         {ServerStep::Bytes(ok + "Content-Length: 5 5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"an empty length", {ServerStep::Bytes(ok + "Content-Length:\r\n\r\nhello"), silence}, false, 0, ""},
        {"a hexadecimal length",
         {ServerStep::Bytes(ok + "Content-Length: 0x5\r\n\r\nhello"), silence},
         false,
         0,
         ""},
        {"a length past the bound: the head alone",
         {ServerStep::Bytes(ok + "Content-Length: 33554433\r\n\r\nhello"), silence},
         true,
         200,
         ""},
        {"chunked, with an extension and a trailer",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;ext=1\r\n world\r\n"
                                 "0\r\nX-Trailer: t\r\n\r\n"),
          silence},
         true,
         200,
         "hello world"},
        {"chunked in pieces that split sizes, data and line ends",
         {ServerStep::Bytes(ok + "Transfer-Encoding: Chunked\r\n\r\n"), ServerStep::Wait(20),
          ServerStep::Bytes("1"), ServerStep::Wait(20), ServerStep::Bytes("0\r"), ServerStep::Wait(20),
          ServerStep::Bytes("\n0123456789abc"), ServerStep::Wait(20), ServerStep::Bytes("def\r"),
          ServerStep::Wait(20), ServerStep::Bytes("\n0\r\n"), ServerStep::Wait(20), ServerStep::Bytes("\r\n"),
          silence},
         true,
         200,
         "0123456789abcdef"},
        {"chunked, with a size that is no number",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n"), silence},
         false,
         0,
         ""},
        {"chunked, with more data than the size",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n0\r\n\r\n"), silence},
         false,
         0,
         ""},
        {"chunked, with a chunk past the bound: the head alone",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\nFFFFFFFFFF\r\nhello"), silence},
         true,
         200,
         ""},
        {"chunked, closed before the last chunk",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n")},
         false,
         0,
         ""},
        {"chunked beside a length",
         {ServerStep::Bytes(ok +
                            "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n5\r\nhello\r\n0\r\n\r\n"),
          silence},
         false,
         0,
         ""},
        {"a coding other than chunked",
         {ServerStep::Bytes(ok + "Transfer-Encoding: gzip\r\n\r\nhello")},
         false,
         0,
         ""},
        {"100 Continue before the answer",
         {ServerStep::Bytes("HTTP/1.1 100 Continue\r\n\r\n"), ServerStep::Wait(20),
          ServerStep::Bytes(ok + "Content-Length: 4\r\n\r\nbody"), silence},
         true,
         200,
         "body"},
        {"two interim answers in one piece with the answer",
         {ServerStep::Bytes("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: x\r\n\r\n" + ok +
                            "Content-Length: 4\r\n\r\nbody"),
          silence},
         true,
         200,
         "body"},
        {"interim answers only", {ServerStep::Bytes("HTTP/1.1 100 Continue\r\n\r\n")}, false, 0, ""},
        {"101 Switching Protocols",
         {ServerStep::Bytes("HTTP/1.1 101 Switching Protocols\r\n\r\n" + ok + "Content-Length: 0\r\n\r\n"),
          silence},
         false,
         0,
         ""},
        {"no length, the connection kept open",
         {ServerStep::Bytes(ok + "\r\nbody"), silence},
         false,
         0,
         "",
         300},
        {"no length from an HTTP/1.0 server",
         {ServerStep::Bytes("HTTP/1.0 200 OK\r\n\r\nbody")},
         true,
         200,
         "body"},
        {"204 with a length has no body",
         {ServerStep::Bytes("HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n"), silence},
         true,
         204,
         ""},
        {"a zero byte in the head",
         {ServerStep::Bytes(std::string(kZeroInHead, sizeof(kZeroInHead) - 1)), silence},
         false,
         0,
         ""},
    };
    // The braces hold two pointers, which do not convert to a ScriptCase, so they select the
    // vector's range constructor and the rows are copied from the array.
    ExpectOutcomes({std::begin(cases), std::end(cases)});
}

// The answer as used is what the URL cache keeps: parsed again, it gives the same status, headers
// and body as the live exchange, whatever came around it.
// A body over the client's body limit, however it is framed, is never waited for: the exchange
// ends with the head alone and tells so; a body of exactly the limit is read whole.
TEST_F(HttpClientFixture, ABodyOverTheLimitLeavesTheHeadAlone)
{
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const ServerStep silence = ServerStep::Silence();
    // Has no field for success or an exact status, because each row must succeed and have some
    // status. What differs is whether the client reports the body as refused.
    struct SLimitCase
    {
        const char* name;
        std::vector<ServerStep> script;
        bool refused;
        std::string body;
    };
    // The limit set below is 10 bytes. The two rows without an announced length pass it only on
    // their second piece: 6 bytes are within it, 6 more make 12. The client therefore has to count
    // while it receives, and the 6 bytes already taken must not appear as the body.
    const SLimitCase cases[] = {
        {"announced at the limit",
         {ServerStep::Bytes(ok + "Content-Length: 10\r\n\r\n0123456789")},
         false,
         "0123456789"},
        {"announced one past the limit",
         {ServerStep::Bytes(ok + "Content-Length: 11\r\n\r\n0123"), silence},
         true,
         ""},
        {"running to the close past the limit",
         {ServerStep::Bytes(ok + "\r\n012345"), ServerStep::Wait(20), ServerStep::Bytes("6789ab"), silence},
         true,
         ""},
        {"chunks that together pass the limit",
         {ServerStep::Bytes(ok + "Transfer-Encoding: chunked\r\n\r\n6\r\n012345\r\n"), ServerStep::Wait(20),
          ServerStep::Bytes("6\r\n6789ab\r\n"), silence},
         true,
         ""},
        {"a 404 with a long body",
         {ServerStep::Bytes("HTTP/1.1 404 X\r\nContent-Length: 50\r\n\r\n"), silence},
         true,
         ""},
    };
    // Needed for the limit to have any effect: without it Exchange would replace the client, and
    // the limit set on the old one would be lost.
    m_reuseClient = true;
    for (const SLimitCase& item : cases) {
        m_server.SetScript(item.script);
        // Exchange would create a missing client itself, but the limit has to be set before the
        // exchange starts, so the first row creates it here and the later rows find it in place.
        if (!m_client) {
            m_client = std::make_unique<CHttpClient>();
        }
        m_client->SetBodyLimit(10);
        CHttpResponse response;
        // A refused body still counts as a successful exchange. In the refused rows the server
        // falls silent, so a client that waited for the rest would run into its time-out and
        // return false.
        EXPECT_TRUE(Exchange(response)) << item.name;
        EXPECT_EQ(item.refused, m_client->WasBodyRefused()) << item.name;
        EXPECT_EQ(item.body, Body(response)) << item.name;
        EXPECT_NE(0, response.GetStatusCode()) << item.name;
    }
}

TEST_F(HttpClientFixture, TheAnswerAsUsedParsesToTheSameResponse)
{
    const ScriptCase cases[] = {
        {"bytes past the length",
         {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbodyEXTRA")},
         true,
         200,
         "body"},
        {"chunked",
         {ServerStep::Bytes(
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n1\r\nd\r\n0\r\n\r\nEXTRA")},
         true,
         200,
         "abcd"},
        {"after an interim answer",
         {ServerStep::Bytes("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")},
         true,
         200,
         "ok"},
    };
    for (const auto& item : cases) {
        m_server.SetScript(item.script);
        CHttpResponse live;
        ASSERT_TRUE(Exchange(live)) << item.name;
        EXPECT_EQ(item.body, Body(live)) << item.name;
        // Copied by length, since the answer is a byte range. The copy is declared before the
        // second response and so outlives it, which keeps the bytes valid for as long as that
        // response exists.
        const std::string used(reinterpret_cast<const char*>(live.GetAnswerData()),
                               static_cast<std::size_t>(live.GetAnswerLength()));
        CHttpResponse again;
        // For the chunked row the text parsed here still has its Transfer-Encoding header, but the
        // chunk framing is gone: the pieces of 3 and 1 bytes are already joined to "abcd". Parse
        // has to take what follows the head as the finished body; decoding chunks a second time
        // would fail on it.
        ASSERT_EQ(1, again.Parse(reinterpret_cast<const BYTE*>(used.data()), static_cast<int>(used.size())))
            << item.name;
        EXPECT_EQ(item.status, again.GetStatusCode()) << item.name;
        EXPECT_EQ(item.body, Body(again)) << item.name;
        EXPECT_EQ(live.GetHeaders().GetHeaderCount(), again.GetHeaders().GetHeaderCount()) << item.name;
        EXPECT_EQ(std::string::npos, used.find("EXTRA")) << item.name;
        EXPECT_EQ(std::string::npos, used.find("Continue")) << item.name;
    }
}

// A complete answer changes hands: the response holds what came (the answer, then whatever
// followed it) and the client's receive buffer is left empty.
TEST_F(HttpClientFixture, TheResponseTakesEverythingThatCame)
{
    m_server.SetScript({ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbodyEXTRA")});
    // Drives the client directly instead of through Exchange, because the checks below must come
    // between Execute and CloseSocket.
    m_client = std::make_unique<CHttpClient>();
    ASSERT_TRUE(m_client->OpenSocket());
    // A second OpenSocket on an open client is refused and leaves the first socket usable, as the
    // Execute that follows shows.
    EXPECT_FALSE(m_client->OpenSocket());
    CHttpResponse response;
    const CHttpRequest request = MakeRequest();
    ASSERT_TRUE(m_client->Execute(request, response, kPatienceMilliseconds));
    // Checked before the socket is closed, so it is Execute that emptied the buffer and not
    // CloseSocket.
    EXPECT_EQ(0, m_client->GetReceivedLength());
    // GetAnswerLength ends at the last byte of the body, so the EXTRA that came in the same piece
    // is not part of the text compared here.
    const std::string answer(reinterpret_cast<const char*>(response.GetAnswerData()),
                             static_cast<std::size_t>(response.GetAnswerLength()));
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody", answer);
    EXPECT_EQ("body", Body(response));
    m_client->CloseSocket();
}

// The request manager's client hands each answer to a response and gets the response's earlier
// buffer back: a response keeps its answer whole through every later exchange of that client,
// whether it is kept aside or reset and used again.
TEST_F(HttpClientFixture, AResponseKeepsItsAnswerThroughTheClientsLaterExchanges)
{
    m_reuseClient = true;
    std::string zeros(8192, '\0');
    // Puts a letter at each third place and leaves zeros between: index 0 is 'a', 3 is 'd', 6 is
    // 'g'. Code that handled the body as a zero-terminated string would cut it after the first
    // letter. The size of 8192 is repeated as text in the table's Content-Length and must change
    // with it.
    for (std::size_t i = 0; i < zeros.size(); i += 3) {
        zeros[i] = static_cast<char>('a' + i % 26);
    }
    const std::string large(1024 * 1024 + 5, 'L');
    // The sent text and the answer kept from it are separate fields because they can differ: EXTRA
    // after an empty body is dropped, and the chunked row keeps its header but loses the sizes and
    // line ends around "abc".
    const struct
    {
        const char* name;
        std::string sent;
        std::string answer;
        int status;
        std::string body;
    } cases[] = {
        {"zero bytes in the body", "HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n" + zeros,
         "HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n" + zeros, 200, zeros},
        {"an empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nEXTRA",
         "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 200, ""},
        {"a long body",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(large.size()) + "\r\n\r\n" + large,
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(large.size()) + "\r\n\r\n" + large, 200,
         large},
        {"head only", "HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nabc", 200, "abc"},
        {"a short body", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, "ok"},
    };
    // Takes the row as const auto& because the row type has no name. It is used both right after
    // an exchange and again at the end, so both checks ask for exactly the same things.
    const auto expectAnswer = [](const auto& item, const CHttpResponse& response) {
        EXPECT_EQ(item.status, response.GetStatusCode()) << item.name;
        EXPECT_EQ(item.body, Body(response)) << item.name;
        EXPECT_EQ(static_cast<int>(item.body.size()), response.GetBodyLength()) << item.name;
        EXPECT_EQ(item.answer, std::string(reinterpret_cast<const char*>(response.GetAnswerData()),
                                           static_cast<std::size_t>(response.GetAnswerLength())))
            << item.name;
    };
    // Twice round, so that every buffer has been in the client and in a response.
    std::vector<std::unique_ptr<CHttpResponse>> kept;
    CHttpResponse reused;
    // Each row is exchanged twice in a round, once into a new response that is set aside and once
    // into the one that is reset and used again. Long and short answers thus alternate in the
    // buffers that pass between client and responses. Two rounds of 6 rows leave 12 responses in
    // kept.
    for (int round = 0; round < 2; ++round) {
        for (const auto& item : cases) {
            m_server.SetScript({ServerStep::Bytes(item.sent)});
            kept.push_back(std::make_unique<CHttpResponse>());
            ASSERT_TRUE(Exchange(*kept.back())) << item.name;
            m_server.SetScript({ServerStep::Bytes(item.sent)});
            reused.Reset();
            ASSERT_TRUE(Exchange(reused)) << item.name;
            expectAnswer(item, reused);
        }
    }
    // The kept responses are checked only after the last exchange, so a buffer still shared with
    // the client would by now hold a later answer. They were added in table order, so the
    // remainder finds the row: response 7 belongs to row 1 of the second round.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        expectAnswer(cases[i % std::size(cases)], *kept[i]);
    }
}

TEST_F(HttpClientFixture, SilenceEndsAtTheFirstByteTimeOut)
{
    m_server.SetScript({ServerStep::Silence()});
    CHttpResponse response;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Exchange(response, 100));
    const auto waited = std::chrono::steady_clock::now() - started;
    // The lower bound proves that the client really waited and did not fail at once. It lies 10 ms
    // under the time-out of 100 ms, so a wait that ends slightly early by this clock still passes.
    EXPECT_GE(waited, std::chrono::milliseconds(90));
    EXPECT_LT(waited, kPatience);
}

TEST_F(HttpClientFixture, HeadWithoutAnEndFails)
{
    // Header lines without the blank line that would end the head, built until they pass the
    // client's head limit by 4096 bytes. Each filler line adds 52 bytes, so the text may run a
    // little further.
    std::string endless = "HTTP/1.1 200 OK\r\n";
    while (endless.size() < static_cast<std::size_t>(CHttpClient::kMaxHeadLength) + 4096) {
        endless += "X-Filler: 0123456789012345678901234567890123456789\r\n";
    }
    m_server.SetScript({ServerStep::Bytes(endless), ServerStep::Silence()});
    CHttpResponse response;
    EXPECT_FALSE(Exchange(response));
    // The client must give up near its limit instead of storing whatever is sent. One chunk beyond
    // the limit is allowed, since the read that crosses it can bring up to that much.
    EXPECT_LE(m_client->GetReceivedLength(), CHttpClient::kMaxHeadLength + CSocket::kChunkSize);
}

TEST_F(HttpClientFixture, AuthenticationKeyOnlyForTheServiceHosts)
{
    m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    CHttpResponse response;
    ASSERT_TRUE(Exchange(response, kPatienceMilliseconds, MakeRequest(u"elsewhere.example.test")));
    ASSERT_TRUE(m_server.WaitForFinished(1));
    // Request numbers start at 0 while WaitForFinished counts connections since the start of the
    // test: the second exchange below waits for 2 and reads request 1.
    const std::string foreign = m_server.GetRequest(0);
    EXPECT_EQ(std::string::npos, foreign.find("AUTH-ORIVO")) << foreign;
    EXPECT_NE(std::string::npos, foreign.find("Host: elsewhere.example.test\r\n"));
    EXPECT_NE(std::string::npos, foreign.find("User-Agent: windowsmobile||homyard||480x800\r\n"));

    // Written in capitals to show that the host is matched without regard to case; the key must be
    // sent just as for the lower-case name.
    ASSERT_TRUE(Exchange(response, kPatienceMilliseconds, MakeRequest(u"SVC.example.test")));
    ASSERT_TRUE(m_server.WaitForFinished(2));
    EXPECT_NE(std::string::npos, m_server.GetRequest(1).find("AUTH-ORIVO: SECRET-KEY\r\n"));

    // The picture host was set with port 8080 and is still found by its bare name. The comparison
    // covers the whole name, so one that merely begins with a service host is foreign, and so is
    // an address that differs in its last digit. Empty and null names are answered with false.
    EXPECT_TRUE(IsServiceHost(u"pictures.example.test"));
    EXPECT_TRUE(IsServiceHost(u"Photo.Example.Test"));
    EXPECT_TRUE(IsServiceHost(u"blog-upload.example.test"));
    EXPECT_TRUE(IsServiceHost(u"10.20.30.40"));
    EXPECT_FALSE(IsServiceHost(u"10.20.30.41"));
    EXPECT_FALSE(IsServiceHost(u"pictures.example.test.evil"));
    EXPECT_FALSE(IsServiceHost(u""));
    EXPECT_FALSE(IsServiceHost(nullptr));
}

TEST_F(HttpClientFixture, ConnectFailures)
{
    CHttpResponse response;
    // The top-level name "invalid" is reserved and does not resolve, so this fails without
    // depending on the network the test runs in.
    CHttpRequest unknown = MakeRequest(u"nowhere.invalid");
    EXPECT_FALSE(Exchange(response, 500, unknown));

    // A routed name without a route for the port asked for.
    ASSERT_TRUE(platform::SetHostRoute("pictures.example.test:8080",
                                       "127.0.0.1:" + std::to_string(m_server.GetPort())));
    CHttpRequest wrongPort = MakeRequest(u"pictures.example.test");
    EXPECT_FALSE(Exchange(response, 500, wrongPort));
    // Both failures so far must have happened before any connection: the route exists only for
    // port 8080 and must not be used for a request to another port.
    EXPECT_EQ(0, m_server.GetConnectionCount());

    // A request that cannot be written never reaches the network: not even a connection.
    CHttpRequest broken = MakeRequest();
    // A line break inside the path would split the request line and let the rest pass as a header,
    // so the request has to be refused as a whole.
    broken.SetPath(u"a\r\nb");
    EXPECT_FALSE(Exchange(response, 500, broken));
    m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // A good exchange follows so that the count can be checked at a definite moment. Once the
    // server has finished with it, a total of exactly 1 shows that the refused request made no
    // connection, with no need to wait and see whether one still turns up.
    ASSERT_TRUE(Exchange(response));
    ASSERT_TRUE(m_server.WaitForFinished(1));
    EXPECT_EQ(1, m_server.GetConnectionCount());
}

// Adds nothing to the fixture. In GoogleTest the fixture's name is also the suite's name, so the
// threaded cancel test can be selected or left out by name.
class HttpClientCancelThreads : public HttpClientFixture
{};

TEST_F(HttpClientCancelThreads, CancelEndsAWaitingExchange)
{
    m_server.SetScript({ServerStep::Silence()});
    platform::CNetCancel cancel;
    std::atomic<bool> finished{false};
    // Starts as true, so the false expected below can only have been stored by the worker.
    std::atomic<bool> result{true};
    // Taken before the worker starts, so that one listener more than this means the worker is
    // waiting on the clock.
    const std::size_t listeners = platform::GetClockListenerCount();
    // The lambda uses the test's locals by reference, so the thread has to be joined before they
    // go out of scope; destroying a std::thread that is still joinable would also end the whole
    // process. The cancel is attached from inside the worker, ahead of its exchange, and detached
    // before the thread ends. With a time-out of 60 seconds, a prompt join can only come from the
    // cancel.
    std::thread worker([&] {
        platform::AttachNetCancel(&cancel);
        CHttpClient client;
        CHttpResponse response;
        const CHttpRequest request = MakeRequest();
        client.OpenSocket();
        result = client.Execute(request, response, 60000);
        client.CloseSocket();
        platform::AttachNetCancel(nullptr);
        finished = true;
    });
    // The request has gone out and the worker waits for the answer. (No ASSERT while the worker
    // runs: the cancel below is what ends it.)
    EXPECT_TRUE(m_server.WaitForRequests(1));
    EXPECT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    EXPECT_FALSE(finished.load());
    cancel.Cancel();
    worker.join();
    EXPECT_FALSE(result.load());

    // Raised before the exchange: it never connects.
    std::thread late([&] {
        platform::AttachNetCancel(&cancel);
        CHttpClient client;
        CHttpResponse response;
        client.OpenSocket();
        result = client.Execute(MakeRequest(), response, 60000);
        platform::AttachNetCancel(nullptr);
    });
    late.join();
    EXPECT_FALSE(result.load());
    EXPECT_EQ(1, m_server.GetConnectionCount());
}

// Exchanges while the platform clock is the manual one: their waits end when the clock passes
// their deadlines, whatever the real time, and a cancel still ends them at once.
class HttpClientClockThreads : public HttpClientFixture
{
protected:
    // The body runs before any member is destroyed, so the server, the clock, the cancel and the
    // promise are all still there while the worker finishes.
    ~HttpClientClockThreads() override
    {
        // A test that failed half-way must not leave the worker waiting on a standing clock.
        m_cancel.Cancel();
        // A test that did not get as far as starting the worker leaves an empty thread object, and
        // joining that would throw.
        if (m_worker.joinable()) {
            m_worker.join();
        }
    }

    // The exchanges' time-out: far past the patience of a test's real-time waits, so that only
    // the manual clock can end it in time.
    static constexpr int kTimeOut = 10 * kPatienceMilliseconds;

    // Starts one exchange on a worker and returns once the worker waits for the first byte of
    // the answer on the clock.
    void StartWaitingExchange(int milliseconds)
    {
        // Can run only once per fixture: a promise hands out its future a single time, and
        // assigning to a thread that is still joinable ends the process.
        m_outcome = m_done.get_future();
        m_worker = std::thread([this, milliseconds] {
            platform::AttachNetCancel(&m_cancel);
            CHttpClient client;
            // A wait for a piece longer than the whole answer's limit is ended by that limit:
            // the limit stays past such a wait, so that the test sees the wait it sets.
            client.SetAnswerTimeLimit(std::max(CHttpClient::kDefaultAnswerTimeLimit, 2 * milliseconds));
            CHttpResponse response;
            client.OpenSocket();
            const bool done = client.Execute(MakeRequest(), response, milliseconds);
            // Stored before the promise is set, so a test that has seen the future become ready
            // reads the final status.
            m_statusAfterExchange = response.GetStatusCode();
            client.CloseSocket();
            platform::AttachNetCancel(nullptr);
            m_done.set_value(done);
        });
        // Both waits are needed before a test may move the clock. The request may have been
        // received while the worker has not yet begun to wait, and time added before its deadline
        // is set would not count towards it.
        ASSERT_TRUE(m_server.WaitForRequests(1));
        ASSERT_TRUE(CManualClock::AwaitListeners(1));
    }

    // Waits in real time for at most the given span and leaves the result in the future, so it can
    // be asked repeatedly. It must not be called after get, which leaves the future without a
    // state to wait on.
    bool HasEnded(std::chrono::milliseconds realWait)
    {
        return m_outcome.wait_for(realWait) == std::future_status::ready;
    }

    CManualClock m_clock;
    platform::CNetCancel m_cancel;
    std::promise<bool> m_done;
    std::future<bool> m_outcome;
    // Starts at -1, a value that neither a failed exchange, which gives 0, nor a real answer
    // produces. An expected 0 thus shows that the worker got there.
    std::atomic<int> m_statusAfterExchange{-1};
    std::thread m_worker;
};

TEST_F(HttpClientClockThreads, SilenceTimesOutOnlyOnceTheClockPassesTheTimeOut)
{
    m_server.SetScript({ServerStep::Silence()});
    StartWaitingExchange(kTimeOut);
    // Stops 1 ms short of the deadline, where the exchange must still be waiting; the next step of
    // 2 ms takes the clock 1 ms past it. The 100 ms of real time between them give a wait that
    // ended too early the chance to show.
    m_clock.Advance(kTimeOut - 1);
    EXPECT_FALSE(HasEnded(std::chrono::milliseconds(100)));
    m_clock.Advance(2);
    // Far less real time than the time-out: only the clock can have ended the wait.
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_FALSE(m_outcome.get());
    EXPECT_EQ(0, m_statusAfterExchange.load());
    // A single connection shows that the client did not try again after its time-out.
    EXPECT_EQ(1, m_server.GetConnectionCount());
}

TEST_F(HttpClientClockThreads, CancelEndsAWaitWhileTheClockStandsStill)
{
    m_server.SetScript({ServerStep::Silence()});
    // The clock is not advanced in this test, so the time-out cannot be what ends the exchange.
    StartWaitingExchange(kTimeOut);
    EXPECT_FALSE(HasEnded(std::chrono::milliseconds(50)));
    m_cancel.Cancel();
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_FALSE(m_outcome.get());
}

TEST_F(HttpClientClockThreads, AnAnswerBeforeTheDeadlineIsRead)
{
    // The server's pause runs in real time, as the manual clock stands still throughout. It also
    // leaves the worker waiting long enough for StartWaitingExchange to notice it before the
    // answer comes.
    m_server.SetScript(
        {ServerStep::Wait(100), ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")});
    StartWaitingExchange(kTimeOut);
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_TRUE(m_outcome.get());
    EXPECT_EQ(200, m_statusAfterExchange.load());
}

// A server that sends a byte before every wait for a piece could end holds the exchange no
// longer than the answer's own time limit.
TEST_F(HttpClientClockThreads, ATrickleEndsAtTheAnswerTimeLimit)
{
    // The 100 bytes announced must be more than the trickle delivers before the limit. Otherwise
    // the answer would be complete and the exchange would succeed instead of being cut off.
    m_server.SetScript(
        {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"), ServerStep::FedByTest()});
    // StartWaitingExchange raises the answer's limit to twice this value if that is more than the
    // default. The test counts on the default being in force, so this must stay at or below half
    // of it.
    StartWaitingExchange(10000);
    // A byte before every 5 seconds of the clock: no wait for a piece passes its 10 seconds.
    ASSERT_TRUE(TrickleUntilJustBefore(m_server, m_clock, CHttpClient::kDefaultAnswerTimeLimit, 5000, 1));
    EXPECT_FALSE(HasEnded(std::chrono::milliseconds(100)));
    // The trickle stopped just before the limit, so this single millisecond reaches it. The last
    // byte came too recently for the 10 second wait to be what ends the exchange.
    m_clock.Advance(1);
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_FALSE(m_outcome.get());
    EXPECT_EQ(0, m_statusAfterExchange.load());
    m_server.EndFeed();
}

} // namespace
