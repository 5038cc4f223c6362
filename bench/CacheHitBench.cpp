// One call of the request manager answered from the URL cache against the same call answered by
// a loopback exchange: the main id call, the same 8 KB XML answer, parsed into its record and
// handed to the callback both times. Prints the cache hit's time per call as a ratio of the
// exchange's.
//
// A third line, the floor, times the hand-overs a hit cannot do without and nothing else: an
// empty job given to a waiting worker thread the way the cache queue gives it (appended under a
// mutex, the worker woken through a condition variable after the unlock, the job taken off
// under the mutex), and its completion handed back through the same callback count the calls
// use. Its ratio to the exchange shows how much of the hit is hand-over rather than work.
#include "platform/HostRoutes.h"
#include "platform/Module.h"
#include "service/api/MainIdRequest.h"
#include "service/api/RequestManager.h"
#include "service/http/ServiceHosts.h"
#include "shell/CacheQueue.h"
#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"
#include "support/ManualClock.h"
#include "support/PhoneDatabase.h"
#include "support/ScriptedServer.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

// Counts the callbacks and lets the benchmark wait for the next one.
struct CCallbackCount
{
    static int OnDone(void* user, CApiRequest* request)
    {
        static_cast<CCallbackCount*>(user)->Count(request->GetStatus());
        return 0;
    }

    void Count(int callStatus)
    {
        std::lock_guard<std::mutex> guard(lock);
        ++count;
        status = callStatus;
        changed.notify_all();
    }

    // The status of call number target, or 0 when it did not come.
    int WaitFor(long long target)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(20), [&] { return count >= target; }) ? status
                                                                                                  : 0;
    }

    std::mutex lock;
    std::condition_variable changed;
    long long count = 0;
    int status = 0;
};

// The device, the loopback server and the manager the two benchmarks share.
struct CBenchDevice
{
    CBenchDevice()
    {
        server.SetAnswer(MakeAnswer());
        platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(server.GetPort()));
        ServiceHostSettings hosts;
        hosts.serviceHost = u"svc.example.test";
        SetServiceHostSettings(hosts);
        // The program's start-up: its path, and the shell's URL cache under the request manager.
        platform::SetModulePath(kProgramModulePath);
        InstallShellHost();
        CCacheQueue::GetInstance()->SetFileName(u"\\HmydCache");
        manager = std::make_unique<CRequestManager>();
        manager->SetCallback(&callbacks, CCallbackCount::OnDone);
    }

    // One call through the manager; false when it was not answered with 200.
    bool Call(int cacheMode)
    {
        CMainIdRequest request;
        request.SetAuthToken(u"KEY-9");
        request.SetCacheMode(cacheMode);
        if (!manager->Submit(&request, 0)) {
            return false;
        }
        const bool answered = callbacks.WaitFor(++calls) == 200;
        // The next submit waits for the manager to be idle; the request must outlive its call.
        while (manager->IsBusy()) {
            std::this_thread::yield();
        }
        return answered && request.GetMainId().main_id == CString(u"member-home-0123456789");
    }

    CTemporaryProgramFolder folder;
    // The clock stands still, so the cached answer stays fresh however long the run.
    CManualClock clock;
    CScriptedServer server;
    CCallbackCount callbacks;
    std::unique_ptr<CRequestManager> manager;
    long long calls = 0;
};

CBenchDevice& GetDevice()
{
    static CBenchDevice device;
    return device;
}

// A worker thread that waits for empty jobs as the cache queue's worker waits for its jobs and
// completes each through the callback count, as a hit's callback does.
class CHandoverWorker
{
public:
    explicit CHandoverWorker(CCallbackCount& callbacks) : m_callbacks(callbacks), m_thread([this] { Run(); })
    {}

    ~CHandoverWorker()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stopping = true;
        }
        m_jobAdded.notify_one();
        m_thread.join();
    }

    CHandoverWorker(const CHandoverWorker&) = delete;
    CHandoverWorker& operator=(const CHandoverWorker&) = delete;

    void Enqueue()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            ++m_pending;
        }
        m_jobAdded.notify_one();
    }

private:
    void Run()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_jobAdded.wait(lock, [&] { return m_pending > 0 || m_stopping; });
                if (m_stopping) {
                    return;
                }
                --m_pending;
                m_running = true;
            }
            m_callbacks.Count(200);
            // As the queue marks the end of a callback for a withdrawing owner.
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_running = false;
            }
            m_callbackDone.notify_all();
        }
    }

    CCallbackCount& m_callbacks;
    std::mutex m_lock;
    std::condition_variable m_jobAdded;
    std::condition_variable m_callbackDone;
    int m_pending = 0;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};

void CacheHit(benchmark::State& state)
{
    CBenchDevice& device = GetDevice();
    // The first call stores the answer.
    if (!device.Call(0)) {
        state.SkipWithError("first call failed");
        return;
    }
    const int connections = device.server.GetConnectionCount();
    for (auto _ : state) {
        if (!device.Call(0)) {
            state.SkipWithError("call failed");
            break;
        }
    }
    if (device.server.GetConnectionCount() != connections) {
        state.SkipWithError("a call went to the network");
    }
}

void LoopbackExchange(benchmark::State& state)
{
    CBenchDevice& device = GetDevice();
    for (auto _ : state) {
        if (!device.Call(CApiRequest::kCacheNever)) {
            state.SkipWithError("call failed");
            break;
        }
    }
}

void HandoverFloor(benchmark::State& state)
{
    CCallbackCount callbacks;
    CHandoverWorker worker(callbacks);
    long long calls = 0;
    for (auto _ : state) {
        worker.Enqueue();
        if (callbacks.WaitFor(++calls) != 200) {
            state.SkipWithError("no completion");
            break;
        }
    }
}

BENCHMARK(CacheHit)->UseRealTime();
BENCHMARK(HandoverFloor)->UseRealTime();
BENCHMARK(LoopbackExchange)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const int result = RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("cache hit / loopback exchange, time per call", "CacheHit", "LoopbackExchange");
        reporter.PrintRatio("hand-over floor / loopback exchange, time per call", "HandoverFloor",
                            "LoopbackExchange");
    });
    CCacheQueue::DeleteInstance();
    return result;
}
