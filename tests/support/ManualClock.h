// The manual platform clock for a test: switched on while the object lives, back to the real
// clock afterwards.
#pragma once

#include "platform/Clock.h"
#include "support/Patience.h"

class CManualClock
{
public:
    explicit CManualClock(const SYSTEMTIME& localStart = {2024, 3, 5, 15, 9, 30, 0, 0},
                          int utcOffsetMinutes = 540)
    {
        platform::UseManualClock(localStart, utcOffsetMinutes);
    }
    ~CManualClock() { platform::UseRealClock(); }
    CManualClock(const CManualClock&) = delete;
    CManualClock& operator=(const CManualClock&) = delete;

    void Advance(DWORD milliseconds) { platform::AdvanceClock(milliseconds); }

    // Waits until at least count listeners or waits are on the clock; true when they are.
    // Threads call it before moving the clock past a wait that another thread is about to begin.
    static bool AwaitListeners(std::size_t count)
    {
        return WaitUntil([count] { return platform::GetClockListenerCount() >= count; });
    }
};
