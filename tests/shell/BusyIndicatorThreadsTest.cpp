/*
 * Tests the busy indicator by driving its animation thread with a hand-moved clock and comparing
 * screen pixels with a model bitmap. The fixture opens the image store, creates and paints a main
 * window, prepares the model and only then fetches the indicator. A typical test enables and
 * starts the indicator, waits for a frame, advances the clock and checks the next frame or the end
 * of the thread. A frame has to be awaited before the clock moves, because a step taken before the
 * thread waits would not count towards its wait. Window, model and indicator are shared state, so
 * teardown ends the indicator first.
 */
#include "shell/BusyIndicator.h"

#include "support/ProgramDevice.h"

#include "service/api/BusyIndication.h"
#include "shell/Application.h"
#include "ui/Image.h"

#include "platform/Brush.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/Paint.h"
#include "platform/Window.h"

#include "support/ManualClock.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

// The window procedure and the model both fill with this value, since the pixel comparisons are
// exact.
constexpr COLORREF kBackground = RGB(0x20, 0x40, 0x60);
// Side of the square frame. Centring it gives the offsets (480 - 80) / 2 = 200 and (748 - 80) / 2
// = 334 used below.
constexpr int kFrameSize = 80;
// The main window lies over the work area (top 52); the frame is centred in its 480 x 748 client.
constexpr RECT kFrameOnScreen{200, 52 + 334, 280, 52 + 414};

LRESULT CALLBACK PaintBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // BeginPaint also validates the update region. After one paint GetUpdateRect reports
        // nothing until the window is invalidated again, which the tests use to detect a repaint
        // request.
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A main window painted in one colour, the resource file's frames, and the indicator.
class BusyIndicatorThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store must be open before a frame is drawn, as the model fetches its frame images
        // from it.
        ASSERT_TRUE(CProgramDevice::OpenImageStore());
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &PaintBackground;
        windowClass.lpszClassName = u"BusyTestMain";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, u"BusyTestMain", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
        CApplication::GetInstance()->SetMainWindow(m_window);
        // Handles the first WM_PAINT now. Otherwise the window would still have an update region,
        // and the test of the disabled indicator could not tell that from a repaint request.
        m_device.GetDriver().PumpUntilIdle();
        MakeModel();
        m_busy = CBusyIndicator::GetInstance();
    }

    void TearDown() override
    {
        // Goes first so that no animation thread is left to draw while the model and the window
        // are taken apart.
        CBusyIndicator::DeleteInstance();
        // A bitmap cannot be deleted properly while it is selected into a DC, so the old one is
        // put back before the two deletes.
        SelectObject(m_model, m_modelOld);
        DeleteObject(m_modelBitmap);
        DeleteDC(m_model);
        CApplication::GetInstance()->SetMainWindow(nullptr);
        DestroyWindow(m_window);
        UnregisterClassW(u"BusyTestMain", nullptr);
    }

    // What the frame area should show: the window's colour with the frames drawn so far over it
    // (the indicator draws each frame straight over the last one).
    void MakeModel()
    {
        HDC screen = GetDC(nullptr);
        m_model = CreateCompatibleDC(screen);
        // Made compatible with the screen DC, not with m_model: a new memory DC holds a monochrome
        // bitmap, and a bitmap made from it would lose the colours.
        m_modelBitmap = CreateCompatibleBitmap(screen, kFrameSize, kFrameSize);
        ReleaseDC(nullptr, screen);
        m_modelOld = SelectObject(m_model, m_modelBitmap);
        ResetModel();
    }

    void ResetModel()
    {
        const RECT all{0, 0, kFrameSize, kFrameSize};
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(m_model, &all, brush);
        DeleteObject(brush);
    }

    // Draws over what the model already holds and returns all pixels row by row from the top. Each
    // call changes the model, so frames must be passed once each and in the order the indicator
    // draws them.
    std::vector<COLORREF> DrawOnModel(int frame)
    {
        CImage* image = CImageResourceStore::GetInstance()->GetImage(CBusyIndicator::kFirstFrameImage + frame,
                                                                     kUndecodedColor);
        image->DrawToDC(m_model, 0, 0, 0);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kFrameSize; ++y) {
            for (int x = 0; x < kFrameSize; ++x) {
                pixels.push_back(GetPixel(m_model, x, y));
            }
        }
        return pixels;
    }

    std::vector<COLORREF> ReadFrameArea() { return m_device.GetDriver().ReadScreen(kFrameOnScreen); }

    bool ShowsOnlyBackground()
    {
        for (COLORREF pixel : ReadFrameArea()) {
            if (pixel != kBackground) {
                return false;
            }
        }
        return true;
    }

    // Waits until the animation thread has drawn this frame and begun its wait.
    ::testing::AssertionResult AwaitFrame(int frame)
    {
        // The index alone is not enough: the thread might not be waiting on the clock yet, and an
        // advance made then would be missed. One listener more than before the test means that it
        // waits.
        if (!WaitUntil([&] { return m_busy->GetFrameIndex() == frame; }) ||
            !CManualClock::AwaitListeners(m_listenersBefore + 1)) {
            return ::testing::AssertionFailure() << "frame " << frame << " was not drawn";
        }
        // The frame images belong to the animation thread while it runs; the model draws them
        // while it waits.
        if (ReadFrameArea() != DrawOnModel(frame)) {
            return ::testing::AssertionFailure() << "the screen does not show frame " << frame;
        }
        return ::testing::AssertionSuccess();
    }

    // Polls in real time while the manual clock stands still, so the caller must first advance the
    // clock past the thread's wait.
    bool AwaitThreadEnd()
    {
        return WaitUntil([&] { return !m_busy->IsAnimating(); });
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    CProgramDevice m_device;
    HWND m_window = nullptr;
    HDC m_model = nullptr;           // owned
    HBITMAP m_modelBitmap = nullptr; // owned, selected into m_model
    HGDIOBJ m_modelOld = nullptr;
    CBusyIndicator* m_busy = nullptr;
    // Taken after m_device is constructed and before a test starts the animation, so the animation
    // thread's wait shows up as exactly one more.
    const std::size_t m_listenersBefore = platform::GetClockListenerCount();
};

