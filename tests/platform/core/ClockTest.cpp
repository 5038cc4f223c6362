/*
 * Tests the platform's time functions under a clock that moves only when told to, and the
 * conversions between calendar times and file times. A CManualClock replaces the real clock for
 * its own lifetime, and Advance moves dates, tick counts, performance counters and timed waits
 * together. The threaded tests follow one order: note the listener count, start the waiting
 * thread, await one more listener, and only then move the clock. Skipping the await would let the
 * clock move before the thread had fixed its deadline, and the wait might then never end.
 */
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "platform/Time.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The weekday stays 0, so these values suit only calls that ignore it; expected results that check
// the weekday are written out in full.
SYSTEMTIME MakeTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second,
                    WORD milliseconds = 0)
{
    return SYSTEMTIME{year, month, 0, day, hour, minute, second, milliseconds};
}

void ExpectTime(const SYSTEMTIME& expected, const SYSTEMTIME& actual)
{
    EXPECT_EQ(expected.wYear, actual.wYear);
    EXPECT_EQ(expected.wMonth, actual.wMonth);
    EXPECT_EQ(expected.wDayOfWeek, actual.wDayOfWeek);
    EXPECT_EQ(expected.wDay, actual.wDay);
    EXPECT_EQ(expected.wHour, actual.wHour);
    EXPECT_EQ(expected.wMinute, actual.wMinute);
    EXPECT_EQ(expected.wSecond, actual.wSecond);
    EXPECT_EQ(expected.wMilliseconds, actual.wMilliseconds);
}

// Joins the two halves into one count of 100-nanosecond units, so that times can be subtracted and
// compared as plain numbers.
ULONGLONG Units(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

TEST(ManualClock, LocalTimeFollowsTheClockAcrossDaysAndMonths)
{
    CManualClock clock(MakeTime(2024, 2, 28, 23, 59, 30, 250));
    SYSTEMTIME now;
    GetLocalTime(&now);
    ExpectTime({2024, 2, 3, 28, 23, 59, 30, 250}, now);

    // 45 seconds after 23:59:30.250 is 00:00:15.250 on the next day, which is 29 February because
    // 2024 is a leap year.
    clock.Advance(45000);
    GetLocalTime(&now);
    ExpectTime({2024, 2, 4, 29, 0, 0, 15, 250}, now);

    clock.Advance(24 * 3600 * 1000);
    GetLocalTime(&now);
    ExpectTime({2024, 3, 5, 1, 0, 0, 15, 250}, now);

    // UTC is the local time less the zone's offset (UTC+9 unless told otherwise).
    GetSystemTime(&now);
    ExpectTime({2024, 2, 4, 29, 15, 0, 15, 250}, now);
}

TEST(ManualClock, ZoneOffsetIsTheClocksOwn)
{
    // The offset is in minutes, and -300 puts local time five hours behind UTC. 20:00 on 31
    // December is therefore 01:00 UTC on 1 January, and the year and weekday change with it.
    CManualClock clock(MakeTime(2023, 12, 31, 20, 0, 0), -300);
    SYSTEMTIME now;
    GetSystemTime(&now);
    ExpectTime({2024, 1, 1, 1, 1, 0, 0, 0}, now);
    FILETIME utc{};
    FILETIME local{};
    FILETIME back{};
    const SYSTEMTIME noon = MakeTime(2024, 6, 1, 12, 0, 0);
    ASSERT_TRUE(SystemTimeToFileTime(&noon, &utc));
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    // Five hours are 5 * 3600 seconds of 10000000 units each; the local time is that much smaller.
    EXPECT_EQ(Units(utc) - 5ull * 3600 * 10000000, Units(local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(Units(utc), Units(back));
}

TEST(ManualClock, CountersMoveOnlyWithTheClock)
{
    CManualClock clock;
    const DWORD tick = GetTickCount();
    LARGE_INTEGER before{};
    LARGE_INTEGER after{};
    LARGE_INTEGER frequency{};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    ASSERT_TRUE(QueryPerformanceCounter(&before));
    // Real time passes here on purpose, and the tick count must not notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(tick, GetTickCount());
    clock.Advance(1234);
    EXPECT_EQ(tick + 1234, GetTickCount());
    ASSERT_TRUE(QueryPerformanceCounter(&after));
    // The performance counter advances by the same 1234 ms, converted to its own frequency.
    EXPECT_EQ(1234 * frequency.QuadPart / 1000, after.QuadPart - before.QuadPart);
}

TEST(ManualClock, TheMonotonicCountNeverGoesBackAcrossSwitches)
{
    const ULONGLONG start = platform::GetClockMilliseconds();
    ULONGLONG afterManual = 0;
    {
        CManualClock clock;
        EXPECT_TRUE(platform::IsManualClock());
        clock.Advance(100000);
        afterManual = platform::GetClockMilliseconds();
        // The manual clock continues from the real count instead of starting over, so 100000 ms
        // later it is at least that far past start.
        EXPECT_GE(afterManual, start + 100000);
    }
    EXPECT_FALSE(platform::IsManualClock());
    // Returning to the real clock must not drop the time that was added by hand; otherwise a
    // deadline computed earlier could move back into the future.
    EXPECT_GE(platform::GetClockMilliseconds(), afterManual);
    // Advancing the real clock does nothing.
    const ULONGLONG real = platform::GetClockMilliseconds();
    platform::AdvanceClock(1000000);
    // An upper bound is enough: some real time may pass between the two readings, but far less
    // than the 1000000 ms that were asked for.
    EXPECT_LT(platform::GetClockMilliseconds(), real + 1000000);
}

// Nothing advances the clock here, so a zero timeout that waited for a move would hang the test.
TEST(ManualClock, ATimedWaitThatIsDueEndsAtOnce)
{
    CManualClock clock;
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    Sleep(0);
    CloseHandle(event);
}

// One moment in both forms, with the correct weekday in the calendar form.
struct FileTimeCase
{
    SYSTEMTIME time;
    ULONGLONG units;
};

TEST(Time, SystemTimesAndFileTimesConvertBothWays)
{
    const FileTimeCase cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, 0ull},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000ull},
        {{2000, 2, 2, 29, 12, 34, 56, 789}, 125963012967890000ull},
        {{2024, 12, 2, 31, 23, 59, 59, 999}, 133801631999990000ull},
    };
    for (const FileTimeCase& item : cases) {
        FILETIME fileTime{};
        SYSTEMTIME withoutWeekday = item.time;
        // None of the cases falls on a Saturday, so 6 is wrong for all of them. The conversion
        // must ignore the weekday it is given, and the way back must work out the right one.
        withoutWeekday.wDayOfWeek = 6;
        ASSERT_TRUE(SystemTimeToFileTime(&withoutWeekday, &fileTime));
        EXPECT_EQ(item.units, Units(fileTime));
        SYSTEMTIME back{};
        ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &back));
        ExpectTime(item.time, back);
    }
}

