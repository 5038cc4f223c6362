// The platform clock: the one clock behind GetTickCount, GetLocalTime, GetSystemTime, the
// performance counter, Sleep and every time-out of the platform's waits.
//
// It is the real clock by default. Tests switch to a manual clock that stands still until they
// advance it: a wait with a time-out then ends once the clock has been advanced past its
// deadline, whatever the real time. Threads keep running on the real scheduler either way.
// The monotonic count (GetTickCount, the performance counter) never goes back, also across a
// switch between the clocks.
//
// Areas that build their own waits on the clock (window timers, socket time-outs) use
// WaitForClockDeadline, or a CClockListener to be told when the clock moved.
#pragma once

#include "platform/Types.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// Switches to the manual clock, standing at the given local time. The manual clock's zone is a
// fixed offset from UTC, in minutes (the phone's zone, UTC+9, unless told otherwise).
void UseManualClock(const SYSTEMTIME& localStart, int utcOffsetMinutes = 9 * 60);
// Moves the manual clock forward and wakes every wait whose deadline it passed. Call it without
// holding a lock that a waiter on the clock uses. It has no effect on the real clock.
void AdvanceClock(DWORD milliseconds);
void UseRealClock();
bool IsManualClock();

// The monotonic count of the clock in milliseconds (GetTickCount is its low 32 bits).
ULONGLONG GetClockMilliseconds();

// A point on the monotonic count; kNoDeadline never comes.
using ClockDeadline = ULONGLONG;
inline constexpr ClockDeadline kNoDeadline = ~0ull;
// The deadline a time-out in milliseconds gives from now; INFINITE gives kNoDeadline.
ClockDeadline GetDeadlineAfter(DWORD timeoutMilliseconds);

// Waits on condition, with lock held on entry, until ready() is true or the clock reaches the
// deadline; returns the last answer of ready(), evaluated with the lock held. Like any wait on a
// condition variable it releases the lock while it waits. Whoever makes ready() true changes
// its state under the lock and notifies the condition.
bool WaitForClockDeadline(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                          ClockDeadline deadline, const std::function<bool()>& ready);

// Calls a function each time the clock moves by AdvanceClock or switches between real and
// manual, on the thread that moved it, for as long as the listener exists. When the destructor
// returns, no call is running any more (so it must not run inside its own function). A timed
// wait's listener carries the wait's deadline (GetOverdueWaitCount).
class CClockListener
{
public:
    explicit CClockListener(std::function<void()> onClockMoved, ClockDeadline deadline = kNoDeadline);
    ~CClockListener();
    CClockListener(const CClockListener&) = delete;
    CClockListener& operator=(const CClockListener&) = delete;

    // The clock's record of the listener (defined by the clock).
    struct CNode;

private:
    std::shared_ptr<CNode> m_node;
};

// How many listeners there are now, the ones of timed waits on the clock included (a wait
// without a deadline does not listen). Tests use it to know
// that a thread has begun a wait before they move the clock.
std::size_t GetClockListenerCount();
// How many waits on the clock with a deadline there are now.
std::size_t GetTimedWaitCount();
// How many timed waits the clock has passed the deadline of while they have not ended yet:
// threads the clock has woken that have yet to run. Tests that move the clock a step at a time
// wait for none before the next step, so that a loaded machine's late thread sees its time-out
// when it comes, not the clock long past it.
std::size_t GetOverdueWaitCount();

} // namespace platform
