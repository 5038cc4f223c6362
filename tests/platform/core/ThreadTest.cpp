#include "platform/Thread.h"
#include "platform/Error.h"
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace {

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
    worker.exitCode = 0xBEEF;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunWorker, &worker, 0, &id);
    ASSERT_NE(nullptr, thread);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(STILL_ACTIVE, code);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(thread, 0));
    SetEvent(worker.proceed);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(0xBEEFu, code);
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
    EXPECT_FALSE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    SetEvent(worker.proceed);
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
        EXPECT_TRUE(ids.insert(id).second);
    }
}

TEST(Thread, SuspendedStartsAreRefused)
{
    EXPECT_EQ(nullptr, CreateThread(nullptr, 0, StoreId, nullptr, 4, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    EXPECT_EQ(nullptr, CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr));
}

} // namespace
