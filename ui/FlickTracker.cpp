/*
 * Keeps the recent pen samples of a drag and turns them into a decelerating motion when the pen
 * lifts. AddSample runs during the drag and trims the list; ComputeFlick adds the last sample and
 * measures from the oldest kept to the newest.
 */
#include "ui/FlickTracker.h"

#include <cstdlib>

void CFlickTracker::ClearSamples()
{
    m_samples.RemoveAll();
}

void CFlickTracker::AddSample(int position, int milliseconds)
{
    m_samples.AddTail(CSample{position, milliseconds});
    // From the newest back: every sample within the window stays, and the first older one.
    POSITION cut = m_samples.GetTailPosition();
    while (cut != nullptr) {
        POSITION here = cut;
        // GetPrev moves cut on, so here keeps the position of the sample being tested. With
        // samples at 0, 40, 90, 160 and 220, the limit is 120: 90 becomes the cut, and 0 and 40
        // go.
        const CSample& sample = m_samples.GetPrev(cut);
        if (sample.milliseconds < milliseconds - kSampleWindow) {
            cut = here;
            break;
        }
    }
    if (cut == nullptr) {
        return;
    }
    while (m_samples.GetHeadPosition() != cut) {
        m_samples.RemoveHeadNoReturn();
    }
}

// On 0 the motion fields and the samples stay as they are.
int CFlickTracker::ComputeFlick(int position, int milliseconds)
{
    AddSample(position, milliseconds);
    if (m_samples.GetCount() < 2) {
        return 0;
    }
    const CSample oldest = m_samples.GetHead();
    const CSample newest = m_samples.GetTail();
    const int distance = newest.position - oldest.position;
    if (std::abs(distance) < kMinimumDistance || newest.milliseconds == oldest.milliseconds) {
        return 0;
    }
    const CFixed elapsed = MillisecondsToSeconds(newest.milliseconds - oldest.milliseconds);
    if (elapsed.m_raw == 0) {
        return 0;
    }
    m_startPosition = CFixed();
    m_velocity = FixedDiv(CFixed::FromInt(distance), elapsed);
    m_acceleration = CFixed::FromInt(m_velocity.GetWhole() > 0 ? -kFlingDeceleration : kFlingDeceleration);
    const CFixed limit = CFixed::FromInt(kMaximumSpeed);
    if (m_velocity.m_raw > limit.m_raw) {
        m_velocity = limit;
    } else if (m_velocity.m_raw < -limit.m_raw) {
        m_velocity = FixedSub(CFixed(), limit);
    }
    // The time at which the speed reaches zero: 50 pixels in 0.125 s make 400 px/s, and -400 /
    // -1000 gives 0.4 s. The speed limit keeps it to 5 s.
    m_duration = FixedDiv(FixedSub(CFixed(), m_velocity), m_acceleration);
    ClearSamples();
    return 1;
}
