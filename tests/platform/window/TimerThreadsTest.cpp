// Timers on the platform clock: set from any thread, fired on the window's thread, in periods
// of the clock.
#include "TestWindow.h"

#include "platform/Messages.h"
#include "platform/TestDriver.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using windowtest::CMessageLog;
using windowtest::CTestWindow;

namespace {

// The window is the last member, so it is destroyed first, while the log it writes to still
// exists.
class TimerThreads : public testing::Test
{
protected:
    // The timer ids that fired since the last call, in order; all on this thread.
    std::vector<WPARAM> Fired()
    {
        m_driver.PumpUntilIdle();
        std::vector<WPARAM> ids;
        for (const auto& entry : m_log.Entries()) {
            if (entry.message == WM_TIMER) {
                EXPECT_EQ(entry.thread, std::this_thread::get_id());
                ids.push_back(entry.wParam);
            }
        }
        // Clearing here is what limits the next call to newer timers; messages of other kinds are
        // dropped as well.
        m_log.Clear();
        return ids;
    }

    platform::CTestDriver m_driver;
    CMessageLog m_log;
    CTestWindow m_window{m_log};
};

TEST_F(TimerThreads, ATimerSetFromAWorkerFiresOnTheWindowsThread)
{
    const HWND window = m_window.Handle();
    UINT_PTR first = 0;
    UINT_PTR second = 0;
    std::thread worker([&] {
        first = SetTimer(window, 1000, 100, nullptr);
        second = SetTimer(window, 1001, 250, nullptr);
    });
    // After the join the returned ids can be read without a lock, and both timers are known to be
    // set.
    worker.join();
    EXPECT_EQ(first, 1000u);
    EXPECT_EQ(second, 1001u);

    EXPECT_TRUE(Fired().empty());
    // The clock stops one millisecond short of the first period, so a timer that fires early is
    // caught.
    m_driver.AdvanceClock(99);
    EXPECT_TRUE(Fired().empty());
    m_driver.AdvanceClock(1);
    EXPECT_EQ(Fired(), (std::vector<WPARAM>{1000}));
    // The clock is now at 250: timer 1000 is due for its second period since 200, and timer 1001
    // reaches its first.
    m_driver.AdvanceClock(150);
    EXPECT_EQ(Fired(), (std::vector<WPARAM>{1000, 1001}));
}

TEST_F(TimerThreads, ATimerThatFellBehindFiresOnceAndKeepsItsPeriod)
{
    SetTimer(m_window.Handle(), 7, 100, nullptr);
    // Ten periods of 100 have passed by 1050, yet one message is expected. The next is due at
    // 1100, so the steps below stop at 1099 and then reach it.
    m_driver.AdvanceClock(1050);
    EXPECT_EQ(Fired(), (std::vector<WPARAM>{7}));
    // The periods stay on the clock's multiples of 100 from when it was set.
    m_driver.AdvanceClock(49);
    EXPECT_TRUE(Fired().empty());
    m_driver.AdvanceClock(1);
    EXPECT_EQ(Fired(), (std::vector<WPARAM>{7}));
}

TEST_F(TimerThreads, SettingAgainRestartsAndKillingStops)
{
    const HWND window = m_window.Handle();
    SetTimer(window, 3, 100, nullptr);
    m_driver.AdvanceClock(80);
    // Setting the same id again at 80 moves the due time from 100 to 180. Nothing has fired at
    // 160, and the last 20 bring it.
    SetTimer(window, 3, 100, nullptr);
    m_driver.AdvanceClock(80);
    EXPECT_TRUE(Fired().empty());
    m_driver.AdvanceClock(20);
    EXPECT_EQ(Fired(), (std::vector<WPARAM>{3}));

    EXPECT_TRUE(KillTimer(window, 3));
    // The first call removed the timer, so the second finds none and says so.
    EXPECT_FALSE(KillTimer(window, 3));
    m_driver.AdvanceClock(500);
    EXPECT_TRUE(Fired().empty());
}

TEST_F(TimerThreads, TimerMessagesWaitForPostedMessages)
{
    const HWND window = m_window.Handle();
    SetTimer(window, 9, 10, nullptr);
    // The timer is already due when the message is posted, and still the posted message has to
    // come first.
    m_driver.AdvanceClock(10);
    PostMessageW(window, WM_USER + 1, 0, 0);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_log.Kinds({WM_USER + 1, WM_TIMER}), (std::vector<UINT>{WM_USER + 1, WM_TIMER}));
}

TEST_F(TimerThreads, AWaitingThreadWakesWhenAnotherThreadSetsATimer)
{
    const HWND window = m_window.Handle();
    // Takes away what creating the window left in the queue, so that the timer is what GetMessageW
    // finds.
    m_driver.PumpUntilIdle();
    m_log.Clear();
    std::thread worker([&] {
        SetTimer(window, 44, 5, nullptr);
        m_driver.AdvanceClock(5);
    });
    // GetMessageW sleeps on the queue until the worker's timer is due on the moved clock.
    MSG message{};
    // The message is taken but not dispatched, so the checks look at it and not at the log.
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(message.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(message.wParam, 44u);
}

TEST_F(TimerThreads, TimerProceduresAreCalledByDispatch)
{
    // These are static because a lambda that captures can't become a plain timer procedure. The
    // count is set to zero by hand so that a repeated run starts fresh.
    static int calls = 0;
    static UINT_PTR seenId = 0;
    calls = 0;
    SetTimer(m_window.Handle(), 12, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        ++calls;
        seenId = id;
    });
    m_driver.AdvanceClock(30);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenId, 12u);
    // Dispatch calls the timer procedure in place of the window's, so WM_TIMER never reaches the
    // log.
    EXPECT_EQ(m_log.Count(WM_TIMER), 0u);
}

} // namespace
