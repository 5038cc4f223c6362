/*
 * Checks events, waits, interlocked operations and critical sections, first on one thread and then
 * between several. The single-threaded tests wait with a timeout of 0, which turns a wait into a
 * question about the present state; on an auto-reset event a successful question also uses up the
 * signal, so the order of the checks matters. The threaded tests pass a pointer to a local struct
 * or section to CreateThread, so they wait for their threads before those locals go out of scope.
 */
#include "platform/Sync.h"
#include "platform/CriticalSection.h"
#include "platform/Error.h"
#include "platform/Interlocked.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// Closes a handle when the test ends, whatever happens.
class CHandleGuard
{
public:
    // Takes over the handle, which may be null if its creation failed.
    explicit CHandleGuard(HANDLE handle) : m_handle(handle) {}
    ~CHandleGuard()
    {
        if (m_handle != nullptr) {
            CloseHandle(m_handle);
        }
    }
    // A copy would close the same handle twice.
    CHandleGuard(const CHandleGuard&) = delete;
    CHandleGuard& operator=(const CHandleGuard&) = delete;
    // Lets a guard be passed straight to the platform calls; ownership stays with the guard.
    operator HANDLE() const { return m_handle; }

private:
    HANDLE m_handle;
};

TEST(Event, AutoResetGivesOneWaitPerSignal)
{
    // The second argument, FALSE, asks for auto-reset and the third, TRUE, for a signalled start.
    // The first wait therefore succeeds and takes the signal, and the second finds none.
    CHandleGuard event(CreateEventW(nullptr, FALSE, TRUE, nullptr));
    ASSERT_NE(nullptr, static_cast<HANDLE>(event));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    ASSERT_TRUE(SetEvent(event));
    // Signals do not add up: setting an event that is already set changes nothing, so two calls
    // satisfy one wait.
    ASSERT_TRUE(SetEvent(event));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
}

TEST(Event, ManualResetStaysSignalledUntilReset)
{
    // Manual reset, not signalled at the start. Waits leave the signal in place, so both waits
    // after SetEvent succeed until ResetEvent takes it away.
    CHandleGuard event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    ASSERT_TRUE(SetEvent(event));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    ASSERT_TRUE(ResetEvent(event));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
}

