// A loop step: it runs from the message loop, never inside the call that asks for it; the last
// step asked for runs once; a step cancelled, or whose owner is gone, never runs.
#include "screens/common/LoopStep.h"

#include "ui/harness/DeviceTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class LoopStep : public CDeviceTest
{
protected:
    void Pump() { m_driver.PumpUntilIdle(); }
};

TEST_F(LoopStep, RunsFromTheLoopOnceWithTheLastStepAskedFor)
{
    CLoopStep step;
    std::vector<int> ran;
    step.Post([&] { ran.push_back(1); });
    step.Post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(step.IsPosted());
    Pump();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(step.IsPosted());
    Pump();
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(LoopStep, AStepMayAskForTheNextOne)
{
    CLoopStep step;
    std::vector<int> ran;
    step.Post([&] {
        ran.push_back(1);
        step.Post([&] { ran.push_back(2); });
        EXPECT_EQ(ran, std::vector<int>{1});
    });
    Pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(LoopStep, CancelledOrGoneItNeverRuns)
{
    std::vector<int> ran;
    CLoopStep cancelled;
    cancelled.Post([&] { ran.push_back(1); });
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPosted());
    auto gone = std::make_unique<CLoopStep>();
    gone->Post([&] { ran.push_back(2); });
    gone.reset();
    Pump();
    EXPECT_TRUE(ran.empty());
    // A step asked for after a cancel runs as usual.
    cancelled.Post([&] { ran.push_back(3); });
    Pump();
    EXPECT_EQ(ran, std::vector<int>{3});
}

} // namespace
