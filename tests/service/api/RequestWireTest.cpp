/*
 * Sends requests over real sockets to a scripted server on the loopback address and compares the
 * received bytes with the expected request line, header order, escaping and body. The fixture
 * starts Winsock, routes the test host name to the server's port and points the service settings
 * at that name. Each case then builds its request, executes it on a new client, checks what the
 * server recorded and hands the answer back to the request. Two smaller tests exchange nothing:
 * they check that Build refuses a null message and that setters by place number end up in the
 * built path.
 */
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each header constant carries its own line end, so a case spells out its header order by joining
// them; the empty line that closes the headers is added by the case.
const std::string kAgent = "User-Agent: windowsmobile||homyard||480x800\r\n";
const std::string kType = "Content-Type: TEXT/XML\r\n";
// Must match the token that Make sets on each request.
const std::string kAuth = "AUTH-ORIVO: KEY-9\r\n";
const std::string kCharset = "CHARSET: UTF-8\r\n";

// Adds the slash itself, so paths are passed without one. The Host line names the service host
// without a port, although the route leads to the server's own port.
std::string Line(const std::string& method, const std::string& path)
{
    return method + " /" + path + " HTTP/1.1\r\nHost: svc.example.test\r\n";
}

// One call and the exact bytes it must produce. The id is what GetRequestId must answer once the
// request is built.
struct WireCase
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    int id;
    std::string wire;
};

// Holds the server and the process-wide setup that the exchanges need. The route must point at the
// server's port, and the service settings must name the same host as the route and as Line.
class RequestWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Winsock has to be started before a socket is opened, and each successful start is paired
        // with the WSACleanup in TearDown. A failed ASSERT here keeps the test body from running.
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        ASSERT_TRUE(
            platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(m_server.GetPort())));
        ServiceHostSettings hosts;
        hosts.serviceHost = u"svc.example.test";
        SetServiceHostSettings(hosts);
        // The zero length tells the client that the answer is complete after the headers.
        m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }

    void TearDown() override
    {
        // Routes and host settings are set through free functions and outlive the fixture, so they
        // are undone here; otherwise later tests in the same process would still be sent to this
        // server's port.
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        WSACleanup();
    }

    // As a member it is constructed before SetUp runs, so its port is known when the route is set.
    CScriptedServer m_server;
};

// Wraps a fill function for one concrete class into a factory for the base type. T is named at
// each call because it cannot be deduced from a lambda.
template <typename T>
std::function<std::unique_ptr<CApiRequest>()> Make(std::function<void(T&)> fill)
{
    return [fill] {
        auto request = std::make_unique<T>();
        // Set for every case, the login included, yet the login's expected bytes have no
        // AUTH-ORIVO line: a token alone does not make a call send it.
        request->SetAuthToken(u"KEY-9");
        fill(*request);
        return std::unique_ptr<CApiRequest>(std::move(request));
    };
}

