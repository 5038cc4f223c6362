/*
 * Checks messages that cross threads: posting, sending and invalidating from a thread that does
 * not own the window. The owner has to run its message loop, or wait in a send of its own, for
 * another thread's SendMessageW to be answered. The tests therefore pass window handles between
 * threads, keep the owner pumping until a stop message or a flag, and join the other thread once
 * it can no longer be waiting for an answer.
 */
#include "TestWindow.h"

#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using windowtest::CMessageLog;
using windowtest::CTestWindow;

namespace {

constexpr UINT kPing = WM_USER + 30;
constexpr UINT kPong = WM_USER + 31;
constexpr UINT kStop = WM_USER + 32;

// Runs the calling thread's loop until the window receives `last`.
void RunUntil(CMessageLog& log, UINT last)
{
    MSG message{};
    // The log is looked at before each wait, so the loop does not block once `last` has been
    // handled. WM_QUIT ends it too.
    while (log.Count(last) == 0 && GetMessageW(&message, nullptr, 0, 0)) {
        DispatchMessageW(&message);
    }
}

TEST(WindowThreads, PostFromAWorkerArrivesOnTheOwningThread)
{
    CMessageLog log;
    CTestWindow window(log);
    const HWND handle = window.Handle();
    std::thread worker([handle] {
        for (WPARAM i = 0; i < 50; ++i) {
            PostMessageW(handle, kPing, i, 0);
        }
        // Posted last by the same thread, so once it arrives all fifty pings have been handled.
        PostMessageW(handle, kStop, 0, 0);
    });
    RunUntil(log, kStop);
    worker.join();

    std::vector<WPARAM> values;
    for (const auto& entry : log.Entries()) {
        if (entry.message == kPing) {
            values.push_back(entry.wParam);
            EXPECT_EQ(entry.thread, std::this_thread::get_id());
        }
    }
    // Guards the indexing below. The values are then compared one by one, which shows that none
    // was lost, doubled or moved.
    ASSERT_EQ(values.size(), 50u);
    for (WPARAM i = 0; i < 50; ++i) {
        EXPECT_EQ(values[i], i);
    }
}

TEST(WindowThreads, SendFromAWorkerWaitsForTheOwningThread)
{
    CMessageLog log;
    CTestWindow window(log, [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == kPing) {
            return static_cast<LRESULT>(wParam * 2);
        }
        return std::nullopt;
    });
    const HWND handle = window.Handle();
    // The send waits for this thread, so the loop has to run before the result is asked for;
    // calling get() first would leave both threads waiting. The stop message is posted only after
    // the answer, 21 * 2 = 42, has come back.
    auto result = std::async(std::launch::async, [handle] {
        const LRESULT doubled = SendMessageW(handle, kPing, 21, 0);
        PostMessageW(handle, kStop, 0, 0);
        return doubled;
    });
    RunUntil(log, kStop);
    EXPECT_EQ(result.get(), 42);
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.thread, std::this_thread::get_id());
    }
}

TEST(WindowThreads, TwoThreadsMaySendToEachOther)
{
    CMessageLog mainLog;
    CTestWindow mainWindow(mainLog, [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == kPong) {
            return static_cast<LRESULT>(wParam + 1);
        }
        return std::nullopt;
    });
    const HWND mainHandle = mainWindow.Handle();

    std::promise<HWND> workerWindow;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        CMessageLog log;
        CTestWindow window(log,
                           [mainHandle](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
                               if (message == kPing) {
                                   // The main thread waits in its own SendMessageW and answers this
                                   // meanwhile.
                                   return SendMessageW(mainHandle, kPong, wParam * 10, 0);
                               }
                               return std::nullopt;
                           });
        // Hands the handle over once the window exists. The window belongs to this thread, so it
        // is made, served and destroyed here.
        workerWindow.set_value(window.Handle());
        MSG message{};
        while (!done && GetMessageW(&message, nullptr, 0, 0)) {
            DispatchMessageW(&message);
        }
    });
    const HWND workerHandle = workerWindow.get_future().get();
    // The worker's handler sends 4 * 10 = 40 back to the main window, which adds one, and the 41
    // returns through both calls.
    EXPECT_EQ(SendMessageW(workerHandle, kPing, 4, 0), 41);
    EXPECT_EQ(mainLog.Count(kPong), 1u);
    // Set before the post: the worker looks at the flag again only after a message wakes it. The
    // other way round it could take kStop, still see false and wait for good.
    done = true;
    PostMessageW(workerHandle, kStop, 0, 0);
    worker.join();
}

TEST(WindowThreads, SendingToAThreadThatEndsReturnsZero)
{
    std::promise<HWND> workerWindow;
    std::promise<void> sent;
    std::thread worker([&] {
        CMessageLog log;
        CTestWindow window(log);
        workerWindow.set_value(window.Handle());
        // Ends without ever taking a message.
        sent.get_future().wait();
        window.Forget();
    });
    const HWND workerHandle = workerWindow.get_future().get();
    auto result = std::async(std::launch::async, [&] {
        // The delay gives the send below time to be waiting before the worker is let go, so that
        // the wait is cut short by the thread's end.
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sent.set_value();
        });
        const LRESULT answer = SendMessageW(workerHandle, kPing, 1, 0);
        releaser.join();
        return answer;
    });
    EXPECT_EQ(result.get(), 0);
    // After the join the thread has ended, and its window must have gone with it.
    worker.join();
    EXPECT_FALSE(IsWindow(workerHandle));
}

TEST(WindowThreads, InvalidateFromAWorkerWakesTheOwningThread)
{
    CMessageLog log;
    CTestWindow window(log);
    // Uses up the first repaint, so that GetMessageW below has nothing to return until the worker
    // invalidates.
    windowtest::PumpPending();
    log.Clear();
    const HWND handle = window.Handle();
    std::thread worker([handle] {
        // Gives the owner time to fall asleep in GetMessageW, which is the case where the
        // invalidation has to wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const RECT area{1, 2, 3, 4};
        InvalidateRect(handle, &area, FALSE);
    });
    MSG message{};
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(message.hwnd, handle);
    DispatchMessageW(&message);
}

} // namespace
