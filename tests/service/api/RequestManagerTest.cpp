#include "service/api/RequestManager.h"

#include "platform/ConnMgr.h"
#include "platform/Error.h"
#include "platform/HostRoutes.h"
#include "platform/Registry.h"
#include "platform/Thread.h"
#include "service/api/BusyIndication.h"
#include "service/api/ConnectionManager.h"
#include "service/api/DownloadRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/http/ServiceHosts.h"
#include "shell/CacheQueue.h"
#include "support/DescriptorLimit.h"
#include "support/ManualClock.h"
#include "support/Patience.h"
#include "support/PhoneDatabase.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/ThreadHold.h"
#include "support/Trickle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

class CCountingBusy : public IBusyIndication
{
public:
    void Start() override { ++starts; }
    void Stop() override { ++stops; }

    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
};

// A call of the test's own: any method and path, text or picture; it keeps the body it read.
class CProbeRequest : public CApiRequest
{
public:
    CProbeRequest(int method, const WCHAR* path, int imageFlag = 0) : m_method(method), m_path(path)
    {
        SetImageFlag(imageFlag);
        SetAuthToken(u"KEY-1");
    }

    bool Build(CHttpRequest* message) override
    {
        if (message == nullptr) {
            return false;
        }
        StartMessage(*message, 900, m_method, m_path);
        SetHeaders(*message, HeaderOrder::A, CString());
        return true;
    }

    int OnResponse(CHttpResponse* response) override
    {
        ++responses;
        CheckResponse(*response);
        body = GetAnswerText(*response);
        return 1;
    }

    CApiRecord* GetResult() override { return nullptr; }

    std::atomic<int> responses{0};
    CString body;

private:
    int m_method;
    CString m_path;
};

// Every callback the manager made, in order.
struct CCallbackLog
{
    struct CCall
    {
        CApiRequest* request = nullptr;
        int status = 0;
        DWORD threadId = 0;
    };

    static int Record(void* user, CApiRequest* request)
    {
        auto* log = static_cast<CCallbackLog*>(user);
        std::lock_guard<std::mutex> guard(log->lock);
        log->calls.push_back({request, request->GetStatus(), GetCurrentThreadId()});
        log->changed.notify_all();
        return 0;
    }

    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, kPatience, [&] { return calls.size() >= count; });
    }

    std::vector<CCall> Calls()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<CCall> calls;
};

// Holds the cache queue's worker until opened, so that look-ups wait behind it. Going away, it
// opens and waits until the worker has left it.
struct CQueueGate
{
    CQueueGate() = default;
    ~CQueueGate()
    {
        Open();
        CCacheQueue::WithdrawJobsOfOwner(this);
    }

    static int OnLookup(void* owner, CCacheJob* job)
    {
        static_cast<CQueueGate*>(owner)->hold.Enter();
        return 0;
    }

    void Close()
    {
        CCacheJob job;
        job.SetKey(u"gate");
        job.SetTableName(u"STRING_CACHE");
        job.SetMode(CCacheJob::kLookup);
        job.SetLookupCallback(this, OnLookup);
        ASSERT_TRUE(CCacheQueue::GetInstance()->Enqueue(job));
        ASSERT_TRUE(hold.AwaitEntered());
    }

    void Open() { hold.Open(); }

    CThreadHold hold;
};

// The bytes as SQLite's hex() writes them.
std::string HexOf(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::string Answer(int status, const std::string& body)
{
    const char* reason = status == 200 ? "OK" : "Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class RequestManagerThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        SetBusyIndication(&m_busy);
        platform::ResetConnMgr();
        ASSERT_TRUE(
            platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(m_server.GetPort())));
        ServiceHostSettings hosts;
        hosts.serviceHost = u"svc.example.test";
        SetServiceHostSettings(hosts);
        CCacheQueue::GetInstance()->SetFileName(u"\\HmydCache");
        m_manager = std::make_unique<CRequestManager>();
        ASSERT_TRUE(m_manager->SetCallback(&m_log, CCallbackLog::Record));
    }

    void TearDown() override
    {
        m_manager.reset();
        CCacheQueue::DeleteInstance();
        SetBusyIndication(nullptr);
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        platform::ResetConnMgr();
    }

    bool WaitIdle(CRequestManager& manager)
    {
        return WaitUntil([&] { return !manager.IsBusy(); });
    }
    bool WaitIdle() { return WaitIdle(*m_manager); }

    // Submits and waits until the call has ended; false when it did not end.
    bool Run(CApiRequest& request, int showBusy = 1)
    {
        const std::size_t before = m_log.Calls().size();
        return m_manager->Submit(&request, showBusy) && m_log.WaitFor(before + 1) && WaitIdle();
    }

    // Waits until the server holds the whole request of connection index and the worker waits
    // on the clock for the answer to begin.
    void AwaitAnswerWait(int index, std::size_t listenersBefore)
    {
        ASSERT_TRUE(WaitUntil([&] { return !m_server.GetRequest(index).empty(); }));
        ASSERT_TRUE(CManualClock::AwaitListeners(listenersBefore + 1));
    }

    CTemporaryProgramFolder m_folder;
    CManualClock m_clock{SYSTEMTIME{2024, 3, 2, 5, 15, 9, 30, 0}};
    CScriptedServer m_server;
    CCountingBusy m_busy;
    CCallbackLog m_log;
    std::unique_ptr<CRequestManager> m_manager;
};

