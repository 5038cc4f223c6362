/*
 * Checks CloseMemoryHungryApps against real windows owned by another thread. A test opens peer
 * windows, queues the answer to the expected message box, then runs the check on a second thread
 * while its own thread advances the manual clock. The result, the windows still open, the recorded
 * message boxes and the elapsed clock time show what the check did. The answer has to be queued
 * before the check starts, because the test thread only moves the clock until the check returns.
 */
#include "app/MemoryHungryApps.h"

#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using platform::EMessageBoxAnswer;

constexpr UINT kEndPeer = WM_USER + 1;

// DefWindowProcW answers WM_CLOSE by destroying the window, so a peer with this procedure goes
// away when asked.
LRESULT CALLBACK ClosingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// An application that does not close when asked.
LRESULT CALLBACK StubbornProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_CLOSE ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // PostQuitMessage ends the message loop of the thread that calls it, so the destructor posts
    // kEndPeer here and the quit is raised on the peer thread.
    if (message == kEndPeer) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct CPeerWindow
{
    int row; // in kMemoryHungryApps; -1 for the device's message-box window
    bool closes;
};

// Other applications, each a top-level window on a thread of their own, as on the phone.
class CPeerApplications
{
public:
    explicit CPeerApplications(std::vector<CPeerWindow> windows) : m_windows(std::move(windows))
    {
        std::promise<void> ready;
        auto made = ready.get_future();
        m_thread = std::thread([this, &ready] { Run(ready); });
        // Waiting here means every window exists and m_handles is no longer changed by the time a
        // test calls IsOpen.
        made.wait();
    }
    ~CPeerApplications()
    {
        PostMessageW(m_control, kEndPeer, 0, 0);
        // The join comes before the classes are unregistered, because a class can't be
        // unregistered while a window of it exists.
        m_thread.join();
        UnregisterClassW(u"PeerControl", nullptr);
        UnregisterClassW(u"Dialog", nullptr);
        for (const CMemoryHungryApp& app : kMemoryHungryApps) {
            UnregisterClassW(app.className, nullptr);
        }
    }
    CPeerApplications(const CPeerApplications&) = delete;
    CPeerApplications& operator=(const CPeerApplications&) = delete;

    // The index is the position in the constructor's list, not the table row: with {{1, true}, {3,
    // true}}, IsOpen(1) asks about row 3.
    bool IsOpen(int index) const { return IsWindow(m_handles[static_cast<std::size_t>(index)]) != FALSE; }

private:
    void Run(std::promise<void>& ready)
    {
        Register(u"PeerControl", &ControlProcedure);
        m_control =
            CreateWindowExW(0, u"PeerControl", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        for (const CPeerWindow& peer : m_windows) {
            const WCHAR* className = peer.row < 0 ? u"Dialog" : kMemoryHungryApps[peer.row].className;
            const WCHAR* title = peer.row < 0 ? u"홈뜰" : kMemoryHungryApps[peer.row].displayName;
            // Registering a class name a second time fails and keeps the first procedure, so two
            // peers of one row would both follow the first one's closes value.
            Register(className, peer.closes ? &ClosingProcedure : &StubbornProcedure);
            m_handles.push_back(
                CreateWindowExW(0, className, title, 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
        }
        ready.set_value();
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0)) {
            DispatchMessageW(&message);
        }
        // A window can be destroyed only by the thread that created it, so the cleanup runs here
        // after the loop; windows the check already closed are skipped.
        for (HWND window : m_handles) {
            if (IsWindow(window)) {
                DestroyWindow(window);
            }
        }
        DestroyWindow(m_control);
    }

    static void Register(const WCHAR* className, WNDPROC procedure)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
    }

    std::vector<CPeerWindow> m_windows;
    std::vector<HWND> m_handles;
    HWND m_control = nullptr;
    std::thread m_thread;
};

// Runs the check on a thread of its own while this thread moves the manual clock, so that its
// waits pass; returns the result and how much clock time the check took.
struct CCheckRun
{
    int result;
    ULONGLONG clockMilliseconds;
};

