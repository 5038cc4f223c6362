// A screen's worker thread held and stopped: the worker sees the stop flag and is waited for.
#include "shell/ThreadHolder.h"

#include "platform/Sync.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct CWork
{
    CThreadHolder* holder = nullptr;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
};

DWORD RunUntilStopped(LPVOID parameter)
{
    auto* work = static_cast<CWork*>(parameter);
    work->started = true;
    while (!work->holder->IsStopping()) {
        Sleep(0);
    }
    work->finished = true;
    return 0;
}

TEST(ThreadHolderThreads, StopWaitsForTheWorkerAndEmptiesItsTexts)
{
    CThreadHolder holder;
    EXPECT_TRUE(holder.IsStopping());
    holder.StopThread(); // nothing held: nothing happens
    CWork work;
    work.holder = &holder;
    holder.m_texts.Add(CString(u"a"));
    HANDLE thread = CreateThread(nullptr, 0, RunUntilStopped, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    holder.HoldThread(thread);
    EXPECT_FALSE(holder.IsStopping());
    holder.StopThread();
    EXPECT_TRUE(work.finished.load());
    EXPECT_EQ(holder.m_texts.GetSize(), 0);
    EXPECT_TRUE(holder.IsStopping());
}

} // namespace