// Each entry has one field out of range or a day its month lacks, except 31 December 1600, a real
// date that lies before the start of file times in 1601. 1900 is divisible by 100 but not by 400,
// so it had no 29 February; 2000 had one.
TEST(Time, DatesThatDoNotExistAreRefused)
{
    const SYSTEMTIME invalid[] = {
        MakeTime(2023, 2, 29, 0, 0, 0), MakeTime(2024, 13, 1, 0, 0, 0),      MakeTime(2024, 4, 31, 0, 0, 0),
        MakeTime(2024, 1, 0, 0, 0, 0),  MakeTime(2024, 1, 1, 24, 0, 0),      MakeTime(2024, 1, 1, 0, 60, 0),
        MakeTime(2024, 1, 1, 0, 0, 60), MakeTime(2024, 1, 1, 0, 0, 0, 1000), MakeTime(1600, 12, 31, 0, 0, 0),
        MakeTime(1900, 2, 29, 0, 0, 0),
    };
    for (const SYSTEMTIME& time : invalid) {
        FILETIME fileTime{7, 7};
        // Cleared on each round so that the error checked below comes from this call and not from
        // the previous one.
        SetLastError(0);
        EXPECT_FALSE(SystemTimeToFileTime(&time, &fileTime))
            << time.wYear << "-" << time.wMonth << "-" << time.wDay;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    }
    const SYSTEMTIME leapCentury = MakeTime(2000, 2, 29, 0, 0, 0);
    FILETIME fileTime{};
    EXPECT_TRUE(SystemTimeToFileTime(&leapCentury, &fileTime));
    // The top bit of the high half is set, which makes the count at least 2 to the power of 63,
    // beyond what the conversion accepts.
    const FILETIME tooLarge{0, 0x80000000u};
    SYSTEMTIME out{};
    EXPECT_FALSE(FileTimeToSystemTime(&tooLarge, &out));
}

TEST(Time, CompareFileTimeOrdersByBothHalves)
{
    // The low half comes first in the initialiser. This time has the larger low half, 5 against 1,
    // but the smaller high half, and the high half must decide.
    const FILETIME low{5, 1};
    const FILETIME high{1, 2};
    const FILETIME same{5, 1};
    EXPECT_EQ(-1, CompareFileTime(&low, &high));
    EXPECT_EQ(1, CompareFileTime(&high, &low));
    EXPECT_EQ(0, CompareFileTime(&low, &same));
}

