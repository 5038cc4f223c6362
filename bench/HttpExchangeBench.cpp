// One HTTP exchange of the program's client against libcurl: the same request (the main id
// call's head) to the same loopback server, answered with the same XML answer of 8 KB, 1 MB or
// 16 MB, one new TCP connection per exchange for both. The program's side is the route the
// request manager runs: its one client (kept from exchange to exchange with its receive buffer),
// connect, send, receive, and the answer split into the manager's response message (reused from
// call to call). libcurl keeps one easy handle (with a receive buffer of 512 KB) and one body
// string, as an application at its best does. Both sides keep these for the whole run, so that
// a run of few iterations measures exchanges, not the first growth of their buffers.
// Prints, per size, the client's median time per exchange as a ratio of libcurl's.
#include "CurlClient.h"
#include "platform/Winsock.h"
#include "service/api/MainIdRequest.h"
#include "service/http/HttpClient.h"
#include "support/LocalServiceHosts.h"
#include "support/ScriptedServer.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {8 * 1024, 1024 * 1024, 16 * 1024 * 1024};

std::string MakeAnswer(std::size_t size)
{
    std::string body = "<data><list>";
    while (body.size() < size) {
        body += "<main_id>member-home-0123456789</main_id>";
    }
    body += "</list></data>";
    return "HTTP/1.1 200 OK\r\nContent-Type: TEXT/XML\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The server, answering every connection with the answer of the size asked for last.
CScriptedServer& GetServer(std::size_t size)
{
    static CScriptedServer server;
    static std::size_t current = 0;
    if (size != current) {
        server.SetAnswer(MakeAnswer(size));
        current = size;
    }
    return server;
}

void HttpClientExchange(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    CScriptedServer& server = GetServer(size);
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    RouteLocalServiceHosts(server.GetPort());
    CMainIdRequest call;
    call.SetAuthToken(u"KEY-9");
    CHttpRequest message;
    call.Build(&message);
    // Kept for the whole run, as the request manager keeps them for the program's life: a
    // benchmark run of few iterations does not measure their first growth.
    static CHttpResponse response;
    static CHttpClient client;
    for (auto _ : state) {
        response.Reset();
        client.OpenSocket();
        const bool done = client.Execute(message, response, 10000);
        client.CloseSocket();
        if (!done || response.GetStatusCode() != 200 || response.GetBodyLength() < static_cast<int>(size)) {
            state.SkipWithError("exchange failed");
            break;
        }
        benchmark::DoNotOptimize(response.GetBodyData());
    }
    WSACleanup();
}

void Libcurl(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    CScriptedServer& server = GetServer(size);
    // The handle and the body string live for the whole run, like the program's client.
    static CCurlClient curl("http://127.0.0.1:" + std::to_string(server.GetPort()) + "/vidiziv.azi/mainid",
                            {"Host: api.orivo.test", "Content-Type: TEXT/XML", "AUTH-ORIVO: KEY-9",
                             "User-Agent: windowsmobile||homyard||480x800", "Accept:"});
    static std::string body;
    for (auto _ : state) {
        if (curl.Get(body) != 200 || body.size() < size) {
            state.SkipWithError("exchange failed");
            break;
        }
        benchmark::DoNotOptimize(body.data());
    }
}

// The two sides of each size run one after the other, repeated, so that a change of the
// machine's load falls on both.
void RegisterBenchmarks()
{
    for (int size : kSizes) {
        benchmark::RegisterBenchmark("HttpClientExchange", HttpClientExchange)->Arg(size)->UseRealTime();
        benchmark::RegisterBenchmark("Libcurl", Libcurl)->Arg(size)->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterBenchmarks();
    // Repetitions for the medians, interleaved between the two sides; the command line may say
    // otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
    int count = static_cast<int>(args.size());
    return RunBenchmarksWithRatios(count, args.data(), [](const CRatioReporter& reporter) {
        for (int size : kSizes) {
            const std::string arg = "/" + std::to_string(size);
            reporter.PrintRatio("HttpClient / libcurl, time per exchange of " + std::to_string(size) +
                                    " bytes",
                                "HttpClientExchange" + arg, "Libcurl" + arg);
        }
    });
}
