// Frames of two real screens, each against memcpy of the frame and against one frame at 60 Hz:
// minji's own guestbook (this year's first page: ten entries with their replies, headers, icons and
// buttons) and her diary list (its first page: five entries, each with three lines of text and two
// 480 x 360 pictures), answered by tools/devservice as a process of its own.
//
// - Repaint: the whole window invalidated and painted by the message loop (every control into the
//   back buffer, then the screen).
// - Scroll: one frame of a flick at full speed: the first animation tick after the pen lets go of
//   a flick (the pen 400 pixels up in 100 ms), on the manual clock 16 ms after the let-go. The
//   flick itself is not timed. Frames of the slow end of a flick are not in it: each timed frame
//   moves the list by what a flick moves it at its start (counter `moved`).
//
// Both are timed by the UI thread's CPU time, as the peer (memcpy of the work area's 480 x 748
// frame) is, so that other work on a shared machine does not inflate one side. The run prints each
// screen's frame time in milliseconds, its ratio to the memcpy and its share of the 16.7 ms of one
// frame at 60 Hz.
#include "ui/harness/UiTestWindow.h"

#include "screens/album/DiaryListScreen.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/common/KitOpenings.h"
#include "service/api/RequestManager.h"
#include "shell/ShellHost.h"
#include "ui/ScreenHost.h"

#include "platform/Paint.h"

#include "DiaryEntriesWithPictures.h"
#include "FrameCopy.h"
#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

constexpr int kTop = 52; // the status bar above the main window
constexpr int kFrameWidth = 480;
constexpr int kFrameHeight = 748; // the work area
constexpr double kFrameAt60Hz = 1.0 / 60;
constexpr int kFlickPixels = 400;

CServiceDevice& GetDevice()
{
    static CServiceDevice device(u"minji@orivo.test", u"minji1234", u"minji", [](const std::string& path) {
        WriteDiaryEntriesWithPictures(path, "frame");
    });
    return device;
}

// The service dates its sample entries back from today, so this year's guestbook is the real
// clock's year (the program's own clock stands in another).
int GetServiceYear()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

enum EScreen
{
    kGuestbook = 0,
    kDiary = 1,
};

// A screen of minji's shown with its page and pictures in: the screen, its list's view.
class CShownScreen
{
public:
    explicit CShownScreen(EScreen which) : m_which(which) {}

    // False, with the reason given to the run, when the screen did not come up whole.
    bool Open(benchmark::State& state)
    {
        if (!IsProgramReady(state, m_serviceReady, m_program)) {
            return false;
        }
        CScreenManager& manager = m_program.Manager();
        if (m_which == kGuestbook) {
            // Every entry, the guestbook's default mode.
            manager.OpenScreen(new CGuestbookScreen({.kind = EGuestbookKind::Visit,
                                                     .ownerId = u"minji",
                                                     .ownerName = u"김민지",
                                                     .year = GetServiceYear()}),
                               nullptr);
        } else {
            manager.OpenScreen(new CDiaryListScreen({.kind = EDiaryListKind::ById,
                                                     .mode = EDiaryListMode::List,
                                                     .ownerId = u"minji",
                                                     .ownerName = u"김민지"}),
                               nullptr);
        }
        RunProgramUntil(m_program.Driver(), [this] { return (m_view = FindShownList()) != nullptr; });
        if (m_view == nullptr) {
            state.SkipWithError("the screen did not show its page with its pictures");
            return false;
        }
        if (m_view->GetLastPosition() < 2 * kFlickPixels) {
            state.SkipWithError("the page is too short for a flick");
            return false;
        }
        return true;
    }

    platform::CTestDriver& Driver() { return m_program.Driver(); }
    HWND Window() { return m_program.Handle(); }
    CScrollView& View() { return *m_view; }

private:
    // The list's view once the page is built with its pictures (the diary list brings them after
    // its page) and nothing is pending; else null.
    CScrollView* FindShownList()
    {
        CScreenManager& manager = m_program.Manager();
        CControl* top = manager.GetTopScreen();
        const bool isShown = m_which == kGuestbook ? dynamic_cast<CGuestbookScreen*>(top) != nullptr
                                                   : dynamic_cast<CDiaryListScreen*>(top) != nullptr;
        if (!manager.IsIdle() || !isShown || CRequestManager::GetInstance()->IsBusy() ||
            GetScreenHost()->IsBusy()) {
            return nullptr;
        }
        const int viewId = m_which == kGuestbook ? static_cast<int>(CGuestbookScreen::ID_SCROLL_VIEW)
                                                 : static_cast<int>(CDiaryListScreen::ID_SCROLL_VIEW);
        auto* view = dynamic_cast<CScrollView*>(FindControlWithin(top, [viewId](CControl* control) {
            return control->m_id == viewId && dynamic_cast<CScrollView*>(control) != nullptr;
        }));
        if (view == nullptr || view->m_content == nullptr ||
            (m_which == kDiary && !AreDiaryPicturesIn(*view))) {
            return nullptr;
        }
        return view;
    }