// No manual clock is active here, so this reads the host's clock and needs it to be set to 2024 or
// later. The weekday reported by GetLocalTime must match the one computed from the date.
TEST(Time, RealLocalTimeIsAValidDate)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME fileTime{};
    EXPECT_TRUE(SystemTimeToFileTime(&now, &fileTime));
    EXPECT_GE(now.wYear, 2024);
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &back));
    EXPECT_EQ(now.wDayOfWeek, back.wDayOfWeek);
}

// Shared between a test and its waiting thread, so it has to outlive that thread. The start value
// 0xFFFF means that the wait has not returned yet; it differs from both WAIT_OBJECT_0 and
// WAIT_TIMEOUT.
struct CWaitResult
{
    HANDLE event = nullptr;
    DWORD timeout = 0;
    std::atomic<DWORD> result{0xFFFF};
};

DWORD WaitOnEvent(LPVOID parameter)
{
    auto* wait = static_cast<CWaitResult*>(parameter);
    wait->result = WaitForSingleObject(wait->event, wait->timeout);
    return 0;
}

DWORD SleepFor500(LPVOID)
{
    Sleep(500);
    // A distinct exit code lets the test see that the function ran to its end.
    return 7;
}

// A thread that returned the value of STILL_ACTIVE itself would look as if it were running; the
// thread functions here return 0 and 7.
bool IsRunning(HANDLE thread)
{
    DWORD code = 0;
    return GetExitCodeThread(thread, &code) && code == STILL_ACTIVE;
}

TEST(ManualClockThreads, ATimedOutWaitEndsOnlyWhenTheClockPassesItsDeadline)
{
    CManualClock clock;
    CWaitResult wait;
    wait.event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    wait.timeout = 1000;
    // Taken before the thread starts, so that one more listener can only be the new wait.
    const std::size_t listeners = platform::GetClockListenerCount();
    HANDLE thread = CreateThread(nullptr, 0, WaitOnEvent, &wait, 0, nullptr);
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    clock.Advance(999);
    // Gives the thread real time in which to wake wrongly; without the pause an early end could go
    // unseen.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(IsRunning(thread));
    EXPECT_EQ(0xFFFFu, wait.result.load());
    // 999 + 1 reaches the timeout of 1000 exactly, and reaching it is enough to end the wait.
    clock.Advance(1);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    EXPECT_EQ(WAIT_TIMEOUT, wait.result.load());
    CloseHandle(thread);
    CloseHandle(wait.event);
}

TEST(ManualClockThreads, ASignalEndsATimedWaitWithoutTheClock)
{
    CManualClock clock;
    CWaitResult wait;
    wait.event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    wait.timeout = 60000;
    const std::size_t listeners = platform::GetClockListenerCount();
    HANDLE thread = CreateThread(nullptr, 0, WaitOnEvent, &wait, 0, nullptr);
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    // The clock stands still throughout, so only the signal can end this wait of 60000 ms.
    SetEvent(wait.event);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    EXPECT_EQ(WAIT_OBJECT_0, wait.result.load());
    // The auto-reset event gave its signal to the waiter.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(wait.event, 0));
    CloseHandle(thread);
    CloseHandle(wait.event);
}

TEST(ManualClockThreads, SleepFollowsTheClock)
{
    CManualClock clock;
    const std::size_t listeners = platform::GetClockListenerCount();
    HANDLE thread = CreateThread(nullptr, 0, SleepFor500, nullptr, 0, nullptr);
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    // One millisecond short of the 500, so the sleep must go on.
    clock.Advance(499);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(IsRunning(thread));
    clock.Advance(1);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(7u, code);
    CloseHandle(thread);
}

// The thread begins its wait under the manual clock, which is never advanced. Leaving the block
// restores the real clock, and the wait must then end by its own 50 ms timeout, since nobody sets
// the event.
TEST(ManualClockThreads, SwitchingToTheRealClockLetsWaitsRunOnRealTime)
{
    CWaitResult wait;
    wait.event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    wait.timeout = 50;
    HANDLE thread = nullptr;
    {
        CManualClock clock;
        const std::size_t listeners = platform::GetClockListenerCount();
        thread = CreateThread(nullptr, 0, WaitOnEvent, &wait, 0, nullptr);
        ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    }
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    EXPECT_EQ(WAIT_TIMEOUT, wait.result.load());
    CloseHandle(thread);
    CloseHandle(wait.event);
}