TEST_F(RequestManagerThreads, ACallIsAnsweredWithItsStatusAndParsedRecord)
{
    const std::string body = "<data><main_id>m-77</main_id></data>";
    m_server.SetAnswer(Answer(200, body));
    CMainIdRequest request;
    request.SetAuthToken(u"KEY-1");
    ASSERT_TRUE(Run(request));

    const auto calls = m_log.Calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(&request, calls[0].request);
    EXPECT_EQ(200, calls[0].status);
    EXPECT_NE(GetCurrentThreadId(), calls[0].threadId);
    EXPECT_EQ(CString(u"m-77"), request.GetMainId().main_id);
    EXPECT_EQ(0u, m_server.GetRequest(0).find("GET /vidiziv.azi/mainid HTTP/1.1\r\n"));

    // The phone's data-charge question was marked as answered.
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Samsung\\Phone", 0, KEY_READ, &key));
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"HSDPAWarningSkip", nullptr, &type,
                                              reinterpret_cast<BYTE*>(&value), &size));
    RegCloseKey(key);
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    EXPECT_EQ(1u, value);

    // The raw answer was stored under the path and query.
    ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
    const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    ASSERT_TRUE(WaitUntil([&] { return raw.Number("select count(*) from STRING_CACHE;") == 1; }));
    EXPECT_EQ(std::vector<std::string>{"vidiziv.azi/mainid " + std::to_string(Answer(200, body).size())},
              raw.Column("select URL || ' ' || SIZE from STRING_CACHE;"));

    EXPECT_EQ(1, m_busy.starts);
    EXPECT_EQ(1, m_busy.stops);
    const platform::ConnMgrCounts counts = platform::GetConnMgrCounts();
    EXPECT_EQ(2, counts.established);
    EXPECT_EQ(0, counts.open);
}

struct CacheCase
{
    const char* name;
    int method;
    int imageFlag;
    int cacheMode;
    SYSTEMTIME start;
    DWORD age;
    // Whether the second call, age later, and a third right after it come from the cache.
    bool secondFromCache;
    bool thirdFromCache;
};

constexpr SYSTEMTIME At(WORD hour, WORD minute, WORD second)
{
    return SYSTEMTIME{2024, 3, 2, 5, hour, minute, second, 0};
}

TEST_F(RequestManagerThreads, CachedAnswersAreUsedByMethodAgeAndKind)
{
    constexpr DWORD kSecond = 1000;
    constexpr DWORD kHour = 3600 * kSecond;
    const CacheCase cases[] = {
        {"text at once", HTTP_GET, 0, 0, At(15, 9, 30), 0, true, true},
        {"text after 59 s", HTTP_GET, 0, 0, At(10, 30, 0), 59 * kSecond, true, true},
        // The stale row is deleted before the network, so the new answer is stored.
        {"text after 60 s", HTTP_GET, 0, 0, At(10, 30, 0), 60 * kSecond, false, true},
        {"text across the hour after 15 s", HTTP_GET, 0, 0, At(10, 59, 50), 15 * kSecond, true, true},
        {"text across midnight after 40 s", HTTP_GET, 0, 0, At(23, 59, 30), 40 * kSecond, true, true},
        {"text a day later", HTTP_GET, 0, 0, At(10, 30, 0), 24 * kHour, false, true},
        {"picture after 5 hours", HTTP_GET, 1, 0, At(10, 30, 0), 5 * kHour, true, true},
        {"text never cached", HTTP_GET, 0, CApiRequest::kCacheNever, At(10, 30, 0), 0, false, false},
        {"POST", HTTP_POST, 0, 0, At(10, 30, 0), 0, false, false},
    };
    for (const CacheCase& item : cases) {
        SCOPED_TRACE(item.name);
        platform::UseManualClock(item.start);
        CCacheQueue::GetInstance()->Reset();
        const int connections = m_server.GetConnectionCount();
        const int busyStarts = m_busy.starts;

        CProbeRequest first(item.method, u"probe/page?n=1", item.imageFlag);
        first.SetCacheMode(item.cacheMode);
        m_server.SetAnswer(Answer(200, "first"));
        ASSERT_TRUE(Run(first));
        ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
        EXPECT_EQ(connections + 1, m_server.GetConnectionCount());

        m_clock.Advance(item.age);
        CProbeRequest second(item.method, u"probe/page?n=1", item.imageFlag);
        second.SetCacheMode(item.cacheMode);
        m_server.SetAnswer(Answer(200, "second"));
        ASSERT_TRUE(Run(second));
        EXPECT_EQ(200, second.GetStatus());
        EXPECT_EQ(1, second.responses.load());
        EXPECT_EQ(CString(item.secondFromCache ? u"first" : u"second"), second.body);
        EXPECT_EQ(connections + (item.secondFromCache ? 1 : 2), m_server.GetConnectionCount());
        ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));

        CProbeRequest third(item.method, u"probe/page?n=1", item.imageFlag);
        third.SetCacheMode(item.cacheMode);
        m_server.SetAnswer(Answer(200, "third"));
        ASSERT_TRUE(Run(third));
        const int networkCalls = 1 + (item.secondFromCache ? 0 : 1) + (item.thirdFromCache ? 0 : 1);
        EXPECT_EQ(connections + networkCalls, m_server.GetConnectionCount());
        EXPECT_EQ(CString(item.thirdFromCache ? (item.secondFromCache ? u"first" : u"second") : u"third"),
                  third.body);
        // Only exchanges on the network show the busy indication.
        EXPECT_EQ(busyStarts + networkCalls, m_busy.starts.load());
        EXPECT_EQ(m_busy.starts.load(), m_busy.stops.load());
    }
}