TEST(Event, ANameGivesTheSameEventWhileAHandleIsOpen)
{
    CHandleGuard first(CreateEventW(nullptr, FALSE, FALSE, u"MsgBoxAnswer_1"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());
    // Asks for manual reset and a signalled start, unlike the first call. The name is taken, so a
    // handle to the existing event comes back together with ERROR_ALREADY_EXISTS.
    CHandleGuard second(CreateEventW(nullptr, TRUE, TRUE, u"MsgBoxAnswer_1"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    // Two separate handles to one event, so each guard closes its own.
    EXPECT_NE(static_cast<HANDLE>(first), static_cast<HANDLE>(second));
    // The second creation kept the first one's mode and state: auto-reset, not signalled.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(second, 0));
    // Set through one handle and taken through the other; the timeout after it shows that they
    // share a single signal.
    SetEvent(second);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(second, 0));

    CHandleGuard opened(OpenEventW(EVENT_ALL_ACCESS, FALSE, u"MsgBoxAnswer_1"));
    ASSERT_NE(nullptr, static_cast<HANDLE>(opened));
    SetEvent(opened);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first, 0));
    // Names tell case apart.
    EXPECT_EQ(nullptr, OpenEventW(EVENT_ALL_ACCESS, FALSE, u"msgboxanswer_1"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST(Event, ANameEndsWithItsLastHandle)
{
    HANDLE event = CreateEventW(nullptr, TRUE, TRUE, u"Short lived");
    ASSERT_NE(nullptr, event);
    // This was the one handle to the event, so the name goes with it and the open below finds
    // nothing.
    CloseHandle(event);
    EXPECT_EQ(nullptr, OpenEventW(EVENT_ALL_ACCESS, FALSE, u"Short lived"));
    // A new event under the old name: no ERROR_ALREADY_EXISTS, and the signalled state of the
    // earlier one is not inherited.
    CHandleGuard again(CreateEventW(nullptr, FALSE, FALSE, u"Short lived"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(again, 0));
}

TEST(Event, CallsOnBadHandlesFail)
{
    CHandleGuard event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    HANDLE closed = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    CloseHandle(closed);
    EXPECT_FALSE(SetEvent(closed));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(closed, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    // One closed handle spoils the whole wait, even next to a valid one.
    const HANDLE withClosed[] = {event, closed};
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(2, withClosed, FALSE, 0));
    // The same handle twice is refused with ERROR_INVALID_PARAMETER when waiting for all.
    const HANDLE twice[] = {event, event};
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(2, twice, TRUE, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    // A count of 0 fails, and so does one above MAXIMUM_WAIT_OBJECTS. The array has just two
    // entries, so the large count must be refused before the handles are read.
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(0, twice, FALSE, 0));
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, twice, FALSE, 0));
}

TEST(WaitMultiple, AnyReportsTheLowestSignalledAndTakesOnlyItsSignal)
{
    CHandleGuard a(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    CHandleGuard b(CreateEventW(nullptr, FALSE, TRUE, nullptr));
    CHandleGuard c(CreateEventW(nullptr, FALSE, TRUE, nullptr));
    const HANDLE handles[] = {a, b, c};
    // The event at index 0 is not set, so index 1 is the lowest signalled one. The wait takes that
    // signal and leaves the one at index 2, which the next call reports; the third call finds
    // nothing left.
    EXPECT_EQ(WAIT_OBJECT_0 + 1, WaitForMultipleObjects(3, handles, FALSE, 0));
    EXPECT_EQ(WAIT_OBJECT_0 + 2, WaitForMultipleObjects(3, handles, FALSE, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(3, handles, FALSE, 0));
}

TEST(WaitMultiple, AllTakesNothingUntilEveryHandleIsSignalled)
{
    CHandleGuard manual(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    CHandleGuard automatic(CreateEventW(nullptr, FALSE, TRUE, nullptr));
    CHandleGuard missing(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const HANDLE three[] = {manual, automatic, missing};
    // Two of three are signalled, so waiting for all times out.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(3, three, TRUE, 0));
    // The auto-reset event kept its signal.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(automatic, 0));
    // The check above took the signal, so it has to be given again before the complete wait.
    SetEvent(automatic);
    SetEvent(missing);
    // Success takes the signals of both auto-reset events at once, while the manual one stays set,
    // as the next three checks show.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(3, three, TRUE, 0));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(manual, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(automatic, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(missing, 0));
}

// Handles for SetBothWithAPause; the test's guards own them.
struct CTwoEvents
{
    HANDLE first;
    HANDLE second;
    HANDLE started;
};

DWORD SetBothWithAPause(LPVOID parameter)
{
    auto* events = static_cast<CTwoEvents*>(parameter);
    // Holds the thread back until the test gives the start.
    WaitForSingleObject(events->started, INFINITE);
    SetEvent(events->first);
    // The pause makes it likely that the waiter sees the first event set alone, which must not end
    // its wait for both.
    Sleep(20);
    SetEvent(events->second);
    return 0;
}

TEST(WaitMultipleThreads, WaitForAllEndsWhenTheLastIsSetFromAnotherThread)
{
    CHandleGuard first(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    CHandleGuard second(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    CHandleGuard started(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    CTwoEvents events{first, second, started};
    CHandleGuard thread(CreateThread(nullptr, 0, SetBothWithAPause, &events, 0, nullptr));
    const HANDLE both[] = {first, second};
    SetEvent(started);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, both, TRUE, INFINITE));
    // The completed wait took the first event's signal as well as the last one's.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(first, 0));
    // The thread uses events and the handles in it, so it must have ended before they go.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
}

TEST(WaitMultipleThreads, EachSignalWakesOneWaiterOfAnAutoResetEvent)
{
    CHandleGuard event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    std::atomic<int> woken{0};
    constexpr int kWaiters = 4;
    // Shared by the four waiters. The threads are joined by the wait further down, before this
    // local and the counter go away.
    struct CWaiter
    {
        HANDLE event;
        std::atomic<int>* woken;
    } waiter{event, &woken};
    std::vector<HANDLE> threads;
    for (int i = 0; i < kWaiters; ++i) {
        threads.push_back(CreateThread(
            nullptr, 0,
            [](LPVOID parameter) -> DWORD {
                auto* self = static_cast<CWaiter*>(parameter);
                WaitForSingleObject(self->event, INFINITE);
                ++*self->woken;
                return 0;
            },
            &waiter, 0, nullptr));
    }
    for (int i = 0; i < kWaiters; ++i) {
        // Each signal is taken before the next is given.
        SetEvent(event);
        // Without this wait, two signals could fall together into one, and a waiter would sleep
        // forever. With it, the counter reaches i + 1 before the next signal.
        while (woken.load() < i + 1) {
            Sleep(1);
        }
    }
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(kWaiters, threads.data(), TRUE, INFINITE));
    EXPECT_EQ(kWaiters, woken.load());
    // Four signals met four waiters, so none is left over.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    for (HANDLE thread : threads) {
        CloseHandle(thread);
    }
}

TEST(Interlocked, OperationsReturnWhatThePlatformReturns)
{
    LONG value = 5;
    // Increment and decrement return the new value, whereas the exchange operations below return
    // the old one: adding 10 to 5 returns 5 and leaves 15.
    EXPECT_EQ(6, InterlockedIncrement(&value));
    EXPECT_EQ(5, InterlockedDecrement(&value));
    EXPECT_EQ(5, InterlockedExchangeAdd(&value, 10));
    EXPECT_EQ(15, value);
    EXPECT_EQ(15, InterlockedExchange(&value, -1));
    // The value is -1, not the expected 0, so nothing is stored and -1 comes back. With the right
    // expectation the same -1 is returned, but 3 is stored, so the result has to be compared with
    // the expectation to know what happened.
    EXPECT_EQ(-1, InterlockedCompareExchange(&value, 3, 0));
    EXPECT_EQ(-1, value);
    EXPECT_EQ(-1, InterlockedCompareExchange(&value, 3, -1));
    EXPECT_EQ(3, value);

    int a = 0;
    int b = 0;
    PVOID pointer = &a;
    EXPECT_EQ(&a, InterlockedExchangePointer(&pointer, &b));
    // The pointer form follows the same rule: it holds &b, not null, so it stays unchanged.
    EXPECT_EQ(&b, InterlockedCompareExchangePointer(&pointer, &a, nullptr));
    EXPECT_EQ(&b, pointer);
    EXPECT_EQ(&b, InterlockedCompareExchangePointer(&pointer, &a, &b));
    EXPECT_EQ(&a, pointer);
}

// One counter relies on the interlocked call, the other on the section alone. The section must be
// initialised before a thread uses it and deleted after the last one has ended.
struct CCounters
{
    LONG interlocked = 0;
    long guarded = 0;
    CRITICAL_SECTION section;
};

DWORD CountMany(LPVOID parameter)
{
    auto* counters = static_cast<CCounters*>(parameter);
    for (int i = 0; i < 10000; ++i) {
        InterlockedIncrement(&counters->interlocked);
        EnterCriticalSection(&counters->section);
        // Entered a second time by the same thread, which must not block. The section is free for
        // others again after the second leave.
        EnterCriticalSection(&counters->section);
        ++counters->guarded;
        LeaveCriticalSection(&counters->section);
        LeaveCriticalSection(&counters->section);
    }
    return 0;
}

TEST(SyncThreads, CountsFromManyThreadsAreExact)
{
    CCounters counters;
    InitializeCriticalSection(&counters.section);
    std::vector<HANDLE> threads;
    for (int i = 0; i < 8; ++i) {
        threads.push_back(CreateThread(nullptr, 0, CountMany, &counters, 0, nullptr));
    }
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(8, threads.data(), TRUE, INFINITE));
    // 8 threads of 10000 rounds make 80000; a smaller number would mean that increments were lost.
    EXPECT_EQ(80000, counters.interlocked);
    EXPECT_EQ(80000, counters.guarded);
    for (HANDLE thread : threads) {
        CloseHandle(thread);
    }
    DeleteCriticalSection(&counters.section);
}

// Reports through the exit code whether the section could be entered: 1 if so, 0 if another thread
// holds it. It leaves what it entered, so the caller finds the section as before.
DWORD TryEnterOnce(LPVOID parameter)
{
    auto* section = static_cast<CRITICAL_SECTION*>(parameter);
    if (!TryEnterCriticalSection(section)) {
        return 0;
    }
    LeaveCriticalSection(section);
    return 1;
}

TEST(SyncThreads, ACriticalSectionIsHeldUntilEveryEnterIsLeft)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    // The owner may enter again, which brings the depth to 2 and calls for two leaves.
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    // The attempt has to come from a new thread, because the owner's own attempt would succeed.
    auto tryFromAnotherThread = [&section] {
        HANDLE thread = CreateThread(nullptr, 0, TryEnterOnce, &section, 0, nullptr);
        WaitForSingleObject(thread, INFINITE);
        // Neither 0 nor 1, so a failed exit code query cannot pass for an answer.
        DWORD entered = 2;
        GetExitCodeThread(thread, &entered);
        CloseHandle(thread);
        return entered;
    };
    EXPECT_EQ(0u, tryFromAnotherThread());
    LeaveCriticalSection(&section);
    // One leave brings the depth from 2 to 1, so the section is still held. The second leave frees
    // it, and the other thread gets in.
    EXPECT_EQ(0u, tryFromAnotherThread());
    LeaveCriticalSection(&section);
    EXPECT_EQ(1u, tryFromAnotherThread());
    DeleteCriticalSection(&section);
}

} // namespace
