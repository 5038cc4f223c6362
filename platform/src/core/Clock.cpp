/*
 * Provides a monotonic count and a wall-clock time that follow either the host or a manually
 * advanced clock. Switching clocks carries the monotonic count on, so deadlines taken earlier stay
 * meaningful, while the wall-clock time may jump. Every switch or advance changes the state under
 * its lock, releases it and then notifies the registered listeners. Deadline waits register such a
 * listener, so that they wake and look at the clock again.
 */
#include "platform/Clock.h"

#include "core/ClockState.h"
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace platform {

namespace {

constexpr ULONGLONG kFileTimeUnitsPerMicrosecond = 10;
// The span is 134774 days of 86400 seconds.
constexpr LONGLONG kSecondsFrom1601To1970 = 11644473600LL;

struct CClockState
{
    std::mutex lock;
    bool manual = false;
    // Real clock: the monotonic count is the host's steady clock minus this offset, so that it
    // continues where the manual clock left it.
    LONGLONG realOffsetMicroseconds = 0;
    // Manual clock: the monotonic count, and the local time at manualStartMicroseconds.
    ULONGLONG manualMicroseconds = 0;
    ULONGLONG manualStartMicroseconds = 0;
    ULONGLONG manualStartLocalFileTime = 0;
    LONGLONG manualUtcOffsetSeconds = 0;
};

// Never destroyed: threads still running at exit may read the clock.
CClockState& GetClockState()
{
    static auto* state = new CClockState;
    return *state;
}

LONGLONG GetSteadyMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The caller must hold state.lock, so that the mode and its matching count are read together.
ULONGLONG ReadMicroseconds(const CClockState& state)
{
    if (state.manual) {
        return state.manualMicroseconds;
    }
    return static_cast<ULONGLONG>(GetSteadyMicroseconds() - state.realOffsetMicroseconds);
}

LONGLONG GetHostUtcOffsetSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

ULONGLONG GetHostUtcFileTime()
{
    using namespace std::chrono;
    const LONGLONG sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<ULONGLONG>(sinceEpoch + kSecondsFrom1601To1970 * 1000000LL) *
           kFileTimeUnitsPerMicrosecond;
}

} // namespace

// Shared between the listener and any notification in progress, which may still hold a node after
// its listener has left the list.
struct CClockListener::CNode
{
    std::mutex lock; // held while the function runs
    bool active = true;
    std::function<void()> onClockMoved;
    // Used for counting waits; it does not make the function run when the time comes.
    ClockDeadline deadline = kNoDeadline;
};

namespace {

struct CListenerList
{
    std::mutex lock;
    std::vector<std::shared_ptr<CClockListener::CNode>> nodes;
};

CListenerList& GetListenerList()
{
    static auto* list = new CListenerList;
    return *list;
}

// Calls every listener outside the list's lock, so that a listener may take locks of its own
// that are also held while listeners are added.
void NotifyClockMoved()
{
    std::vector<std::shared_ptr<CClockListener::CNode>> nodes;
    {
        CListenerList& list = GetListenerList();
        std::lock_guard guard(list.lock);
        nodes = list.nodes;
    }
    for (const auto& node : nodes) {
        // Holding the node's lock during the call lets the destructor wait for it to end. A
        // function must therefore not destroy its own listener, which would lock the same mutex
        // twice.
        std::lock_guard guard(node->lock);
        if (node->active) {
            node->onClockMoved();
        }
    }
}

} // namespace

CClockListener::CClockListener(std::function<void()> onClockMoved, ClockDeadline deadline)
    : m_node(std::make_shared<CNode>())
{
    m_node->onClockMoved = std::move(onClockMoved);
    m_node->deadline = deadline;
    CListenerList& list = GetListenerList();
    std::lock_guard guard(list.lock);
    // The node joins the list once it is complete, so a notification cannot find it without its
    // function.
    list.nodes.push_back(m_node);
}

// Leaving the list stops later notifications from seeing the node. Taking its lock then waits out
// a running call, and clearing active stops a notification that had already copied the list. The
// destroying thread must not hold a lock that the function needs, or the two wait for each other.
CClockListener::~CClockListener()
{
    {
        CListenerList& list = GetListenerList();
        std::lock_guard guard(list.lock);
        std::erase(list.nodes, m_node);
    }
    std::lock_guard guard(m_node->lock);
    m_node->active = false;
}

std::size_t GetClockListenerCount()
{
    CListenerList& list = GetListenerList();
    std::lock_guard guard(list.lock);
    return list.nodes.size();
}

namespace {

// How many listeners have a deadline that the given predicate takes.
template <class TDeadlineTest>
std::size_t CountTimedListeners(TDeadlineTest test)
{
    // The test runs under the list's lock, so it must not add or remove listeners.
    CListenerList& list = GetListenerList();
    std::lock_guard guard(list.lock);
    return static_cast<std::size_t>(
        std::ranges::count_if(list.nodes, [&test](const std::shared_ptr<CClockListener::CNode>& node) {
            return test(node->deadline);
        }));
}

} // namespace

std::size_t GetTimedWaitCount()
{
    return CountTimedListeners([](ClockDeadline deadline) { return deadline != kNoDeadline; });
}

std::size_t GetOverdueWaitCount()
{
    // Read before the list is locked, so the clock's lock is not taken inside it.
    const ULONGLONG now = GetClockMilliseconds();
    return CountTimedListeners([now](ClockDeadline deadline) { return deadline <= now; });
}

void UseManualClock(const SYSTEMTIME& localStart, int utcOffsetMinutes)
{
    FILETIME start{};
    if (!SystemTimeToFileTime(&localStart, &start)) {
        // The third field is the day of the week: this is Saturday, 1 January 2000, at midnight.
        const SYSTEMTIME fallback = {2000, 1, 6, 1, 0, 0, 0, 0};
        SystemTimeToFileTime(&fallback, &start);
    }
    {
        CClockState& state = GetClockState();
        std::lock_guard guard(state.lock);
        // Read before the mode changes, so the manual count starts at the value the current clock
        // shows. This also holds when a manual clock is being restarted.
        const ULONGLONG now = ReadMicroseconds(state);
        state.manual = true;
        state.manualMicroseconds = now;
        state.manualStartMicroseconds = now;
        state.manualStartLocalFileTime =
            (static_cast<ULONGLONG>(start.dwHighDateTime) << 32) | start.dwLowDateTime;
        state.manualUtcOffsetSeconds = static_cast<LONGLONG>(utcOffsetMinutes) * 60;
    }
    // Waiters on the real clock must wake here, as their timed wait would otherwise follow host
    // time.
    NotifyClockMoved();
}

void AdvanceClock(DWORD milliseconds)
{
    {
        CClockState& state = GetClockState();
        std::lock_guard guard(state.lock);
        if (!state.manual) {
            return;
        }
        // Widened before multiplying: 5,000,000 ms gives 5,000,000,000 microseconds, more than 32
        // bits hold.
        state.manualMicroseconds += static_cast<ULONGLONG>(milliseconds) * 1000;
    }
    NotifyClockMoved();
}

void UseRealClock()
{
    {
        CClockState& state = GetClockState();
        std::lock_guard guard(state.lock);
        if (!state.manual) {
            return;
        }
        // With the steady clock at 900 and the manual count at 300 the offset is 600, so a reading
        // at 950 gives 350.
        state.realOffsetMicroseconds =
            GetSteadyMicroseconds() - static_cast<LONGLONG>(state.manualMicroseconds);
        state.manual = false;
    }
    NotifyClockMoved();
}

bool IsManualClock()
{
    CClockState& state = GetClockState();
    std::lock_guard guard(state.lock);
    return state.manual;
}

ULONGLONG GetClockMilliseconds()
{
    return clock::GetMicroseconds() / 1000;
}

ClockDeadline GetDeadlineAfter(DWORD timeoutMilliseconds)
{
    if (timeoutMilliseconds == INFINITE) {
        return kNoDeadline;
    }
    return GetClockMilliseconds() + timeoutMilliseconds;
}

// The caller passes lock held and gets it back held; ready is called under it. The result is true
// when ready was satisfied and false when the deadline passed first. An already expired deadline
// returns without registering a listener.
bool WaitForClockDeadline(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                          ClockDeadline deadline, const std::function<bool()>& ready)
{
    if (ready()) {
        return true;
    }
    if (deadline == kNoDeadline) {
        condition.wait(lock, ready);
        return true;
    }
    if (GetClockMilliseconds() >= deadline) {
        return false;
    }
    std::mutex* mutex = lock.mutex();
    bool satisfied = false;
    {
        // Taking the waiter's lock before notifying means a move of the clock cannot slip in
        // between the waiter's look at the clock and its wait.
        CClockListener listener(
            [mutex, &condition] {
                std::lock_guard guard(*mutex);
                condition.notify_all();
            },
            deadline);
        for (;;) {
            // Read anew on each pass, because a wake may be spurious, the clock may have moved
            // only part of the way, or the mode may have changed.
            const ULONGLONG now = GetClockMilliseconds();
            if (now >= deadline) {
                break;
            }
            if (IsManualClock()) {
                // Manual time does not pass by itself, so a timeout would be meaningless; the
                // listener or the condition's own notifier wakes this wait.
                condition.wait(lock);
            } else {
                condition.wait_for(lock, std::chrono::milliseconds(deadline - now));
            }
            if (ready()) {
                satisfied = true;
                break;
            }
        }
        // The listener may be running and waiting for this lock: let it go before removing it.
        lock.unlock();
    }
    lock.lock();
    // ready is tested again because its state may have changed while the lock was released.
    return satisfied || ready();
}

namespace clock {

ULONGLONG GetMicroseconds()
{
    CClockState& state = GetClockState();
    std::lock_guard guard(state.lock);
    return ReadMicroseconds(state);
}

ULONGLONG GetUtcFileTime()
{
    CClockState& state = GetClockState();
    std::lock_guard guard(state.lock);
    if (!state.manual) {
        return GetHostUtcFileTime();
    }
    // Counts from the local start and then subtracts the offset: a 09:00 start at +540 minutes,
    // advanced by 30 minutes, gives 00:30 UTC.
    const ULONGLONG elapsed =
        (state.manualMicroseconds - state.manualStartMicroseconds) * kFileTimeUnitsPerMicrosecond;
    const LONGLONG offset = state.manualUtcOffsetSeconds * 10000000LL;
    return static_cast<ULONGLONG>(static_cast<LONGLONG>(state.manualStartLocalFileTime + elapsed) - offset);
}

LONGLONG GetUtcOffsetSeconds()
{
    CClockState& state = GetClockState();
    std::lock_guard guard(state.lock);
    return state.manual ? state.manualUtcOffsetSeconds : GetHostUtcOffsetSeconds();
}

} // namespace clock

} // namespace platform