TEST_F(RequestManagerThreads, AnExchangeThatIsNoGetDeletesTheCacheFileWhateverItsStatus)
{
    m_server.SetAnswer(Answer(200, "page"));
    CProbeRequest get(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(get));
    ASSERT_TRUE(WaitUntil([&] { return m_folder.FileExists("HmydCache"); }));

    m_server.SetAnswer(Answer(500, "<error/>"));
    CProbeRequest post(HTTP_POST, u"probe/write");
    ASSERT_TRUE(Run(post));
    EXPECT_EQ(500, post.GetStatus());
    EXPECT_EQ(1, post.responses.load());
    EXPECT_FALSE(m_folder.FileExists("HmydCache"));

    // The next GET goes to the network again.
    m_server.SetAnswer(Answer(200, "fresh"));
    CProbeRequest again(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(again));
    EXPECT_EQ(CString(u"fresh"), again.body);
    EXPECT_EQ(3, m_server.GetConnectionCount());
}

TEST_F(RequestManagerThreads, AGetAnsweredWithAnErrorIsReadButNotCached)
{
    for (int status : {404, 204}) {
        SCOPED_TRACE(status);
        const int connections = m_server.GetConnectionCount();
        m_server.SetAnswer(Answer(status, ""));
        const std::string digits = std::to_string(status);
        const std::u16string path = u"probe/missing/" + std::u16string(digits.begin(), digits.end());
        CProbeRequest first(HTTP_GET, path.c_str());
        ASSERT_TRUE(Run(first));
        EXPECT_EQ(status, first.GetStatus());
        EXPECT_EQ(1, first.responses.load());
        ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
        m_server.SetAnswer(Answer(200, "again"));
        CProbeRequest second(HTTP_GET, path.c_str());
        ASSERT_TRUE(Run(second));
        EXPECT_EQ(CString(u"again"), second.body);
        EXPECT_EQ(connections + 2, m_server.GetConnectionCount());
    }
}

// A 200 whose body does not read as the call's document is a failed call: the cache does not keep
// it, and the same page is asked of the service again.
TEST_F(RequestManagerThreads, AnAnswerThatDoesNotReadIsNotKeptInTheCache)
{
    const int connections = m_server.GetConnectionCount();
    m_server.SetAnswer(Answer(200, "<mainid><main_id>a\x01b</main_id></mainid>"));
    CMainIdRequest first;
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(200, first.GetStatus());
    EXPECT_TRUE(first.IsAnswerMalformed());
    ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
    m_server.SetAnswer(Answer(200, "<mainid><main_id>aminji</main_id></mainid>"));
    CMainIdRequest second;
    ASSERT_TRUE(Run(second));
    EXPECT_FALSE(second.IsAnswerMalformed());
    EXPECT_EQ(CString(u"aminji"), second.GetMainId().main_id);
    EXPECT_EQ(connections + 2, m_server.GetConnectionCount());
}

// A 200 that is no whole document (a body cut before its root closes, no body at all, a body over
// the call's byte limit, whose bytes past the head are never waited for) is a failed call whose
// record holds nothing, and the cache keeps none of them.
TEST_F(RequestManagerThreads, BrokenAndOversizedAnswersAreMalformedAndNotCached)
{
    const std::string whole = "<mainid><main_id>aminji</main_id></mainid>";
    const std::string oversized = "<mainid><main_id>aminji</main_id><x>" +
                                  std::string(CApiRequest::kXmlAnswerBodyLimit, 'x') + "</x></mainid>";
    // Each case asks for a page of its own, so that none meets the page the case before cached.
    const struct
    {
        const char* name;
        std::string body;
        const char16_t* member;
    } cases[] = {
        {"cut before the root closes", "<mainid><main_id>aminji</main_id>", u"minji"},
        {"no body", "", u"jiwoo"},
        {"over the byte limit", oversized, u"junho"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const int connections = m_server.GetConnectionCount();
        m_server.SetAnswer(Answer(200, item.body));
        CMemberMainIdRequest first;
        first.SetMemberId(item.member);
        ASSERT_TRUE(Run(first));
        EXPECT_EQ(200, first.GetStatus());
        EXPECT_TRUE(first.IsAnswerMalformed());
        EXPECT_TRUE(first.GetMainId().main_id.IsEmpty());
        ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
        m_server.SetAnswer(Answer(200, whole));
        CMemberMainIdRequest second;
        second.SetMemberId(item.member);
        ASSERT_TRUE(Run(second));
        EXPECT_FALSE(second.IsAnswerMalformed());
        EXPECT_EQ(CString(u"aminji"), second.GetMainId().main_id);
        EXPECT_EQ(connections + 2, m_server.GetConnectionCount());
    }
}

// A picture has a byte limit of its own: a picture over it brings no bytes, one within it all of
// them.
TEST_F(RequestManagerThreads, APictureOverItsByteLimitBringsNoBytes)
{
    const struct
    {
        std::size_t size;
        int expected;
    } cases[] = {
        {static_cast<std::size_t>(CDownloadRequest::kPictureBodyLimit) + 1, 0},
        {static_cast<std::size_t>(CApiRequest::kXmlAnswerBodyLimit) + 1,
         CApiRequest::kXmlAnswerBodyLimit + 1},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.size);
        m_server.SetAnswer(Answer(200, "\xFF\xD8" + std::string(item.size - 2, 'j')));
        CDownloadRequest picture;
        picture.SetUrl(u"http://svc.example.test/p.jpg");
        picture.SetCacheMode(CApiRequest::kCacheNever);
        ASSERT_TRUE(Run(picture));
        EXPECT_EQ(200, picture.GetStatus());
        EXPECT_EQ(item.expected, picture.GetDownload().GetLength());
    }
}

