// The message composer started for a number is waited for, but a composer that stays open
// holds the caller only for the wait limit.
#include "shell/PhoneServices.h"
#include "ui/harness/DeviceTest.h"

#include "support/Patience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class ComposerWaitThreads : public CDeviceTest
{};

TEST_F(ComposerWaitThreads, AComposerThatStaysOpenHoldsTheCallerOnlyForTheWaitLimit)
{
    m_driver.HoldLaunchedPrograms(true);
    std::atomic<bool> returned{false};
    std::thread caller([&] {
        EXPECT_TRUE(ComposeTextMessage(u"0101234", 1, 0));
        returned = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return !m_driver.GetLaunches().empty(); }));
    // Half the limit at a time: whenever the wait began, it ends only after two steps at least.
    int steps = 0;
    EXPECT_TRUE(WaitUntil([&] {
        if (returned.load()) {
            return true;
        }
        m_driver.AdvanceClock(kComposerWaitLimit / 2);
        ++steps;
        return false;
    }));
    caller.join();
    EXPECT_GE(steps, 2);
}

} // namespace