TEST(ManualClock, ListenersHearEveryMoveUntilTheyEnd)
{
    CManualClock clock;
    std::atomic<int> moves{0};
    {
        // The callback ends with the listener's scope. It hears two advances and two changes of
        // clock, which makes 4; the advance after the block must not be counted.
        platform::CClockListener listener([&moves] { ++moves; });
        clock.Advance(10);
        clock.Advance(10);
        platform::UseRealClock();
        // Goes back to a manual clock so that the last Advance is a real move, which a listener
        // still registered would hear.
        platform::UseManualClock({2024, 1, 1, 1, 0, 0, 0, 0});
    }
    clock.Advance(10);
    EXPECT_EQ(4, moves.load());
}

TEST(ManualClockThreads, AConditionWaitEndsAtItsDeadline)
{
    CManualClock clock;
    std::mutex mutex;
    std::condition_variable condition;
    bool ready = false;
    // -1 means that the wait has not returned, 0 that the deadline ended it, and 1 that the
    // condition did.
    std::atomic<int> outcome{-1};
    const std::size_t listeners = platform::GetClockListenerCount();
    std::thread waiter([&] {
        std::unique_lock lock(mutex);
        // The deadline is fixed from the clock at this moment, inside the thread, which is why the
        // test awaits the listener before advancing.
        const platform::ClockDeadline deadline = platform::GetDeadlineAfter(300);
        outcome =
            platform::WaitForClockDeadline(condition, lock, deadline, [&ready] { return ready; }) ? 1 : 0;
    });
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    clock.Advance(300);
    waiter.join();
    EXPECT_EQ(0, outcome.load());

    // A move of the clock short of the deadline does not end the wait; the condition does.
    std::thread second([&] {
        std::unique_lock lock(mutex);
        const platform::ClockDeadline deadline = platform::GetDeadlineAfter(60000);
        outcome =
            platform::WaitForClockDeadline(condition, lock, deadline, [&ready] { return ready; }) ? 1 : 0;
    });
    // The first waiter's listener ended with its wait, so the earlier count still serves as the
    // baseline.
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    clock.Advance(59999);
    {
        // The flag changes under the mutex, so the waiter cannot check it, find it false and then
        // miss the notification before it sleeps.
        std::lock_guard guard(mutex);
        ready = true;
    }
    condition.notify_all();
    second.join();
    EXPECT_EQ(1, outcome.load());
}

// A wait with a deadline counts as timed while it waits, and as overdue once the clock has passed
// its deadline until its thread has run and ended it; a listener without a deadline is neither.
TEST(ManualClockThreads, AWaitPastItsDeadlineIsOverdueUntilItsThreadEndsIt)
{
    CManualClock clock;
    const std::size_t timed = platform::GetTimedWaitCount();
    // Created before the listener count is taken, so it belongs to that baseline; the timed count
    // below must leave it out.
    platform::CClockListener untimed([] {});
    std::mutex mutex;
    std::condition_variable condition;
    std::atomic<bool> woken{false};
    std::atomic<bool> released{false};
    const std::size_t listeners = platform::GetClockListenerCount();
    std::thread waiter([&] {
        std::unique_lock lock(mutex);
        const platform::ClockDeadline deadline = platform::GetDeadlineAfter(300);
        // Once woken past its deadline, the waiter stays in its wait until the test lets it go.
        platform::WaitForClockDeadline(condition, lock, deadline, [&] {
            // Before the deadline the predicate just answers false. Past it, the predicate reports
            // that the thread woke and then blocks inside the wait, which holds the overdue state
            // still long enough to be checked.
            if (platform::GetClockMilliseconds() >= deadline) {
                woken = true;
                woken.notify_all();
                released.wait(false);
            }
            // The condition never comes true, so only the deadline can end the wait.
            return false;
        });
    });
    ASSERT_TRUE(CManualClock::AwaitListeners(listeners + 1));
    EXPECT_EQ(timed + 1, platform::GetTimedWaitCount());
    // 299 of 300 ms have passed, so the wait is timed but not yet overdue.
    clock.Advance(299);
    EXPECT_EQ(0u, platform::GetOverdueWaitCount());
    clock.Advance(1);
    // Blocks until the waiter has set woken, so the check below does not depend on how the threads
    // are scheduled.
    woken.wait(false);
    EXPECT_EQ(1u, platform::GetOverdueWaitCount());
    // The value has to change before the notification, because a waiter that finds it still false
    // goes back to sleep.
    released = true;
    released.notify_all();
    waiter.join();
    EXPECT_EQ(0u, platform::GetOverdueWaitCount());
    EXPECT_EQ(timed, platform::GetTimedWaitCount());
    // A wait that has ended must stay forgotten, however far the clock then moves.
    clock.Advance(60000);
    EXPECT_EQ(0u, platform::GetOverdueWaitCount());
}

} // namespace