TEST_F(RequestManagerThreads, NoDataConnectionCallsBackWithMinus999)
{
    platform::SetConnMgrFailure(true);
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(request));
    const auto calls = m_log.Calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(CApiRequest::kStatusNoConnection, calls[0].status);
    EXPECT_EQ(0, request.responses.load());
    EXPECT_EQ(0, m_server.GetConnectionCount());
    // The attempt of the call and the one at the worker's end.
    EXPECT_EQ(2, platform::GetConnMgrCounts().failed);
    EXPECT_EQ(1, m_busy.starts);
    EXPECT_EQ(1, m_busy.stops);
}

TEST_F(RequestManagerThreads, SilenceEndsTheCallAfterTenSecondsWithMinus1000)
{
    m_server.SetScript({ServerStep::Silence()});
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    AwaitAnswerWait(0, listeners);
    m_clock.Advance(CRequestManager::kAnswerWaitMilliseconds - 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_log.Calls().empty());
    m_clock.Advance(1);
    ASSERT_TRUE(m_log.WaitFor(1));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, m_log.Calls()[0].status);
    EXPECT_EQ(0, request.responses.load());
    EXPECT_FALSE(m_folder.FileExists("HmydCache") &&
                 CUnlockedReader(CTemporaryProgramFolder::PhonePath("HmydCache"))
                         .Number("select count(*) from STRING_CACHE;") > 0);
    EXPECT_EQ(1, m_busy.stops);
}

// A server that sends a byte now and then holds the manager only as long as a whole answer may
// take; then the call ends unanswered and the manager takes calls again.
TEST_F(RequestManagerThreads, ATrickleEndsTheCallAtTheAnswerTimeLimit)
{
    m_server.SetScript(
        {ServerStep::Bytes("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"), ServerStep::FedByTest()});
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    AwaitAnswerWait(0, listeners);
    ASSERT_TRUE(TrickleUntilJustBefore(m_server, m_clock, CRequestManager::kAnswerTimeLimitMilliseconds,
                                       CRequestManager::kAnswerWaitMilliseconds / 2, listeners + 1));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_log.Calls().empty());
    EXPECT_TRUE(m_manager->IsBusy());
    m_clock.Advance(1);
    ASSERT_TRUE(m_log.WaitFor(1));
    ASSERT_TRUE(WaitIdle());
    m_server.EndFeed();
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, m_log.Calls()[0].status);
    EXPECT_EQ(0, request.responses.load());

    m_server.SetAnswer(Answer(200, "next"));
    CProbeRequest next(HTTP_GET, u"probe/next");
    ASSERT_TRUE(Run(next));
    EXPECT_EQ(CString(u"next"), next.body);
}

// The URL cache keeps the answer as the live call used it, so a call answered from the cache
// reads what the live one read.
TEST_F(RequestManagerThreads, TheCacheKeepsTheAnswerAsItWasUsed)
{
    const struct
    {
        const char16_t* path;
        std::string answer;
        const char16_t* body;
        // The bytes the cache keeps: head and body as the live call split them.
        std::string stored;
    } cases[] = {
        {u"probe/extra", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody<more/>", u"body",
         "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"},
        {u"probe/chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", u"abcde",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nabcde"},
        {u"probe/interim", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         u"ok", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {u"probe/empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", u"",
         "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {u"probe/zeros", std::string("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab\0\0c", 43), u"ab",
         std::string("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab\0\0c", 43)},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.path));
        const int connections = m_server.GetConnectionCount();
        m_server.SetAnswer(item.answer);
        CProbeRequest live(HTTP_GET, item.path);
        ASSERT_TRUE(Run(live));
        EXPECT_EQ(200, live.GetStatus());
        EXPECT_EQ(CString(item.body), live.body);
        ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
        const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
        EXPECT_EQ(
            std::vector<std::string>{HexOf(item.stored)},
            raw.Column("select hex(DATA) from STRING_CACHE where URL like '%" + ToUtf8(item.path) + "';"));

        CProbeRequest cached(HTTP_GET, item.path);
        ASSERT_TRUE(Run(cached));
        EXPECT_EQ(connections + 1, m_server.GetConnectionCount());
        EXPECT_EQ(200, cached.GetStatus());
        EXPECT_EQ(live.body, cached.body);
    }
}

