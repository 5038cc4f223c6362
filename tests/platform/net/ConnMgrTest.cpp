/*
 * Exercises the connection manager: mapping a URL to a network GUID, establishing and releasing
 * connections, and the hooks that make an establish fail, wait or be cancelled. The fixture resets
 * the manager before and after each test, because its counters and hooks live outside the test
 * objects. Tests build a valid request with MakeInfo, then pass it on or spoil one field. The
 * threaded tests run the establish on a worker and wait until it listens on the clock before they
 * cancel it or advance the time.
 */
#include "platform/ConnMgr.h"
#include "platform/Com.h"
#include "platform/NetCancel.h"
#include "support/ManualClock.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

namespace {

class ConnMgrFixture : public ::testing::Test
{
protected:
    void SetUp() override { platform::ResetConnMgr(); }
    void TearDown() override { platform::ResetConnMgr(); }

    static CONNMGR_CONNECTIONINFO MakeInfo()
    {
        CONNMGR_CONNECTIONINFO info;
        std::memset(&info, 0, sizeof(info));
        // The establish checks this size: the same request with 12 here is refused with
        // E_INVALIDARG.
        info.cbSize = sizeof(info);
        info.dwParams = CONNMGR_PARAM_GUIDDESTNET;
        info.dwFlags = CONNMGR_FLAG_PROXY_HTTP;
        info.dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE;
        DWORD index = 0;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return.
        EXPECT_EQ(S_OK, ConnMgrMapURL(u"http://portal.example.test/", &info.guidDestNet, &index));
        return info;
    }
};

TEST_F(ConnMgrFixture, MapsEveryUrlToTheOneNetwork)
{
    GUID first{};
    GUID second{};
    DWORD index = 0;
    EXPECT_EQ(S_OK, ConnMgrMapURL(u"http://a.example.test/", &first, &index));
    // A null index is accepted and leads to the same network as index 0.
    EXPECT_EQ(S_OK, ConnMgrMapURL(u"http://b.example.test/x", &second, nullptr));
    EXPECT_TRUE(first == second);
    // The network's identifier is the GUID that COM compares as well.
    EXPECT_TRUE(IsEqualGUID(first, second));
    EXPECT_FALSE(IsEqualIID(first, IID_IUnknown));
    EXPECT_NE(0u, first.Data1);
    // Networks are counted from 0, so with a single network index 1 is already past the end.
    index = 1;
    EXPECT_TRUE(FAILED(ConnMgrMapURL(u"http://a.example.test/", &first, &index)));
    EXPECT_TRUE(FAILED(ConnMgrMapURL(nullptr, &first, nullptr)));
}

TEST_F(ConnMgrFixture, EstablishesAtOnceAndReleases)
{
    CONNMGR_CONNECTIONINFO info = MakeInfo();
    HANDLE connection = nullptr;
    DWORD status = 0;
    ASSERT_EQ(S_OK, ConnMgrEstablishConnectionSync(&info, &connection, 25000, &status));
    EXPECT_NE(nullptr, connection);
    EXPECT_EQ(static_cast<DWORD>(CONNMGR_STATUS_CONNECTED), status);
    HANDLE second = nullptr;
    ASSERT_EQ(S_OK, ConnMgrEstablishConnectionSync(&info, &second, 25000, &status));
    // Even for the same request each establish gives a handle of its own, and each needs its own
    // release.
    EXPECT_NE(connection, second);
    EXPECT_EQ(2, platform::GetConnMgrCounts().open);
    EXPECT_EQ(S_OK, ConnMgrReleaseConnection(connection, 1));
    // A handle can be released once. The refused second release changes no count: one connection
    // stays open and one is released.
    EXPECT_TRUE(FAILED(ConnMgrReleaseConnection(connection, 1)));
    EXPECT_EQ(1, platform::GetConnMgrCounts().open);
    EXPECT_EQ(1, platform::GetConnMgrCounts().released);

    info.cbSize = 12;
    EXPECT_EQ(E_INVALIDARG, ConnMgrEstablishConnectionSync(&info, &connection, 25000, &status));
}

TEST_F(ConnMgrFixture, FailureAndDelayHooks)
{
    CONNMGR_CONNECTIONINFO info = MakeInfo();
    HANDLE connection = nullptr;
    DWORD status = 0;
    platform::SetConnMgrFailure(true);
    EXPECT_TRUE(FAILED(ConnMgrEstablishConnectionSync(&info, &connection, 25000, &status)));
    // The status is written on failure too, and tells this failure from a time-out or a cancel.
    EXPECT_EQ(static_cast<DWORD>(CONNMGR_STATUS_CONNECTIONFAILED), status);
    EXPECT_EQ(1, platform::GetConnMgrCounts().failed);
    platform::SetConnMgrFailure(false);

    platform::SetConnMgrDelay(40);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(S_OK, ConnMgrEstablishConnectionSync(&info, &connection, 25000, &status));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(35));

