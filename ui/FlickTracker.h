// CFlickTracker: the pen samples of a drag (drag distance and stopwatch milliseconds) and, when
// the pen is lifted, the fling they make: the speed over the last 100 milliseconds or so,
// limited to 5000 px/s and slowed by 1000 px/s2 until it stops.
#pragma once

#include "ui/TimedMotion.h"

#include "platform/AtlList.h"

class CFlickTracker : public CTimedMotion
{
public:
    static constexpr int kSampleWindow = 100;   // milliseconds
    static constexpr int kMinimumDistance = 10; // pixels
    static constexpr int kFlingDeceleration = 1000;
    static constexpr int kMaximumSpeed = 5000;

    struct CSample
    {
        int position;
        int milliseconds;
    };

    CFlickTracker() = default;
    ~CFlickTracker() override = default;

    void ClearSamples();
    // Appends the sample and drops those older than the window, keeping one older sample.
    void AddSample(int position, int milliseconds);
    // Adds the last sample and decides: 1 and the fling set up (samples cleared) when the pen
    // moved at least 10 pixels in measurable time, else 0.
    int ComputeFlick(int position, int milliseconds);
    int GetSampleCount() const { return static_cast<int>(m_samples.GetCount()); }

private:
    CAtlList<CSample> m_samples{10};
};