TEST_F(RequestManagerThreads, ASecondSubmitWaitsFiveSecondsForARunningCall)
{
    m_server.SetScript({ServerStep::Silence()});
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest first(HTTP_GET, u"probe/first");
    ASSERT_TRUE(m_manager->Submit(&first, 1));
    AwaitAnswerWait(0, listeners);

    CProbeRequest second(HTTP_GET, u"probe/second");
    std::atomic<int> submitted{-1};
    std::thread other([&] { submitted = m_manager->Submit(&second, 1) ? 1 : 0; });
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 2));
    m_clock.Advance(CRequestManager::kBusyWaitMilliseconds - 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(-1, submitted.load());
    m_clock.Advance(1);
    other.join();
    EXPECT_EQ(0, submitted.load());
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, second.GetStatus());
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, first.GetStatus());

    // The running call is untouched: it ends on its own time-out and reaches its own callback.
    m_clock.Advance(CRequestManager::kAnswerWaitMilliseconds - CRequestManager::kBusyWaitMilliseconds);
    ASSERT_TRUE(m_log.WaitFor(1));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(&first, m_log.Calls()[0].request);
    EXPECT_EQ(1, m_server.GetConnectionCount());
    EXPECT_EQ(0u, m_server.GetRequest(0).find("GET /probe/first "));
}

TEST_F(RequestManagerThreads, ASecondSubmitDuringALookUpGetsItsOwnAnswer)
{
    m_server.SetAnswer(Answer(200, "page A"));
    CProbeRequest storeA(HTTP_GET, u"probe/a");
    ASSERT_TRUE(Run(storeA));
    m_server.SetAnswer(Answer(200, "page B"));

    CQueueGate gate;
    gate.Close();
    CProbeRequest cachedA(HTTP_GET, u"probe/a");
    ASSERT_TRUE(m_manager->Submit(&cachedA, 1));
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest networkB(HTTP_GET, u"probe/b");
    std::atomic<int> submitted{-1};
    std::thread other([&] { submitted = m_manager->Submit(&networkB, 1) ? 1 : 0; });
    // The second submit waits for the look-up in flight.
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    EXPECT_EQ(-1, submitted.load());
    gate.Open();
    other.join();
    EXPECT_EQ(1, submitted.load());
    ASSERT_TRUE(m_log.WaitFor(3));
    ASSERT_TRUE(WaitIdle());

    const auto calls = m_log.Calls();
    EXPECT_EQ(&cachedA, calls[1].request);
    EXPECT_EQ(&networkB, calls[2].request);
    EXPECT_EQ(CString(u"page A"), cachedA.body);
    EXPECT_EQ(CString(u"page B"), networkB.body);
    EXPECT_EQ(1, cachedA.responses.load());
    EXPECT_EQ(1, networkB.responses.load());
    EXPECT_EQ(2, m_server.GetConnectionCount());
}

TEST_F(RequestManagerThreads, CancelDuringTheConnectionSetUpEndsTheCallWithoutCallback)
{
    platform::SetConnMgrDelay(CConnectionManager::kEstablishTimeoutMilliseconds);
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest request(HTTP_GET, u"probe/page");
    request.SetCacheMode(CApiRequest::kCacheNever);
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    // The worker waits on the clock for the connection.
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));

    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_manager->Cancel());
    // The set-up was woken, not waited out: it never came up and Cancel did not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kPatience);
    EXPECT_EQ(0, platform::GetConnMgrCounts().established);
    EXPECT_FALSE(m_manager->IsBusy());
    EXPECT_TRUE(request.IsCancelled());
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, request.GetStatus());
    EXPECT_EQ(0, request.responses.load());
    EXPECT_EQ(0, m_server.GetConnectionCount());
    EXPECT_EQ(1, m_busy.starts);
    EXPECT_EQ(1, m_busy.stops);
    EXPECT_EQ(0, platform::GetConnMgrCounts().open);
    EXPECT_FALSE(m_manager->Cancel());
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_log.Calls().empty());
}

TEST_F(RequestManagerThreads, CancelDuringTheReceiveEndsTheCallAndTheManagerGoesOn)
{
    m_server.SetScript({ServerStep::Silence()});
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    AwaitAnswerWait(0, listeners);

    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_manager->Cancel());
    // The receive was woken, not waited out to its 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kPatience);
    EXPECT_FALSE(m_manager->IsBusy());
    // The connection was closed by the worker itself.
    EXPECT_TRUE(m_server.WaitForFinished(1));
    EXPECT_EQ(0, request.responses.load());
    EXPECT_EQ(1, m_busy.starts);
    EXPECT_EQ(1, m_busy.stops);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_log.Calls().empty());

    m_server.SetAnswer(Answer(200, "later"));
    CProbeRequest next(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(next));
    EXPECT_EQ(200, next.GetStatus());
    EXPECT_FALSE(next.IsCancelled());
    EXPECT_EQ(&next, m_log.Calls()[0].request);
}

// Where a worker is still busy with the call when the screen cancels it: reading a long answer,
// or inside the callback. After the hold each writes into the object the screen owns.
struct CHeldCall
{
    CThreadHold* readingHold = nullptr;
    CThreadHold* callbackHold = nullptr;
    // Set by the test once Cancel has returned; the held thread notes whether it went on after.
    std::atomic<bool>* cancelReturned = nullptr;
    std::atomic<bool>* touchedAfterCancel = nullptr;

    void Resume(CThreadHold* hold)
    {
        hold->Enter();
        // Gives a Cancel that wrongly returned time to return and free what the thread goes on
        // touching.
        std::this_thread::sleep_for(20ms);
        if (cancelReturned->load()) {
            *touchedAfterCancel = true;
        }
    }
};