    EScreen m_which;
    // The service first: it makes the device the program's pictures are opened from.
    bool m_serviceReady = GetDevice().IsLoggedIn();
    CProgramWindow m_program;
    CScrollView* m_view = nullptr;
};

void RepaintScreen(benchmark::State& state)
{
    CShownScreen screen(static_cast<EScreen>(state.range(0)));
    if (!screen.Open(state)) {
        return;
    }
    for (auto _ : state) {
        InvalidateRect(screen.Window(), nullptr, FALSE);
        screen.Driver().PumpUntilIdle();
    }
}
BENCHMARK(RepaintScreen)->DenseRange(kGuestbook, kDiary)->Unit(benchmark::kMicrosecond);

// The pen flicks the list up across the view's middle: 400 pixels in 100 ms, then lets go.
void Flick(platform::CTestDriver& driver, CScrollView& view)
{
    RECT screen{};
    view.GetScreenRect(&screen);
    const int x = (screen.left + screen.right) / 2;
    const int bottom = kTop + (screen.top + screen.bottom) / 2 + kFlickPixels / 2;
    driver.PenDown(x, bottom);
    driver.PumpUntilIdle();
    for (int i = 1; i <= 10; ++i) {
        driver.AdvanceClock(10);
        driver.PenMove(x, bottom - kFlickPixels * i / 10);
        driver.PumpUntilIdle();
    }
    driver.PenUp(x, bottom - kFlickPixels);
    driver.PumpUntilIdle();
}

// A touch stops the running animation; the pen lifted where it went down starts none.
void StopFling(platform::CTestDriver& driver, CScrollView& view)
{
    RECT screen{};
    view.GetScreenRect(&screen);
    const int x = (screen.left + screen.right) / 2;
    const int y = kTop + (screen.top + screen.bottom) / 2;
    driver.PenDown(x, y);
    driver.PumpUntilIdle();
    driver.PenUp(x, y);
    driver.PumpUntilIdle();
}

void ScrollFrameAtFullSpeed(benchmark::State& state)
{
    CShownScreen screen(static_cast<EScreen>(state.range(0)));
    if (!screen.Open(state)) {
        return;
    }
    platform::CTestDriver& driver = screen.Driver();
    CScrollView& view = screen.View();
    // Each flick starts a little further down, so that the frames show every part of the page.
    const int lastStart = view.GetLastPosition() - 2 * kFlickPixels;
    int start = 0;
    long long moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.m_offset = start;
        view.Invalidate();
        driver.PumpUntilIdle();
        Flick(driver, view);
        const int before = view.m_offset;
        const bool flung = view.HasScrollTimer();
        state.ResumeTiming();
        driver.AdvanceClock(16);
        driver.PumpUntilIdle();
        state.PauseTiming();
        if (!flung) {
            state.SkipWithError("the flick did not start an animation");
            break;
        }
        moved += view.m_offset - before;
        StopFling(driver, view);
        start = start + 97 > lastStart ? 0 : start + 97;
        state.ResumeTiming();
    }
    state.counters["page_height"] = view.GetLastPosition() + view.GetHeight();
    state.counters["moved"] =
        benchmark::Counter(static_cast<double>(moved), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ScrollFrameAtFullSpeed)->DenseRange(kGuestbook, kDiary)->Unit(benchmark::kMicrosecond);

void MemcpyFrame(benchmark::State& state)
{
    CopyFrames(state, kFrameWidth, kFrameHeight);
}
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        const char* const screens[] = {"guestbook", "diary list"};
        const char* const frames[] = {"RepaintScreen", "ScrollFrameAtFullSpeed"};
        const char* const kinds[] = {"repaint", "full-speed scroll frame"};
        double peer = 0;
        const bool hasPeer = reporter.FindTime("MemcpyFrame", peer) && peer > 0;
        for (int screen = kGuestbook; screen <= kDiary; ++screen) {
            for (int kind = 0; kind < 2; ++kind) {
                double ours = 0;
                const std::string name = std::string(frames[kind]) + "/" + std::to_string(screen);
                if (!hasPeer || !reporter.FindTime(name, ours)) {
                    continue;
                }
                std::printf("%s, %s: %.3f ms, %.2f x memcpy of the frame, %.3f of a 60 Hz frame\n",
                            screens[screen], kinds[kind], ours * 1000, ours / peer, ours / kFrameAt60Hz);
            }
        }
    });
}
