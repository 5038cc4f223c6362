// A server that keeps an answer alive with a byte now and then: the test feeds one byte to the
// scripted server's Fed step before every step of the manual clock, so a wait for the next
// piece never runs out, until the clock stands one millisecond before a limit.
#pragma once

#include "support/ManualClock.h"
#include "support/ScriptedServer.h"

// The limit counts from the clock's time now; each step is below the wait for a piece. The
// client waits on the clock with `waiting` listeners on it in all: before each step the byte
// has been read and the client waits again, so its next wait counts from the clock before the
// step. False when a byte was not read or the client did not wait again.
inline bool TrickleUntilJustBefore(CScriptedServer& server, CManualClock& clock, DWORD limit, DWORD step,
                                   std::size_t waiting)
{
    DWORD passed = 0;
    while (passed + 1 < limit) {
        if (!server.Feed("x") || !CManualClock::AwaitListeners(waiting)) {
            return false;
        }
        const DWORD advance = passed + step < limit ? step : limit - 1 - passed;
        clock.Advance(advance);
        passed += advance;
    }
    return true;
}