class CHeldRequest : public CProbeRequest
{
public:
    explicit CHeldRequest(CHeldCall& held) : CProbeRequest(HTTP_GET, u"probe/long"), m_held(held) {}

    int OnResponse(CHttpResponse* response) override
    {
        if (m_held.readingHold != nullptr) {
            m_held.Resume(m_held.readingHold);
        }
        return CProbeRequest::OnResponse(response);
    }

private:
    CHeldCall& m_held;
};

// The screen's side of the callback.
struct CHeldReceiver
{
    static int OnDone(void* user, CApiRequest* request)
    {
        auto* receiver = static_cast<CHeldReceiver*>(user);
        if (receiver->held->callbackHold != nullptr) {
            receiver->held->Resume(receiver->held->callbackHold);
        }
        receiver->finished.push_back(request->GetStatus());
        return 0;
    }

    CHeldCall* held = nullptr;
    std::vector<int> finished;
};

// The screen goes away while the worker still reads its request or runs its callback, and the
// wait inside Cancel runs out on the program clock first: Cancel still returns only once nothing
// of the call touches the request or the screen any more, and no callback follows.
TEST_F(RequestManagerThreads, NothingOfACancelledCallRunsAfterCancelWhateverTheClockDoes)
{
    for (const bool inCallback : {false, true}) {
        SCOPED_TRACE(inCallback ? "held in the callback" : "held reading the answer");
        CThreadHold hold;
        std::atomic<bool> cancelReturned{false};
        std::atomic<bool> touchedAfterCancel{false};
        CHeldCall held;
        (inCallback ? held.callbackHold : held.readingHold) = &hold;
        held.cancelReturned = &cancelReturned;
        held.touchedAfterCancel = &touchedAfterCancel;
        auto receiver = std::make_unique<CHeldReceiver>();
        receiver->held = &held;
        auto request = std::make_unique<CHeldRequest>(held);
        request->SetCacheMode(CApiRequest::kCacheNever);

        m_server.SetAnswer(Answer(200, "a long page"));
        ASSERT_TRUE(m_manager->SetCallback(receiver.get(), CHeldReceiver::OnDone));
        ASSERT_TRUE(m_manager->Submit(request.get(), 1));
        ASSERT_TRUE(hold.AwaitEntered());

        const std::size_t listeners = platform::GetClockListenerCount();
        std::thread clock([&] {
            // Cancel waits on the program clock for the worker: the clock runs past that wait,
            // and once the wait is over the worker goes on.
            if (CManualClock::AwaitListeners(listeners + 1)) {
                m_clock.Advance(CRequestManager::kCancelWaitMilliseconds);
            }
            WaitUntil([&] { return platform::GetClockListenerCount() <= listeners; });
            hold.Open();
        });
        EXPECT_TRUE(m_manager->Cancel());
        cancelReturned = true;
        // The screen and its request go.
        request.reset();
        receiver.reset();
        clock.join();

        EXPECT_FALSE(touchedAfterCancel.load());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(m_busy.starts.load(), m_busy.stops.load());
    }

    // The manager takes the next call as usual.
    ASSERT_TRUE(m_manager->SetCallback(&m_log, CCallbackLog::Record));
    m_server.SetAnswer(Answer(200, "next"));
    CProbeRequest next(HTTP_GET, u"probe/next");
    ASSERT_TRUE(Run(next));
    EXPECT_EQ(CString(u"next"), next.body);
}

// A request submitted again starts the call afresh: when the new call gets no answer, nothing of
// the last one (status, the service's error information, the record) is left to pass for its own.
TEST_F(RequestManagerThreads, ARequestSubmittedAgainKeepsNothingOfItsLastAnswer)
{
    const std::string mainId = "<data><main_id>m-77</main_id></data>";
    const std::string refusal = "<HttpStatusData><Description>busy now</Description>"
                                "<HttpStatusCode>9</HttpStatusCode><Code>C1</Code></HttpStatusData>";
    const struct
    {
        const char* name;
        std::string firstAnswer;
        int firstStatus;
        bool secondConnects;
        int secondStatus;
    } cases[] = {
        {"answered, then no data connection", Answer(200, mainId), 200, false,
         CApiRequest::kStatusNoConnection},
        {"answered, then no answer", Answer(200, mainId), 200, true, CApiRequest::kStatusNoAnswer},
        {"refused, then no data connection", Answer(500, refusal), 500, false,
         CApiRequest::kStatusNoConnection},
        {"refused, then no answer", Answer(500, refusal), 500, true, CApiRequest::kStatusNoAnswer},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CMainIdRequest request;
        request.SetAuthToken(u"KEY-1");
        request.SetCacheMode(CApiRequest::kCacheNever);
        m_server.SetAnswer(item.firstAnswer);
        ASSERT_TRUE(Run(request));
        ASSERT_EQ(item.firstStatus, request.GetStatus());
        // The first answer was read, so there is something to forget.
        ASSERT_FALSE(request.GetMainId().main_id.IsEmpty() && request.GetErrorInfo().Description.IsEmpty());

        platform::SetConnMgrFailure(!item.secondConnects);
        m_server.SetScript({ServerStep::End()});
        const std::size_t callsBefore = m_log.Calls().size();
        ASSERT_TRUE(Run(request));
        platform::SetConnMgrFailure(false);

        EXPECT_EQ(item.secondStatus, m_log.Calls()[callsBefore].status);
        EXPECT_EQ(item.secondStatus, request.GetStatus());
        EXPECT_TRUE(request.GetMainId().main_id.IsEmpty());
        const CApiErrorInfo& error = request.GetErrorInfo();
        EXPECT_TRUE(error.Description.IsEmpty());
        EXPECT_TRUE(error.HttpStatusCode.IsEmpty());
        EXPECT_TRUE(error.Code.IsEmpty());
    }
}

