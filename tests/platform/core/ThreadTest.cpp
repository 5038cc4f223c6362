/*
 * Checks how threads start, what their handles and ids report, and when exactly a thread counts as
 * finished. Worker functions are steered by events or by a hold, so that a test can look at a
 * thread while it is known to be running or on its way out. A thread's handle becomes signalled,
 * and its exit code readable, after its thread-local objects are gone and the host no longer lists
 * it, not at the return of its function. Data handed to a thread lives on the test's stack, so the
 * tests wait for the thread or its last signal before they end.
 */
#include "platform/Thread.h"
#include "platform/Error.h"
#include "platform/Sync.h"
#include "support/DescriptorLimit.h"
#include "support/ThreadHold.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <set>
#include <unistd.h>

namespace {

// The test creates and closes both events. proceed lets the worker go on, and finished tells that
// it is done with this struct.
struct CWorker
{
    HANDLE proceed = nullptr;
    HANDLE finished = nullptr;
    std::atomic<DWORD> seenId{0};
    DWORD exitCode = 0;
};

DWORD RunWorker(LPVOID parameter)
{
    auto* worker = static_cast<CWorker*>(parameter);
    worker->seenId = GetCurrentThreadId();
    WaitForSingleObject(worker->proceed, INFINITE);
    // Copied out while the struct is sure to exist, so that the return needs nothing from it.
    const DWORD exitCode = worker->exitCode;
    // The test may end as soon as this is set: the worker is not touched afterwards.
    SetEvent(worker->finished);
    return exitCode;
}

TEST(ThreadThreads, ExitCodeIsStillActiveUntilTheFunctionReturns)
{
    CWorker worker;
    worker.proceed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    worker.finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A value unlike STILL_ACTIVE, so the exit code cannot be mistaken for a running thread.
    worker.exitCode = 0xBEEF;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunWorker, &worker, 0, &id);
    ASSERT_NE(nullptr, thread);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    // The worker is still blocked on proceed, so this does not depend on timing.
    EXPECT_EQ(STILL_ACTIVE, code);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(thread, 0));
    SetEvent(worker.proceed);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(0xBEEFu, code);
    // The id given by CreateThread is the one the thread sees for itself. Reading it after the
    // wait ensures that the worker has stored it.
    EXPECT_EQ(id, worker.seenId.load());
    EXPECT_NE(GetCurrentThreadId(), id);
    // The handle stays signalled.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 0));
    CloseHandle(thread);
    CloseHandle(worker.proceed);
    CloseHandle(worker.finished);
}

TEST(ThreadThreads, ClosingTheHandleLetsTheThreadRunOn)
{
    CWorker worker;
    worker.proceed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    worker.finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, RunWorker, &worker, 0, nullptr);
    ASSERT_TRUE(CloseHandle(thread));
    DWORD code = 0;
    // The handle is gone although the thread lives on, held at proceed.
    EXPECT_FALSE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    SetEvent(worker.proceed);
    // With the thread handle closed, this event is the remaining way to learn that the worker has
    // finished with the local struct.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(worker.finished, INFINITE));
    CloseHandle(worker.proceed);
    CloseHandle(worker.finished);
}

DWORD StoreId(LPVOID parameter)
{
    static_cast<std::atomic<DWORD>*>(parameter)->store(GetCurrentThreadId());
    return 0;
}

TEST(ThreadThreads, ThreadIdsAreDistinctAndStable)
{
    const DWORD mine = GetCurrentThreadId();
    EXPECT_NE(0u, mine);
    EXPECT_EQ(mine, GetCurrentThreadId());
    std::set<DWORD> ids = {mine};
    for (int i = 0; i < 4; ++i) {
        std::atomic<DWORD> seen{0};
        DWORD id = 0;
        HANDLE thread = CreateThread(nullptr, 0, StoreId, &seen, 0, &id);
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
        CloseHandle(thread);
        EXPECT_EQ(id, seen.load());
        // The insert fails if the id was seen before, be it the test's own or that of an earlier
        // thread.
        EXPECT_TRUE(ids.insert(id).second);
    }
}

// A thread that, after its function returned, is held in its exit (where its thread-local
// objects go) until the test opens the hold.
struct CHeldExit
{
    CThreadHold hold;
    std::atomic<pid_t> hostId{0};
};

// Its destructor runs when a thread that used it exits, after the thread function returned, and
// blocks there in the hold.
struct CExitHolder
{
    CHeldExit* held = nullptr; // not owned: the test's
    ~CExitHolder()
    {
        if (held != nullptr) {
            held->hold.Enter();
        }
    }
};

DWORD ReturnIntoHeldExit(LPVOID parameter)
{
    auto* held = static_cast<CHeldExit*>(parameter);
    // Built when this line is reached in a thread, so its destructor is bound to that thread's
    // exit.
    thread_local CExitHolder holder;
    holder.held = held;
    // The host's own thread id, by which IsThreadListed can look the thread up.
    held->hostId = gettid();
    return 0x51;
}

TEST(ThreadThreads, AThreadIsSignalledOnceItHasLeftTheHostNotWhenItsFunctionReturns)
{
    // The platform's own thread, started with the first thread, is there before the count.
    std::atomic<DWORD> seen{0};
    HANDLE first = CreateThread(nullptr, 0, StoreId, &seen, 0, nullptr);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first, INFINITE));
    CloseHandle(first);
    const int threadsBefore = CountThreads();

    constexpr int kThreads = 4;
    std::array<CHeldExit, kThreads> held;
    std::array<HANDLE, kThreads> threads{};
    for (int i = 0; i < kThreads; ++i) {
        threads[i] = CreateThread(nullptr, 0, ReturnIntoHeldExit, &held[i], 0, nullptr);
        ASSERT_NE(nullptr, threads[i]);
    }
    for (int i = 0; i < kThreads; ++i) {
        ASSERT_TRUE(held[i].hold.AwaitEntered());
        // The function has returned or is about to, and the thread sits in its destructor: a wait
        // of 20 ms must time out, and the code must still be STILL_ACTIVE.
        EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(threads[i], 20)) << i;
        DWORD code = 0;
        ASSERT_TRUE(GetExitCodeThread(threads[i], &code));
        EXPECT_EQ(STILL_ACTIVE, code) << i;
        EXPECT_TRUE(IsThreadListed(held[i].hostId)) << i;
    }

    // Opened after the checks on all four, so that the threads were held at the same time.
    for (CHeldExit& exit : held) {
        exit.hold.Open();
    }
    ASSERT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(kThreads, threads.data(), TRUE, INFINITE));
    for (int i = 0; i < kThreads; ++i) {
        DWORD code = 0;
        ASSERT_TRUE(GetExitCodeThread(threads[i], &code));
        EXPECT_EQ(0x51u, code) << i;
        // Once the wait succeeds the host must have let the thread go already, not a moment later.
        EXPECT_FALSE(IsThreadListed(held[i].hostId)) << i;
        CloseHandle(threads[i]);
    }
    // Threads of earlier cases may have gone meanwhile, none of these is left.
    EXPECT_LE(CountThreads(), threadsBefore);
}

TEST(Thread, SuspendedStartsAreRefused)
{
    // The flag 4 asks for a suspended start, which is refused; StoreId does not run, so its null
    // parameter is not used. A null function is refused as well.
    EXPECT_EQ(nullptr, CreateThread(nullptr, 0, StoreId, nullptr, 4, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    EXPECT_EQ(nullptr, CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr));
}

} // namespace
