/*
 * Checks what one thread sees of its own message queue: the order of posted messages, repaints and
 * quitting, nested sends, peeking and the answers for a window that is gone. Each test has its own
 * log and a window that writes to it; a handler passed to the window may answer a message with a
 * value or return nullopt to leave it alone. A new window already has a repaint waiting, so the
 * tests that need an exact queue validate the window first.
 */
#include "TestWindow.h"

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <vector>

using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::PumpPending;

namespace {

constexpr UINT kFirst = WM_USER + 10;
constexpr UINT kSecond = WM_USER + 11;
constexpr UINT kNested = WM_USER + 12;

TEST(MessageQueue, PostedMessagesComeInOrderThenQuit)
{
    CMessageLog log;
    CTestWindow window(log);
    // Takes away the repaint due from creation; a WM_PAINT would otherwise add its own wParam to
    // `values`.
    ValidateRect(window.Handle(), nullptr);
    log.Clear();

    PostMessageW(window.Handle(), kFirst, 1, 0);
    PostMessageW(window.Handle(), kSecond, 2, 0);
    PostMessageW(window.Handle(), kFirst, 3, 0);
    PostQuitMessage(7);

    std::vector<WPARAM> values;
    MSG message{};
    // GetMessageW returns zero for WM_QUIT, so the loop ends with that message still in `message`,
    // and the exit code 7 is its wParam.
    while (GetMessageW(&message, nullptr, 0, 0)) {
        values.push_back(message.wParam);
        DispatchMessageW(&message);
    }
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_EQ(values, (std::vector<WPARAM>{1, 2, 3}));
    EXPECT_EQ(log.Kinds({kFirst, kSecond}), (std::vector<UINT>{kFirst, kSecond, kFirst}));
}

TEST(MessageQueue, PaintComesOnlyWhenNothingIsPosted)
{
    CMessageLog log;
    CTestWindow window(log, [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == kFirst) {
            // Posting from a handler still comes before the pending repaint.
            PostMessageW(hwnd, kSecond, 0, 0);
        }
        return std::nullopt;
    });
    // Empties only the log. The repaint from creation is still pending and is the WM_PAINT
    // expected last.
    log.Clear();
    PostMessageW(window.Handle(), kFirst, 0, 0);
    PumpPending();
    EXPECT_EQ(log.Kinds({kFirst, kSecond, WM_PAINT}), (std::vector<UINT>{kFirst, kSecond, WM_PAINT}));
}

TEST(MessageQueue, SendMessageOnTheSameThreadIsReentrant)
{
    CMessageLog log;
    std::vector<int> order;
    CTestWindow window(log, [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == kFirst) {
            order.push_back(1);
            // Runs this same handler again before returning, which puts the 2 between the 1 and
            // the 3. With wParam 4 the nested call answers 5, and the outer one makes it 50.
            const LRESULT inner = SendMessageW(hwnd, kNested, wParam + 1, 0);
            order.push_back(3);
            return inner * 10;
        }
        if (message == kNested) {
            order.push_back(2);
            return static_cast<LRESULT>(wParam);
        }
        return std::nullopt;
    });
    EXPECT_EQ(SendMessageW(window.Handle(), kFirst, 4, 0), 50);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MessageQueue, InvalidWindowsAreRefused)
{
    CMessageLog log;
    HWND stale = nullptr;
    {
        CTestWindow window(log);
        // Only the handle value is kept past the scope; the window itself ends with it.
        stale = window.Handle();
    }
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_FALSE(PostMessageW(stale, kFirst, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(SendMessageW(stale, kFirst, 0, 0), 0);
    EXPECT_EQ(SetTimer(stale, 1, 10, nullptr), 0u);
    MSG message{};
    // The failure value is -1, which is not zero, so a loop that tests only for zero would not
    // stop on it.
    EXPECT_EQ(GetMessageW(&message, stale, 0, 0), -1);
}

TEST(MessageQueue, PeekCanLeaveTheMessageAndFilterByRange)
{
    CMessageLog log;
    CTestWindow window(log);
    ValidateRect(window.Handle(), nullptr);
    PostMessageW(window.Handle(), kFirst, 1, 0);
    PostMessageW(window.Handle(), kSecond, 2, 0);

    MSG message{};
    // PM_NOREMOVE leaves kFirst in the queue. The next call reaches past it to kSecond by its
    // range, the third then takes kFirst, and the last finds nothing.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, kFirst);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, kSecond, kSecond, PM_REMOVE));
    EXPECT_EQ(message.wParam, 2u);
    ASSERT_TRUE(PeekMessageW(&message, window.Handle(), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, kFirst);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, TranslateGivesCharactersForControlKeysOnly)
{
    CMessageLog log;
    CTestWindow window(log);
    ValidateRect(window.Handle(), nullptr);
    // Built by hand and only translated, never dispatched, so WM_CHAR is the only trace a key can
    // leave in the log.
    const MSG back{window.Handle(), WM_KEYDOWN, VK_BACK, 0, 0, {0, 0}};
    const MSG left{window.Handle(), WM_KEYDOWN, VK_LEFT, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateMessage(&back));
    EXPECT_FALSE(TranslateMessage(&left));
    // The character is already posted at this point and stays in the queue; only the log is
    // emptied, so that it becomes the first entry.
    log.Clear();
    PumpPending();
    ASSERT_EQ(log.Count(WM_CHAR), 1u);
    EXPECT_EQ(log.Entries().front().wParam, 8u);
}

} // namespace
