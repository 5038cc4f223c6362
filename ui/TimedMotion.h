// CTimedMotion: a motion that lasts a duration from a start time, advanced with the milliseconds
// of a stopwatch the owner restarted when the motion began. Positions come from the elapsed time,
// so a motion covers the same distance whatever the rate of the timer that advances it.
#pragma once

#include "ui/Motion.h"

class CTimedMotion : public CMotion
{
public:
    // A scroll-to lasts half a second and starts twice as fast as the mean speed.
    static constexpr int kScrollToMilliseconds = 500;
    static constexpr int kBrakeDeceleration = 2000;
    static constexpr int kBrakeTargetSpeed = 200;

    CTimedMotion() = default;
    ~CTimedMotion() override = default;

    void SetStartTime(int seconds);
    // The whole pixels covered after *milliseconds (minus the start time), rounded down. Past the
    // end: *finished = 1, the position at the end, and the overshoot in whole seconds written
    // back into *milliseconds; else *finished = 0 and *milliseconds = 0.
    int Advance(int* milliseconds, int* finished);
    // From one offset to another in half a second, arriving with speed 0.
    void StartScrollTo(int from, int to);
    // Slows the fling's velocity after the milliseconds at 2000 px/s2 down to 200 px/s.
    void StartBrake(const CMotion& fling, int milliseconds);

    CFixed m_startTime; // seconds
    CFixed m_duration;  // seconds
};

// Milliseconds as fixed-point seconds.
CFixed MillisecondsToSeconds(int milliseconds);
