// The manual platform clock for a test: switched on while the object lives, back to the real
// clock afterwards.
#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <thread>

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

    // Waits in real time, for at most a minute, until at least count listeners or waits are on
    // the clock; true when they are. Threads call it before moving the clock past a wait that
    // another thread is about to begin.
    static bool AwaitListeners(std::size_t count)
    {
        for (int i = 0; i < 60000; ++i) {
            if (platform::GetClockListenerCount() >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};