// A request cancelled once is not taken for cancelled when it is submitted again.
TEST_F(RequestManagerThreads, ARequestSubmittedAgainAfterCancelIsNoLongerCancelled)
{
    m_server.SetScript({ServerStep::Silence()});
    const std::size_t listeners = platform::GetClockListenerCount();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    AwaitAnswerWait(0, listeners);
    ASSERT_TRUE(m_manager->Cancel());
    ASSERT_TRUE(request.IsCancelled());

    m_server.SetAnswer(Answer(200, "again"));
    ASSERT_TRUE(Run(request));
    EXPECT_FALSE(request.IsCancelled());
    EXPECT_EQ(200, request.GetStatus());
    EXPECT_EQ(CString(u"again"), request.body);
}

// Once the callback has run, the owner may delete its request while the worker still ends (it
// asks for the data connection once more): a Cancel then leaves the request alone.
TEST_F(RequestManagerThreads, ACancelWhileTheWorkerEndsLeavesTheAnsweredRequestAlone)
{
    constexpr DWORD kDelay = CConnectionManager::kEstablishTimeoutMilliseconds / 2;
    platform::SetConnMgrDelay(kDelay);
    m_server.SetAnswer(Answer(200, "page"));
    auto request = std::make_unique<CProbeRequest>(HTTP_GET, u"probe/page");
    request->SetCacheMode(CApiRequest::kCacheNever);
    const std::size_t listeners = platform::GetClockListenerCount();
    ASSERT_TRUE(m_manager->Submit(request.get(), 1));
    // The worker waits on the clock for its data connection, then is answered.
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    m_clock.Advance(kDelay);
    ASSERT_TRUE(m_log.WaitFor(1));
    EXPECT_EQ(200, request->GetStatus());
    // Its last request for the connection waits on the clock again.
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    ASSERT_TRUE(m_manager->IsBusy());

    // The call of the request has ended: its owner's cancel of it changes nothing.
    EXPECT_FALSE(m_manager->CancelRequest(request.get()));
    EXPECT_FALSE(m_manager->CancelRequest(nullptr));
    request.reset();
    EXPECT_TRUE(m_manager->Cancel());
    EXPECT_FALSE(m_manager->IsBusy());
    EXPECT_FALSE(m_manager->Cancel());
    EXPECT_EQ(1u, m_log.Calls().size());
    platform::SetConnMgrDelay(0);
}

TEST_F(RequestManagerThreads, CancelWithNothingInFlightChangesNothing)
{
    EXPECT_FALSE(m_manager->Cancel());
    m_server.SetAnswer(Answer(200, "done"));
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(request));
    EXPECT_FALSE(m_manager->Cancel());
    EXPECT_FALSE(request.IsCancelled());
    EXPECT_EQ(200, request.GetStatus());
}

TEST_F(RequestManagerThreads, CancelDuringALookUpTakesItBack)
{
    CQueueGate gate;
    gate.Close();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    EXPECT_TRUE(m_manager->IsBusy());
    EXPECT_TRUE(m_manager->Cancel());
    EXPECT_FALSE(m_manager->IsBusy());
    EXPECT_TRUE(request.IsCancelled());
    EXPECT_EQ(0, CCacheQueue::GetInstance()->GetPendingCount());
    gate.Open();
    ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_log.Calls().empty());
    EXPECT_EQ(0, m_server.GetConnectionCount());
    EXPECT_EQ(0, m_busy.starts);
}

TEST_F(RequestManagerThreads, AResetDuringALookUpSendsTheCallToTheNetwork)
{
    m_server.SetAnswer(Answer(200, "cached"));
    CProbeRequest first(HTTP_GET, u"probe/page");
    ASSERT_TRUE(Run(first));

    CQueueGate gate;
    gate.Close();
    CProbeRequest request(HTTP_GET, u"probe/page");
    ASSERT_TRUE(m_manager->Submit(&request, 1));
    // What another manager's write does to the cache.
    EXPECT_TRUE(CCacheQueue::GetInstance()->Reset());
    m_server.SetAnswer(Answer(200, "after the write"));
    gate.Open();
    ASSERT_TRUE(m_log.WaitFor(2));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(&request, m_log.Calls()[1].request);
    EXPECT_EQ(CString(u"after the write"), request.body);
    EXPECT_EQ(2, m_server.GetConnectionCount());
}