// The index moves on before each drawing and wraps after 3, so the frames come as 1, 2, 3, 0.
TEST_F(BusyIndicatorThreads, DrawsTheNextFrameEvery400MillisecondsWhileBusy)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    EXPECT_TRUE(AwaitFrame(1));
    // One millisecond short of the 400 ms period. The real sleep gives a thread that woke too
    // early time to show it, and the further 1 ms then completes the period.
    platform::AdvanceClock(399);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(m_busy->GetFrameIndex(), 1);
    platform::AdvanceClock(1);
    EXPECT_TRUE(AwaitFrame(2));
    platform::AdvanceClock(400);
    EXPECT_TRUE(AwaitFrame(3));
    platform::AdvanceClock(400);
    EXPECT_TRUE(AwaitFrame(0));
    EXPECT_EQ(m_busy->GetCount(), 1);
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
}

TEST_F(BusyIndicatorThreads, StopsAtZeroAndLetsTheScreensPaintOverTheLastFrame)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    m_busy->Stop();
    EXPECT_EQ(m_busy->GetCount(), 0);
    // Stop only lowers the count. The thread sees the zero when its current wait is over, so the
    // clock has to move before it can end.
    platform::AdvanceClock(400);
    ASSERT_TRUE(AwaitThreadEnd());
    EXPECT_EQ(m_busy->GetFrameIndex(), 1);
    RECT update{};
    // Must be checked before the messages are pumped, because painting clears the update region.
    // The region spans the whole 480 x 748 client area, not just the frame.
    EXPECT_TRUE(GetUpdateRect(m_window, &update, FALSE));
    EXPECT_EQ(update.right - update.left, 480);
    EXPECT_EQ(update.bottom - update.top, 748);
    m_device.GetDriver().PumpUntilIdle();
    EXPECT_TRUE(ShowsOnlyBackground());
}

TEST_F(BusyIndicatorThreads, DisabledItDrawsNothingButStillCounts)
{
    // SetEnabled is not called, so the thread starts, finds the flag clear and ends without a
    // clock step. The count still rises to 1.
    m_busy->Start();
    ASSERT_TRUE(AwaitThreadEnd());
    // Nothing was drawn, so nothing is repainted: the window is left valid.
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(m_window, &update, FALSE));
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
    EXPECT_EQ(m_busy->GetFrameIndex(), 0);
    EXPECT_EQ(m_busy->GetCount(), 1);
    EXPECT_TRUE(m_busy->IsBusy());
    m_device.GetDriver().PumpUntilIdle();
    EXPECT_TRUE(ShowsOnlyBackground());
}

TEST_F(BusyIndicatorThreads, OverlappingStartsShareOneThreadUntilTheLastStop)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    // The count goes from 2 to 1, so the thread draws frame 2 after the next period. Only the
    // second Stop brings it to 0, and frame 2 stays the last one.
    m_busy->Stop();
    platform::AdvanceClock(400);
    EXPECT_TRUE(AwaitFrame(2));
    m_busy->Stop();
    platform::AdvanceClock(400);
    ASSERT_TRUE(AwaitThreadEnd());
    EXPECT_EQ(m_busy->GetFrameIndex(), 2);
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
}

TEST_F(BusyIndicatorThreads, AStartDuringTheLastWaitKeepsThatThreadGoing)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    // The count drops to 0 and returns to 1 within one wait. The thread looks at it only after the
    // wait and therefore carries on with frame 2, with no second thread started.
    m_busy->Stop();
    m_busy->Start();
    platform::AdvanceClock(400);
    EXPECT_TRUE(AwaitFrame(2));
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
    EXPECT_TRUE(m_busy->IsAnimating());
}