TEST_F(RequestWire, CallsGoOutByteExact)
{
    // The password p&w<1> must arrive as p&amp;w&lt;1&gt;, and the Content-Length expected below
    // counts this escaped text, not the one passed in.
    const std::string loginBody =
        "<userinfo><userid>member01</userid><password>p&amp;w&lt;1&gt;</password></userinfo>";
    // The header order differs by call: home main sends type, token, agent; the guestbook puts
    // CHARSET in front of these; login sends type, length, agent and then the body.
    const WireCase cases[] = {
        {"login, order K, escaped body",
         Make<CLoginRequest>([](CLoginRequest& r) { r.SetCredentials(u"member01", u"p&w<1>"); }), 100,
         Line("POST", "login.svc/orivo") + kType + "Content-Length: " + std::to_string(loginBody.size()) +
             "\r\n" + kAgent + "\r\n" + loginBody},
        {"home main, order A", Make<CHomeMainRequest>([](CHomeMainRequest& r) { r.SetParam1(u"owner1"); }),
         106, Line("GET", "hmyd.svc/owner1/main") + kType + kAuth + kAgent + "\r\n"},
        {"guestbook plain, order B", Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             r.SetParam1(u"owner1");
             r.SetParam2(u"2009");
         }),
         107,
         Line("GET", "hmyd.svc/owner1/visitbook/year/2009") + kCharset + kType + kAuth + kAgent + "\r\n"},
        {"guestbook with replies and page", Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             r.SetParam1(u"owner1");
             r.SetParam2(u"2009");
             r.SetWithReply(1);
             // The page becomes a query after the /withreply segment.
             r.SetPage(2);
         }),
         107,
         Line("GET", "hmyd.svc/owner1/visitbook/year/2009/withreply?page=2") + kCharset + kType + kAuth +
             kAgent + "\r\n"},
        {"guestbook writer filter and page 0", Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             r.SetParam1(u"owner1");
             r.SetParam2(u"2009");
             // The blank in the writer is sent as %20, giving writer=w%201, and the page follows
             // after an ampersand.
             r.SetParam5(u"w 1");
             // A page of 0 that was set is sent, whereas the plain case above, which sets none,
             // has no page query.
             r.SetPage(0);
         }),
         107,
         Line("GET", "hmyd.svc/owner1/visitbook/year/2009?writer=w%201&page=0") + kCharset + kType + kAuth +
             kAgent + "\r\n"},
        {"start summary", Make<CIntroRequest>([](CIntroRequest&) {}), 152,
         Line("GET", "vidiziv.azi/intro") + kType + kAuth + kAgent + "\r\n"},
        {"friends' news, page 0 sends no page", Make<CIeumUpdateListRequest>([](CIeumUpdateListRequest&) {}),
         161, Line("GET", "vidiziv.azi/update/ieum") + kType + kAuth + kAgent + "\r\n"},
        {"friends' news, page 3",
         Make<CIeumUpdateListRequest>([](CIeumUpdateListRequest& r) { r.SetPage(3); }), 161,
         Line("GET", "vidiziv.azi/update/ieum?page=3") + kType + kAuth + kAgent + "\r\n"},
        {"own main id", Make<CMainIdRequest>([](CMainIdRequest&) {}), 168,
         Line("GET", "vidiziv.azi/mainid") + kType + kAuth + kAgent + "\r\n"},
        {"member main id",
         Make<CMemberMainIdRequest>([](CMemberMainIdRequest& r) { r.SetParam3(u"friend7"); }), 169,
         Line("GET", "vidiziv.azi/mainid/friend7") + kType + kAuth + kAgent + "\r\n"},
        // Values from deep links or answers cannot add lines, paths or queries.
        {"hostile owner id", Make<CHomeMainRequest>([](CHomeMainRequest& r) {
             // Slashes, blanks, colons, line ends and the question mark are percent-encoded, a
             // line end as %0D%0A. The whole text thus stays one path segment, and the /main after
             // it is the call's own.
             r.SetParam1(
                 u"x/main HTTP/1.1\r\nHost: a\r\n\r\nDELETE /hmyd.svc/owner1/visitbook/year/2009/item/1?");
         }),
         106,
         Line("GET",
              "hmyd.svc/x%2Fmain%20HTTP%2F1.1%0D%0AHost%3A%20a%0D%0A%0D%0ADELETE%20%2Fhmyd.svc%2Fowner1%2F"
              "visitbook%2Fyear%2F2009%2Fitem%2F1%3F/main") +
             kType + kAuth + kAgent + "\r\n"},
        {"hostile member id",
         Make<CMemberMainIdRequest>([](CMemberMainIdRequest& r) { r.SetParam3(u"../../login.svc/orivo#"); }),
         169,
         Line("GET", "vidiziv.azi/mainid/..%2F..%2Flogin.svc%2Forivo%23") + kType + kAuth + kAgent + "\r\n"},
    };
    // Counts the exchanges on the shared server. The first case waits until 1 is finished and then
    // reads request 0.
    int exchanges = 0;
    for (const auto& item : cases) {
        std::unique_ptr<CApiRequest> request = item.make();
        CHttpRequest message;
        ASSERT_TRUE(request->Build(&message)) << item.name;
        // Read after Build, since a class can have more than one id.
        EXPECT_EQ(item.id, request->GetRequestId()) << item.name;

        // A new client per case gives each exchange its own connection.
        CHttpClient client;
        CHttpResponse response;
        ASSERT_TRUE(client.OpenSocket());
        EXPECT_TRUE(client.Execute(message, response, 5000)) << item.name;
        client.CloseSocket();
        // The recorded bytes are read only after the server has finished the exchange; reading
        // earlier could compare a request that is still arriving.
        ASSERT_TRUE(m_server.WaitForFinished(++exchanges, 5000));
        EXPECT_EQ(item.wire, m_server.GetRequest(exchanges - 1)) << item.name;
        // An empty body with status 200 counts as handled for all of these calls.
        EXPECT_EQ(1, request->OnResponse(&response)) << item.name;
        EXPECT_EQ(200, request->GetStatus()) << item.name;
    }
}

TEST_F(RequestWire, BuildRefusesNothingToFill)
{
    // Both requests are left unfilled; the null message alone decides the answer.
    CMainIdRequest request;
    EXPECT_FALSE(request.Build(nullptr));
    CLoginRequest login;
    EXPECT_FALSE(login.Build(nullptr));
}

TEST(RequestPlaces, SettersReachTheirPlaces)
{
    CGuestbookListRequest list;
    EXPECT_TRUE(list.SetParam1(u"o"));
    EXPECT_FALSE(list.SetParam1(nullptr));
    EXPECT_TRUE(list.SetParam2OrEmpty(nullptr));
    // Sets the text, still answers false.
    EXPECT_FALSE(list.SetParam2IfGiven(u"2010"));
    // Accepted but without effect on the path, which gets no writer query.
    EXPECT_TRUE(list.TakeParam5NonEmpty(CString()));
    EXPECT_FALSE(list.SetIntParam5(1));
    EXPECT_FALSE(list.SetPage(-1));
    // The integer 1 at place 3 does what SetWithReply(1) does in the wire cases: it adds
    // /withreply.
    EXPECT_EQ(&list, &list.SetIntParam3(1));
    // A place the class does not have.
    EXPECT_FALSE(list.SetParam8(u"x"));
    EXPECT_FALSE(list.SetParam11OrDefault(nullptr));
    EXPECT_EQ(list.GetResult(), list.GetResultAtParam6());
    EXPECT_EQ(nullptr, list.GetResultAtParam1());

    CHttpRequest message;
    ASSERT_TRUE(list.Build(&message));
    // The year 2010 replaced the empty text set just before it, and neither the refused page nor
    // the refused places left a trace.
    EXPECT_EQ(CString(u"hmyd.svc/o/visitbook/year/2010/withreply"), message.GetPathAndQuery());

    CMemberMainIdRequest member;
    EXPECT_EQ(member.GetResult(), member.GetResultAtParam1());
    EXPECT_TRUE(member.TakeParam3(CString(u"m3")));
    // Reuses the message of the list call, so the old path has to be replaced completely.
    ASSERT_TRUE(member.Build(&message));
    EXPECT_EQ(CString(u"vidiziv.azi/mainid/m3"), message.GetPathAndQuery());

    CLoginRequest login;
    EXPECT_FALSE(login.SetCredentials(u"id", nullptr));
    EXPECT_TRUE(login.SetCredentials(u"id", u"pw"));
}

} // namespace
