// A flick through a list of 1000 captioned rows, one frame at a time as the program draws it: the
// animation tick on the manual clock, the view and the rows under it painted into the back buffer
// and the frame copied to the display. The peer copies the same frame's pixels with memcpy. Both
// are timed by their thread's CPU time, which other work on a shared machine does not inflate.
#include "ui/harness/ScrollPage.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"

#include "platform/Module.h"
#include "platform/TestDriver.h"

#include "FrameCopy.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kTop = 52;
constexpr int kWidth = 480;
constexpr int kHeight = 748; // the work area below the status bar
constexpr int kRows = 1000;
constexpr int kRowHeight = 50;

// One flick from the list's start: the pen moves 400 pixels up in 100 ms.
void Flick(platform::CTestDriver& driver, CScrollView& view)
{
    view.m_offset = 0;
    driver.PenDown(200, kTop + 600);
    driver.PumpUntilIdle();
    for (int i = 1; i <= 10; ++i) {
        driver.AdvanceClock(10);
        driver.PenMove(200, kTop + 600 - 40 * i);
        driver.PumpUntilIdle();
    }
    driver.PenUp(200, kTop + 200);
    driver.PumpUntilIdle();
}

void FlickFrame(benchmark::State& state)
{
    // The program's start-up: its path, and the shell's host under the toolkit.
    platform::SetModulePath(kProgramModulePath);
    InstallShellHost();
    platform::CTestDriver driver;
    CUiTestWindow window;
    auto* page = new CScrollPage(kRows, kRowHeight, EScrollContent::RowList, RECT{0, 0, kWidth, kHeight});
    window.Manager().OpenScreen(page, nullptr);
    driver.PumpUntilIdle();
    for (std::size_t i = 0; i < page->m_rows.size(); ++i) {
        page->m_rows[i]->m_caption.Format(u"친구 목록 %d번째 줄", static_cast<int>(i));
    }
    CScrollView& view = *page->m_view;
    Flick(driver, view);
    std::int64_t frames = 0;
    std::int64_t flicks = 1;
    for (auto _ : state) {
        if (view.GetScrollState() == SCROLL_IDLE && !view.HasScrollTimer()) {
            Flick(driver, view);
            ++flicks;
        }
        driver.AdvanceClock(16);
        driver.PumpUntilIdle();
        ++frames;
    }
    // A flick lasts some 250 frames; many more flicks than that would measure drags instead.
    state.counters["frames_per_flick"] = static_cast<double>(frames) / static_cast<double>(flicks);
    state.SetItemsProcessed(frames);
}
BENCHMARK(FlickFrame);

void MemcpyFrame(benchmark::State& state)
{
    CopyFrames(state, kWidth, kHeight);
}
BENCHMARK(MemcpyFrame);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("flick frame of a 1000-row list / memcpy of the frame", "FlickFrame",
                            "MemcpyFrame");
    });
}