TEST_F(BusyIndicatorThreads, AfterTheThreadEndedTheNextStartBeginsAgainAtTheFirstFrame)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    platform::AdvanceClock(400);
    ASSERT_TRUE(AwaitFrame(2));
    m_busy->Stop();
    platform::AdvanceClock(400);
    ASSERT_TRUE(AwaitThreadEnd());
    m_device.GetDriver().PumpUntilIdle();
    ASSERT_TRUE(ShowsOnlyBackground());
    // The repaint wiped the old frames off the window, so the model must lose them too. Otherwise
    // frame 1 would be compared with a picture that still has frame 2 beneath it.
    ResetModel();
    m_busy->Start();
    EXPECT_TRUE(AwaitFrame(1));
    EXPECT_EQ(m_busy->GetThreadStarts(), 2);
}

TEST_F(BusyIndicatorThreads, ClearingTheFlagEndsTheThreadAfterItsWaitAndSettingItStartsNone)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    m_busy->SetEnabled(0);
    platform::AdvanceClock(400);
    ASSERT_TRUE(AwaitThreadEnd());
    m_busy->SetEnabled(1);
    // Two full periods: a thread wrongly started by setting the flag would have drawn by then. The
    // count is still 1, so the flag alone is what is being tested.
    platform::AdvanceClock(800);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(m_busy->IsAnimating());
    EXPECT_EQ(m_busy->GetFrameIndex(), 1);
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
    EXPECT_EQ(m_busy->GetCount(), 1);
}

TEST_F(BusyIndicatorThreads, EndAnimationEndsAWaitingThreadWithoutTheClockAndStartsNoMore)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    m_busy->EndAnimation();
    // Checked without waiting, since EndAnimation has to return only after the thread has ended.
    EXPECT_FALSE(m_busy->IsAnimating());
    // Brings the count to 0, so that the following Start is a step from 0 to 1, which would
    // normally start a thread.
    m_busy->Stop();
    m_busy->Start();
    EXPECT_EQ(m_busy->GetCount(), 1);
    EXPECT_EQ(m_busy->GetThreadStarts(), 1);
    EXPECT_FALSE(m_busy->IsAnimating());
}

TEST_F(BusyIndicatorThreads, DeletingTheIndicatorWhileItAnimatesEndsItsThreadFirst)
{
    m_busy->SetEnabled(1);
    m_busy->Start();
    ASSERT_TRUE(AwaitFrame(1));
    // The clock keeps moving while the indicator goes, as it does with requests still running.
    std::atomic<bool> deleted{false};
    std::thread clock([&] {
        while (!deleted) {
            platform::AdvanceClock(400);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // From here on m_busy points to a deleted object and must not be used. TearDown calls
    // DeleteInstance again, this time with no instance left.
    CBusyIndicator::DeleteInstance();
    deleted = true;
    clock.join();
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
}

TEST_F(BusyIndicatorThreads, StartsAndStopsFromManyThreadsBalanceAndNeverGoBelowZero)
{
    std::atomic<bool> negative{false};
    std::atomic<bool> finished{false};
    std::thread watcher([&] {
        while (!finished) {
            if (m_busy->GetCount() < 0) {
                negative = true;
            }
        }
    });
    // Returns only after all its threads have been joined, so the count read afterwards is
    // settled.
    auto runThreads = [](int count, const std::function<void()>& work) {
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i) {
            threads.emplace_back(work);
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    };
    runThreads(6, [&] {
        for (int j = 0; j < 500; ++j) {
            m_busy->Start();
            m_busy->Stop();
        }
    });
    EXPECT_EQ(m_busy->GetCount(), 0);
    // Makes 4 x 500 = 2000 stops with the count already at 0. Each must leave it there, and the
    // watcher looks for a negative value that shows only for a moment.
    runThreads(4, [&] {
        for (int j = 0; j < 500; ++j) {
            m_busy->Stop();
        }
    });
    finished = true;
    watcher.join();
    EXPECT_EQ(m_busy->GetCount(), 0);
    EXPECT_FALSE(negative);
}

TEST(BusyIndicator, AStopWithoutAStartLeavesTheCountAtZero)
{
    CBusyIndicator busy;
    busy.Stop();
    EXPECT_EQ(busy.GetCount(), 0);
    busy.Start();
    busy.Stop();
    // Without the floor at zero this second stop would leave the count at -1.
    busy.Stop();
    EXPECT_EQ(busy.GetCount(), 0);
    EXPECT_FALSE(busy.IsBusy());
}

TEST(BusyIndicator, RequestsReachTheIndicatorOnlyWhileItExists)
{
    CBusyIndicator* busy = CBusyIndicator::GetInstance();
    // Fetched while the indicator exists and used again after its deletion, so the interface must
    // not depend on the instance's lifetime.
    IBusyIndication* indication = GetBusyIndication();
    ASSERT_NE(indication, nullptr);
    indication->Start();
    EXPECT_EQ(busy->GetCount(), 1);
    indication->Stop();
    EXPECT_EQ(busy->GetCount(), 0);
    CBusyIndicator::DeleteInstance();
    // A request that ends after shutdown: nothing happens, and no new indicator is made.
    indication->Stop();
    indication->Start();
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
}

} // namespace
