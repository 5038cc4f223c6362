// The fixed-point motions behind kinetic scrolling: the flick decision from pen samples, the
// fling, the scroll-to and the brake, checked against the numbers the scrolling is built on.
#include "ui/FlickTracker.h"
#include "ui/Stopwatch.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CSample
{
    int position;
    int milliseconds;
};

// The tracker after the samples, the last one given to ComputeFlick; the decision.
int Track(CFlickTracker& tracker, const std::vector<CSample>& samples)
{
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        tracker.AddSample(samples[i].position, samples[i].milliseconds);
    }
    return tracker.ComputeFlick(samples.back().position, samples.back().milliseconds);
}

int AdvanceTo(CTimedMotion& motion, int milliseconds, int* finished, int* overshoot = nullptr)
{
    int ms = milliseconds;
    const int position = motion.Advance(&ms, finished);
    if (overshoot != nullptr) {
        *overshoot = ms;
    }
    return position;
}

TEST(FixedPoint, MultipliesAndDividesThroughSixtyFourBits)
{
    const CFixed big = CFixed::FromInt(5000);
    EXPECT_EQ(FixedMul(big, big).m_raw, -169803776); // the low 32 bits of 25 000 000 x 1024
    EXPECT_EQ(FixedMul(CFixed::FromInt(-3), CFixed::FromRaw(512)).m_raw, -1536);
    EXPECT_EQ(FixedDiv(CFixed::FromInt(7), CFixed::FromInt(2)).m_raw, 3584);
    EXPECT_EQ(FixedDiv(CFixed::FromRaw(-1), CFixed::FromInt(3)).m_raw, 0); // toward zero
    EXPECT_EQ(FixedDiv(CFixed::FromInt(7), CFixed()).m_raw, 0);            // no division by zero
    EXPECT_EQ(CFixed::FromRaw(-512).GetWhole(), -1);                       // -0.5 rounds down
}

TEST(FlickTracker, DecidesWhetherTheSamplesMakeAFling)
{
    struct Case
    {
        const char* name;
        std::vector<CSample> samples;
        int flung;
        int velocity; // whole pixels per second
        double duration;
    };
    const Case cases[] = {
        {"under ten pixels", {{0, 0}, {5, 50}, {9, 100}}, 0, 0, 0},
        {"all at one millisecond", {{0, 40}, {30, 40}, {60, 40}}, 0, 0, 0},
        {"a single sample", {{300, 10}}, 0, 0, 0},
        {"600 pixels in 100 ms is limited", {{0, 0}, {300, 50}, {600, 100}}, 1, 5000, 5.0},
        {"8000 px/s down the list", {{0, 0}, {-800, 100}}, 1, -5000, 5.0},
        // 100 ms is 102/1024 s: 100 pixels in it are 1003.9 px/s.
        {"1000 px/s", {{0, 0}, {50, 50}, {100, 100}}, 1, 1003, 1.0039},
        // Only the last 100 ms and one older sample count: the slow start is forgotten.
        {"old samples dropped", {{0, 0}, {1, 500}, {2, 800}, {52, 900}, {102, 1000}}, 1, 501, 0.5020},
    };
    for (const Case& item : cases) {
        CFlickTracker tracker;
        const int flung = Track(tracker, item.samples);
        EXPECT_EQ(flung, item.flung) << item.name;
        if (item.flung == 0) {
            continue;
        }
        EXPECT_EQ(tracker.m_velocity.GetWhole(), item.velocity) << item.name;
        EXPECT_EQ(tracker.m_acceleration.GetWhole(), item.velocity > 0 ? -1000 : 1000) << item.name;
        EXPECT_NEAR(tracker.m_duration.ToDouble(), item.duration, 0.002) << item.name;
        EXPECT_EQ(tracker.GetSampleCount(), 0) << item.name;
    }
}

TEST(FlickTracker, KeepsTheSampleWindowAndOneOlderSample)
{
    CFlickTracker tracker;
    for (int ms = 0; ms <= 300; ms += 20) {
        tracker.AddSample(ms, ms);
    }
    // 200..300 are within the window, 180 is the one older sample kept.
    EXPECT_EQ(tracker.GetSampleCount(), 7);
}

TEST(TimedMotion, FlingOf5000CoversTwelveAndAHalfThousandPixelsInFiveSeconds)
{
    CFlickTracker fling;
    ASSERT_EQ(Track(fling, {{0, 0}, {800, 100}}), 1);
    int finished = 0;
    EXPECT_EQ(AdvanceTo(fling, 1000, &finished), 4500);
    EXPECT_EQ(finished, 0);
    int overshoot = -1;
    EXPECT_NEAR(AdvanceTo(fling, 7000, &finished, &overshoot), 12500, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(overshoot, 2); // whole seconds past the end
}

TEST(TimedMotion, ScrollToArrivesInHalfASecondWithSpeedZero)
{
    CTimedMotion motion;
    motion.StartScrollTo(300, 400);
    struct Step
    {
        int ms;
        int position;
        int finished;
    };
    const Step steps[] = {{0, 0, 0}, {250, 75, 0}, {500, 100, 0}, {501, 100, 1}, {2000, 100, 1}};
    for (const Step& step : steps) {
        int finished = -1;
        EXPECT_EQ(AdvanceTo(motion, step.ms, &finished), step.position) << step.ms;
        EXPECT_EQ(finished, step.finished) << step.ms;
    }
    motion.StartScrollTo(0, -1); // a position of -0.5 pixels is -1
    int finished = 0;
    EXPECT_EQ(AdvanceTo(motion, 125, &finished), -1);
}

TEST(TimedMotion, BrakeSlowsToTwoHundredPixelsPerSecond)
{
    struct Case
    {
        int distance; // the fling's pixels in 100 ms
        int brakeAfter;
        double duration;
        int acceleration;
    };
    const Case cases[] = {
        {120, 0, 0.5, -2000},       // 1200 px/s down the list
        {-120, 0, 0.5, 2000},       // 1200 px/s up the list
        {300, 1000, 0.9059, -2000}, // 3012 px/s slowed to 2012 by the fling after one second
        {15, 0, -0.025, -2000},     // already slower: over at the next tick
    };
    for (const Case& item : cases) {
        CFlickTracker fling;
        ASSERT_EQ(Track(fling, {{0, 0}, {item.distance, 100}}), 1);
        CTimedMotion brake;
        brake.StartBrake(fling, item.brakeAfter);
        EXPECT_NEAR(brake.m_duration.ToDouble(), item.duration, 0.002) << item.distance;
        EXPECT_EQ(brake.m_acceleration.GetWhole(), item.acceleration) << item.distance;
        EXPECT_NEAR(brake.VelocityAt(brake.m_duration).ToDouble(), item.acceleration < 0 ? 200 : -200, 2.0)
            << item.distance;
    }
}

TEST(Stopwatch, CountsTheManualClock)
{
    platform::CTestDriver driver;
    CStopwatch stopwatch;
    stopwatch.Start();
    driver.AdvanceClock(16);
    EXPECT_EQ(stopwatch.ElapsedMs(), 16);
    driver.AdvanceClock(1000);
    EXPECT_EQ(stopwatch.ElapsedMs(), 1016);
    stopwatch.Start();
    EXPECT_EQ(stopwatch.ElapsedMs(), 0);
}

} // namespace