    // A delay past the time-out ends at the time-out, unconnected: long before the delay, which
    // is far past the patience.
    platform::SetConnMgrDelay(10 * kPatienceMilliseconds);
    const auto waited = std::chrono::steady_clock::now();
    EXPECT_TRUE(FAILED(ConnMgrEstablishConnectionSync(&info, &connection, 30, &status)));
    EXPECT_EQ(static_cast<DWORD>(CONNMGR_STATUS_WAITINGCONNECTION), status);
    EXPECT_LT(std::chrono::steady_clock::now() - waited, kPatience);
}

class ConnMgrThreads : public ConnMgrFixture
{};

TEST_F(ConnMgrThreads, CancelWakesASlowEstablish)
{
    // The delay of 60 s is longer than the time-out of 25 s, so the establish cannot connect by
    // itself, and the canceled status shows what ended it.
    platform::SetConnMgrDelay(60000);
    platform::CNetCancel cancel;
    std::atomic<HRESULT> result{S_OK};
    std::atomic<DWORD> status{0};
    // Counted before the worker starts, so that one listener more can only be noticed after the
    // establish has begun to wait.
    const std::size_t listeners = platform::GetClockListenerCount();
    std::thread worker([&] {
        // Attached inside the worker, on the thread that makes the blocking call.
        platform::AttachNetCancel(&cancel);
        CONNMGR_CONNECTIONINFO info = MakeInfo();
        HANDLE connection = nullptr;
        DWORD out = 0;
        result = ConnMgrEstablishConnectionSync(&info, &connection, 25000, &out);
        status = out;
        platform::AttachNetCancel(nullptr);
    });
    // The establish waits out its delay on the clock when the cancel comes.
    EXPECT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    cancel.Cancel();
    worker.join();
    EXPECT_TRUE(FAILED(result.load()));
    EXPECT_EQ(static_cast<DWORD>(CONNMGR_STATUS_CONNECTIONCANCELED), status.load());
    EXPECT_EQ(0, platform::GetConnMgrCounts().open);
}

TEST_F(ConnMgrThreads, ADelayFollowsTheManualClock)
{
    // Declared ahead of the worker, so the manual clock is in place before the establish begins to
    // wait on it.
    CManualClock clock;
    platform::SetConnMgrDelay(5000);
    // A future can be waited on with a limit, which join cannot, so a stuck establish shows up as
    // a failed check.
    std::promise<HRESULT> done;
    std::future<HRESULT> outcome = done.get_future();
    std::thread worker([&] {
        CONNMGR_CONNECTIONINFO info = MakeInfo();
        HANDLE connection = nullptr;
        done.set_value(ConnMgrEstablishConnectionSync(&info, &connection, 25000, nullptr));
    });
    // The worker is joined whatever happens, so no check before it may end the test.
    EXPECT_TRUE(CManualClock::AwaitListeners(1));
    // 4999 of the 5000 ms leave the delay one short, so the result must still be missing after 50
    // ms of real time. The single millisecond that follows completes it.
    clock.Advance(4999);
    EXPECT_EQ(std::future_status::timeout, outcome.wait_for(std::chrono::milliseconds(50)));
    clock.Advance(1);
    EXPECT_EQ(std::future_status::ready, outcome.wait_for(kPatience));
    worker.join();
    EXPECT_EQ(S_OK, outcome.get());
    EXPECT_EQ(1, platform::GetConnMgrCounts().open);
}

} // namespace
