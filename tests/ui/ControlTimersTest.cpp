// Program timers: ids numbered from a base, dispatch to the owning control on the platform
// clock, kills, controls that go away, and the table used from worker threads.
#include "ui/harness/TestControls.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/ControlTimers.h"

#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ControlTimers : public testing::Test
{
protected:
    // Runs the pending messages, then swaps the log out, so each call returns just the events
    // since the previous one and leaves m_log empty.
    Names Pump()
    {
        m_driver.PumpUntilIdle();
        Names log;
        log.swap(m_log);
        return log;
    }

    // Declaration order matters: members are destroyed in reverse, so the widgets go while the
    // log, the window and the driver still exist.
    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
    Names m_log;
    CLoggedWidget m_first{"first", m_log};
    CLoggedWidget m_second{"second", m_log};
};

TEST_F(ControlTimers, IdsAreTheFirstFreeOnesAtOrAboveTheBase)
{
    EXPECT_EQ(m_first.SetTimer(1000, 50), 1000u);
    EXPECT_EQ(m_second.SetTimer(1000, 50), 1001u);
    m_first.KillTimer(1000);
    EXPECT_EQ(m_second.SetTimer(1000, 50), 1000u);
    EXPECT_EQ(m_first.SetTimer(999, 50), 999u);
    // 999, 1000 and 1001 are all taken by now, so the search upwards from 999 ends at 1002.
    EXPECT_EQ(m_first.SetTimer(999, 50), 1002u);
    EXPECT_EQ(GetControlTimerCount(), 4u);
    for (UINT id : {999u, 1000u, 1001u, 1002u}) {
        // Killing goes by id alone: 1000 and 1001 belong to m_second at this point, yet m_first
        // can end them.
        m_first.KillTimer(id); // whoever started it
    }
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST_F(ControlTimers, ATimerReachesItsControlOnTheClockUntilKilled)
{
    const UINT id = m_first.SetTimer(7, 3000);
    // One millisecond short of the period, so nothing may fire; the next step reaches exactly
    // 3000. A further 3000 then shows that the timer repeats without being set again.
    m_driver.AdvanceClock(2999);
    EXPECT_EQ(Pump(), Names{});
    m_driver.AdvanceClock(1);
    EXPECT_EQ(Pump(), Names{"first.timer 7"});
    m_driver.AdvanceClock(3000);
    EXPECT_EQ(Pump(), Names{"first.timer 7"});
    m_first.KillTimer(id);
    m_driver.AdvanceClock(6000);
    EXPECT_EQ(Pump(), Names{});
}

TEST_F(ControlTimers, UnknownIdsAreIgnored)
{
    m_first.SetTimer(16, 100);
    m_second.KillTimer(17);
    // Calls the dispatcher directly with an id that has no entry; it must return without reaching
    // a control or changing the count.
    DispatchControlTimer(12345);
    EXPECT_EQ(GetControlTimerCount(), 1u);
    EXPECT_EQ(Pump(), Names{});
    m_driver.AdvanceClock(100);
    EXPECT_EQ(Pump(), Names{"first.timer 16"});
    m_first.KillTimer(16);
}

TEST_F(ControlTimers, AControlThatGoesAwayTakesItsTimersWithIt)
{
    auto widget = std::make_unique<CLoggedWidget>("gone", m_log);
    widget->SetTimer(1, 10);
    // With the same base this one gets id 2, as 1 is taken, and m_first's timer below gets 3. That
    // is why 3 is the id expected after the widget and its two timers are gone.
    widget->SetTimer(1, 10);
    m_first.SetTimer(1, 10);
    widget.reset();
    EXPECT_EQ(GetControlTimerCount(), 1u);
    m_driver.AdvanceClock(10);
    EXPECT_EQ(Pump(), Names{"first.timer 3"});
    m_first.KillTimer(3);
}

// An id killed and taken again by another control is that control's: the first one going away
// leaves it running.
TEST_F(ControlTimers, AControlThatGoesAwayLeavesItsFormerIdsToTheirNewOwners)
{
    auto widget = std::make_unique<CLoggedWidget>("gone", m_log);
    const UINT id = widget->SetTimer(40, 10);
    // The kill comes through another control, so the id is free for m_second while the widget that
    // first held it is still alive.
    m_first.KillTimer(id);
    EXPECT_EQ(m_second.SetTimer(40, 10), id);
    widget.reset();
    EXPECT_EQ(GetControlTimerCount(), 1u);
    m_driver.AdvanceClock(10);
    EXPECT_EQ(Pump(), Names{"second.timer 40"});
    m_second.KillTimer(id);
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST_F(ControlTimers, TheSystemRefusingATimerRecordsNothing)
{
    ::DestroyWindow(m_window.Handle()); // no main window: SetTimer fails
    // 0 is the failure result, so callers can tell it from a real id; the count below shows that
    // no entry stays behind for the refused timer.
    EXPECT_EQ(m_first.SetTimer(1000, 10), 0u);
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST(ControlTimersThreads, WorkersStartingTimersWhileTheUiThreadDispatchesGetDistinctIds)
{
    platform::CTestDriver driver;
    CUiTestWindow window;
    Names log;
    CLoggedWidget target("t", log);
    constexpr int kWorkers = 4;
    constexpr int kTimersEach = 40;
    // Sized before the threads start, so each worker appends to its own inner vector and the outer
    // one never changes under them.
    std::vector<std::vector<UINT>> ids(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        // The index w is captured by value because the loop goes on changing it while the thread
        // runs.
        workers.emplace_back([&, w] {
            for (int i = 0; i < kTimersEach; ++i) {
                // All workers use the same base, so they compete for the same lowest free id on
                // every call.
                ids[static_cast<std::size_t>(w)].push_back(target.SetTimer(1000, 1));
            }
        });
    }
    // The UI thread dispatches and kills while the workers start timers.
    for (int round = 0; round < 20; ++round) {
        driver.AdvanceClock(1);
        driver.PumpUntilIdle();
        // A lookup that finds nothing, made while the table may be growing: 160 timers numbered
        // from 1000 reach at most 1159.
        DispatchControlTimer(999999);
    }
    // The id lists may be read only after every worker has been joined.
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::set<UINT> distinct;
    for (const auto& each : ids) {
        for (UINT id : each) {
            EXPECT_NE(id, 0u);
            distinct.insert(id);
        }
    }
    // The set drops duplicates, so an id handed out twice would leave fewer than 4 * 40 = 160. The
    // table's count must match too, so no entry was lost or overwritten.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kWorkers * kTimersEach));
    EXPECT_EQ(GetControlTimerCount(), distinct.size());
    for (UINT id : distinct) {
        target.KillTimer(id);
    }
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

} // namespace