TEST_F(RequestManagerThreads, DeletingAManagerWithALookUpInFlightNeverCallsItBack)
{
    CQueueGate gate;
    gate.Close();
    auto manager = std::make_unique<CRequestManager>();
    CCallbackLog log;
    ASSERT_TRUE(manager->SetCallback(&log, CCallbackLog::Record));
    auto request = std::make_unique<CProbeRequest>(HTTP_GET, u"probe/page");
    ASSERT_TRUE(manager->Submit(request.get(), 0));
    manager.reset();
    request.reset();
    gate.Open();
    ASSERT_TRUE(WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(0, m_server.GetConnectionCount());
}

TEST_F(RequestManagerThreads, ArgumentsAndBuildFailuresAreRefused)
{
    EXPECT_FALSE(m_manager->SetCallback(&m_log, nullptr));
    EXPECT_FALSE(m_manager->Submit(nullptr, 1));

    class CUnbuildable : public CProbeRequest
    {
    public:
        CUnbuildable() : CProbeRequest(HTTP_GET, u"x") {}
        bool Build(CHttpRequest* message) override { return false; }
    } unbuildable;
    EXPECT_FALSE(m_manager->Submit(&unbuildable, 1));
    EXPECT_FALSE(m_manager->IsBusy());
    EXPECT_EQ(0, m_busy.starts);
    EXPECT_EQ(0, m_server.GetConnectionCount());
}

TEST_F(RequestManagerThreads, ManagersRunTheirCallsSideBySide)
{
    m_server.SetAnswer(Answer(200, "same"));
    constexpr int kManagers = 3;
    constexpr int kCallsEach = 4;
    std::vector<std::thread> threads;
    std::atomic<int> answered{0};
    for (int m = 0; m < kManagers; ++m) {
        threads.emplace_back([&, m] {
            CCallbackLog log;
            CRequestManager manager;
            ASSERT_TRUE(manager.SetCallback(&log, CCallbackLog::Record));
            for (int i = 0; i < kCallsEach; ++i) {
                const std::u16string path = u"probe/m" + std::u16string(1, static_cast<char16_t>(u'0' + m)) +
                                            u"/" + std::u16string(1, static_cast<char16_t>(u'0' + i));
                CProbeRequest request(i % 2 == 0 ? HTTP_GET : HTTP_POST, path.c_str());
                ASSERT_TRUE(manager.Submit(&request, 1));
                ASSERT_TRUE(log.WaitFor(static_cast<std::size_t>(i + 1)));
                ASSERT_TRUE(WaitUntil([&] { return !manager.IsBusy(); }));
                if (request.GetStatus() == 200 && request.body == CString(u"same")) {
                    ++answered;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(kManagers * kCallsEach, answered.load());
    EXPECT_EQ(m_busy.starts.load(), m_busy.stops.load());
    EXPECT_EQ(0, platform::GetConnMgrCounts().open);
}

// Notes the host id of each worker of the manager that calls back, and holds that worker, after
// its function returned, in its exit (where its thread-local objects go) until the test opens the
// hold. Going away, it opens and deletes the manager, which waits until its workers have ended.
struct CWorkerExits
{
    explicit CWorkerExits(std::unique_ptr<CRequestManager>& manager) : manager(manager) {}
    ~CWorkerExits()
    {
        hold.Open();
        manager.reset();
    }
    CWorkerExits(const CWorkerExits&) = delete;
    CWorkerExits& operator=(const CWorkerExits&) = delete;

    struct CExitHolder
    {
        CThreadHold* hold = nullptr; // not owned: the test's
        ~CExitHolder()
        {
            if (hold != nullptr) {
                hold->Enter();
            }
        }
    };

    static int Record(void* user, CApiRequest* request)
    {
        auto* exits = static_cast<CWorkerExits*>(user);
        thread_local CExitHolder holder;
        holder.hold = &exits->hold;
        exits->log.Record(&exits->log, request);
        std::lock_guard<std::mutex> guard(exits->lock);
        exits->hostIds.push_back(gettid());
        return 0;
    }

    std::vector<pid_t> HostIds()
    {
        std::lock_guard<std::mutex> guard(lock);
        return hostIds;
    }

    std::unique_ptr<CRequestManager>& manager; // not owned: the fixture's
    CCallbackLog log;
    CThreadHold hold;
    std::mutex lock;
    std::vector<pid_t> hostIds;
};

TEST_F(RequestManagerThreads, ASubmitStartsItsWorkerOnlyOnceTheLastOneHasEnded)
{
    m_server.SetAnswer(Answer(200, "<data/>"));
    // The requests outlive the manager, which the exits delete.
    CProbeRequest first(HTTP_POST, u"probe/first");
    CProbeRequest second(HTTP_POST, u"probe/second");
    CWorkerExits exits(m_manager);
    ASSERT_TRUE(m_manager->SetCallback(&exits, CWorkerExits::Record));
    ASSERT_TRUE(m_manager->Submit(&first, 1));
    ASSERT_TRUE(exits.log.WaitFor(1));
    ASSERT_TRUE(exits.hold.AwaitEntered());
    ASSERT_TRUE(WaitIdle());

    // The manager is idle, its worker still ends: the next call waits for it.
    std::atomic<int> submitted{-1};
    std::thread submitter([&] { submitted = m_manager->Submit(&second, 1) ? 1 : 0; });
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(-1, submitted.load());
    EXPECT_EQ(1, m_server.GetConnectionCount());
    EXPECT_TRUE(IsThreadListed(exits.HostIds()[0]));

    exits.hold.Open();
    submitter.join();
    EXPECT_EQ(1, submitted.load());
    ASSERT_TRUE(exits.log.WaitFor(2));
    EXPECT_FALSE(IsThreadListed(exits.HostIds()[0]));
    EXPECT_EQ(200, second.GetStatus());
    EXPECT_EQ(2, m_server.GetConnectionCount());
}

} // namespace