// Each pass waits up to 1 ms of real time and adds 100 ms to the clock, so 10500 ms of waits need
// at least 105 passes. The clock can run past the check's end, so the elapsed time is an upper
// figure and tests compare it with a lower bound.
CCheckRun RunCheckMovingTheClock()
{
    const ULONGLONG start = platform::GetClockMilliseconds();
    // With a deferred launch wait_for would never report ready and the loop below would not end.
    auto check = std::async(std::launch::async, [] { return CloseMemoryHungryApps(); });
    while (check.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        platform::AdvanceClock(100);
    }
    return CCheckRun{check.get(), platform::GetClockMilliseconds() - start};
}

class MemoryHungryAppsThreads : public testing::Test
{
protected:
    // Other test processes make windows of the same classes: on a device of its own the check
    // finds only this test's windows.
    CTemporaryDeviceRoot m_device;
    // Declared after m_device, so it is destroyed first, while the device root still exists.
    platform::CTestDriver m_driver;
};

TEST_F(MemoryHungryAppsThreads, NothingRunningAsksNothing)
{
    const CCheckRun run = RunCheckMovingTheClock();
    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(m_driver.GetMessageBoxHistory().empty());
    EXPECT_TRUE(m_driver.GetLaunches().empty());
}

TEST_F(MemoryHungryAppsThreads, TheMemberAgreesAndTheApplicationsAreClosed)
{
    // Rows 0 and 2 supply the two names in the expected text, joined by a comma in table order.
    CPeerApplications peers({{0, true}, {2, true}});
    m_driver.AnswerNextMessageBox(EMessageBoxAnswer::Button1);
    const CCheckRun run = RunCheckMovingTheClock();
    EXPECT_EQ(run.result, 1);
    EXPECT_FALSE(peers.IsOpen(0));
    EXPECT_FALSE(peers.IsOpen(1));
    const auto boxes = m_driver.GetMessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"홈뜰");
    EXPECT_EQ(boxes[0].text,
              u"메모리가 부족하여 앱스토어,미디어 플레이어을(를) 종료합니다.종료하시겠습니까?");
    EXPECT_EQ(boxes[0].button2, u"취소");
}

TEST_F(MemoryHungryAppsThreads, TheMemberRefusesAndNothingIsClosed)
{
    CPeerApplications peers({{1, true}, {3, true}});
    m_driver.AnswerNextMessageBox(EMessageBoxAnswer::Button2);
    const CCheckRun run = RunCheckMovingTheClock();
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(peers.IsOpen(0));
    EXPECT_TRUE(peers.IsOpen(1));
    const auto boxes = m_driver.GetMessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              u"메모리가 부족하여 무선인터넷,벨소리 관리자을(를) 종료합니다.종료하시겠습니까?");
}

TEST_F(MemoryHungryAppsThreads, AnApplicationThatStaysOpenIsWaitedForTwentyTimes)
{
    CPeerApplications peers({{3, false}});
    m_driver.AnswerNextMessageBox(EMessageBoxAnswer::Button1);
    const CCheckRun run = RunCheckMovingTheClock();
    // The result is 1 even though the application is still open: running out of waits does not
    // stop the start.
    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(peers.IsOpen(0));
    // Twenty waits of 500 ms, then the last 500 ms before start-up goes on.
    EXPECT_GE(run.clockMilliseconds, 21u * 500u);
}

TEST_F(MemoryHungryAppsThreads, AQuestionBoxOfAnotherCopyEndsTheStartWithoutAsking)
{
    // Row -1 makes the window with the message box's class and title; the result is 0, row 0 stays
    // open and no box is recorded.
    CPeerApplications peers({{0, true}, {-1, true}});
    const CCheckRun run = RunCheckMovingTheClock();
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(peers.IsOpen(0));
    EXPECT_TRUE(m_driver.GetMessageBoxHistory().empty());
}

} // namespace
