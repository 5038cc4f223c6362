// One HTTP exchange of the program's client against libcurl: the same request (the main id
// call's head) to the same loopback server, answered with the same 8 KB XML answer, one new
// TCP connection per exchange for both. Prints the client's time per exchange as a ratio of
// libcurl's.
#include "CurlClient.h"
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/MainIdRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/ScriptedServer.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

std::string MakeAnswer()
{
    std::string body = "<data><list>";
    while (body.size() < 8 * 1024) {
        body += "<main_id>member-home-0123456789</main_id>";
    }
    body += "</list></data>";
    return "HTTP/1.1 200 OK\r\nContent-Type: TEXT/XML\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

CScriptedServer& GetServer()
{
    static CScriptedServer server;
    static const bool ready = [] {
        server.SetAnswer(MakeAnswer());
        return true;
    }();
    (void)ready;
    return server;
}

void HttpClientExchange(benchmark::State& state)
{
    CScriptedServer& server = GetServer();
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(server.GetPort()));
    ServiceHostSettings hosts;
    hosts.serviceHost = u"svc.example.test";
    SetServiceHostSettings(hosts);
    CMainIdRequest call;
    call.SetAuthToken(u"KEY-9");
    CHttpRequest message;
    call.Build(&message);
    for (auto _ : state) {
        CHttpClient client;
        CHttpResponse response;
        client.OpenSocket();
        const bool done = client.Execute(message, response, 10000);
        client.CloseSocket();
        if (!done || response.GetStatusCode() != 200) {
            state.SkipWithError("exchange failed");
            break;
        }
        benchmark::DoNotOptimize(response.GetBodyLength());
    }
    WSACleanup();
}

void Libcurl(benchmark::State& state)
{
    CScriptedServer& server = GetServer();
    CCurlClient curl("http://127.0.0.1:" + std::to_string(server.GetPort()) + "/vidiziv.azi/mainid",
                     {"Host: svc.example.test", "Content-Type: TEXT/XML", "AUTH-ORIVO: KEY-9",
                      "User-Agent: windowsmobile||homyard||480x800", "Accept:"});
    for (auto _ : state) {
        std::string answer;
        if (curl.Get(answer) != 200) {
            state.SkipWithError("exchange failed");
            break;
        }
        benchmark::DoNotOptimize(answer.size());
    }
}

BENCHMARK(HttpClientExchange)->UseRealTime();
BENCHMARK(Libcurl)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("HttpClient / libcurl, time per exchange", "HttpClientExchange", "Libcurl");
    });
}
