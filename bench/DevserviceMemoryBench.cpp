// The resident memory of tools/devservice along 6,000 requests: the service runs as its own
// process over a fresh data folder, and eight client threads send it the program's own calls
// (home page, guestbook page with replies, friend list, start summary) with one login key, each
// through the program's HTTP client on a new connection, as the program sends them. The resident
// size (VmRSS) is read after every 500 requests. There is no peer: what is shown is whether the
// memory stays flat once the service has served its first requests (growth from 1,000 to 3,000
// and from 3,000 to 6,000 requests).
#include "support/LocalServiceHosts.h"

#include "RatioReporter.h"
#include "ServiceProcess.h"

#include "platform/Winsock.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/LoginRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/HttpResponse.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRequests = 6000;
constexpr int kReportEvery = 500;
constexpr int kClients = 8;
constexpr int kPatienceMs = 10000;

// One exchange through the program's client; false when no answer was read.
bool Send(CApiRequest& request)
{
    CHttpRequest message;
    CHttpClient client;
    CHttpResponse response;
    if (!request.Build(&message) || !client.OpenSocket()) {
        return false;
    }
    const bool done = client.Execute(message, response, kPatienceMs);
    client.CloseSocket();
    return done && request.OnResponse(&response) == 1 && request.GetStatus() == 200;
}

// Request number i of the mix, sent with the key.
bool SendMixed(int i, const CString& key)
{
    std::unique_ptr<CApiRequest> request;
    switch (i % 4) {
    case 0: {
        auto main = std::make_unique<CHomeMainRequest>();
        main->SetOwnerId(u"minji");
        request = std::move(main);
        break;
    }
    case 1: {
        auto list = std::make_unique<CGuestbookListRequest>();
        list->SetOwnerId(u"minji");
        list->SetYear(u"2024");
        list->SetWithReply(1);
        list->SetPage(1);
        request = std::move(list);
        break;
    }
    case 2:
        request = std::make_unique<CIeumListRequest>();
        break;
    default:
        request = std::make_unique<CIntroRequest>();
        break;
    }
    request->SetAuthToken(key.GetString());
    return Send(*request);
}

void DevserviceMemory(benchmark::State& state)
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    CServiceProcess service;
    if (service.GetPort() <= 0 || !RouteLocalServiceHosts(service.GetPort())) {
        state.SkipWithError("devservice did not start");
        WSACleanup();
        return;
    }
    CLoginRequest login;
    login.SetCredentials(u"minji@orivo.test", u"minji1234");
    if (!Send(login)) {
        state.SkipWithError("the login failed");
        WSACleanup();
        return;
    }
    const CString key = login.GetTokens().auth_orivo;
    std::vector<double> resident;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        for (int sent = 0; sent < kRequests; sent += kReportEvery) {
            std::atomic<int> next{sent};
            std::vector<std::thread> clients;
            for (int client = 0; client < kClients; ++client) {
                clients.emplace_back([&] {
                    for (int i = next++; i < sent + kReportEvery; i = next++) {
                        failures += SendMixed(i, key) ? 0 : 1;
                    }
                });
            }
            for (std::thread& client : clients) {
                client.join();
            }
            resident.push_back(service.GetResidentMegabytes());
        }
    }
    if (failures > 0) {
        state.SkipWithError((std::to_string(failures.load()) + " requests failed").c_str());
    } else if (resident.empty() || std::any_of(resident.begin(), resident.end(),
                                               [](double megabytes) { return megabytes <= 0; })) {
        state.SkipWithError("the service's resident set could not be read");
    }
    for (std::size_t i = 0; i < resident.size(); ++i) {
        state.counters["MB_after_" + std::to_string((i + 1) * kReportEvery)] = resident[i];
    }
    if (resident.size() >= 12) {
        state.counters["MB_growth_1000_to_3000"] = resident[5] - resident[1];
        state.counters["MB_growth_3000_to_6000"] = resident[11] - resident[5];
    }
    WSACleanup();
}
BENCHMARK(DevserviceMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // No peer, so no ratio: the counters are the report.
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter&) {});
}
