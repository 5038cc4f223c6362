// Scrolling a diary page a screenful at a time: each turn the list's view shows the next screenful
// of the page (date headers, entries' marks, texts and pictures), drawn into the back buffer by
// the view and its rows and copied to the display; after the page's end it starts again at the
// top. The peer copies a frame of the view's size with memcpy: the floor of showing a screenful.
//
// The page is the first of minji's diary (five entries a page), answered by tools/devservice as a
// process of its own, with five entries written today before the service answers, each with
// three lines of text and two pictures of 480 x 360, so that the page is several screenfuls high.
#include "ui/harness/UiTestWindow.h"

#include "screens/album/DiaryListScreen.h"
#include "service/api/RequestManager.h"
#include "shell/ShellHost.h"
#include "ui/ScreenHost.h"

#include "DiaryEntriesWithPictures.h"
#include "FrameCopy.h"
#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kViewWidth = 480;
constexpr int kViewHeight = 748 - 76 - 81; // the work area less the title bar and the tab bar

CServiceDevice& GetDevice()
{
    static CServiceDevice device(u"minji@orivo.test", u"minji1234", u"minji", [](const std::string& path) {
        WriteDiaryEntriesWithPictures(path, "scroll");
    });
    return device;
}

// The list's view, once the page is built and nothing is pending; null before.
CScrollView* FindShownList(CScreenManager& manager)
{
    if (!manager.IsIdle() || dynamic_cast<CDiaryListScreen*>(manager.GetTopScreen()) == nullptr ||
        CRequestManager::GetInstance()->IsBusy() || GetScreenHost()->IsBusy()) {
        return nullptr;
    }
    auto* view = dynamic_cast<CScrollView*>(FindControlWithin(manager.GetTopScreen(), [](CControl* control) {
        return control->m_id == CDiaryListScreen::ID_SCROLL_VIEW &&
               dynamic_cast<CScrollView*>(control) != nullptr;
    }));
    return view != nullptr && view->m_content != nullptr ? view : nullptr;
}

void ScrollDiaryScreenful(benchmark::State& state)
{
    // The service first: it makes the device the program's pictures are opened from.
    const bool serviceReady = GetDevice().IsLoggedIn();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    platform::CTestDriver& driver = program.Driver();
    CScreenManager& manager = program.Manager();
    manager.OpenScreen(new CDiaryListScreen({.kind = EDiaryListKind::ById,
                                             .mode = CDiaryListScreen::MODE_LIST,
                                             .ownerId = u"minji",
                                             .ownerName = u"김민지"}),
                       nullptr);
    CScrollView* view = nullptr;
    RunProgramUntil(driver, [&manager, &view] { return (view = FindShownList(manager)) != nullptr; });
    if (view == nullptr || view->GetWidth() != kViewWidth || view->GetHeight() != kViewHeight) {
        state.SkipWithError("the diary page was not shown in a view of the peer's frame");
        return;
    }
    const int last = view->GetLastPosition();
    if (last < 3 * kViewHeight) {
        state.SkipWithError("the diary page is not several screenfuls high");
        return;
    }
    std::int64_t screenfuls = 0;
    for (auto _ : state) {
        view->m_offset = view->m_offset >= last ? 0 : std::min(view->m_offset + kViewHeight, last);
        view->Invalidate();
        driver.PumpUntilIdle();
        ++screenfuls;
    }
    state.counters["page_height"] = last + kViewHeight;
    state.SetItemsProcessed(screenfuls);
}
BENCHMARK(ScrollDiaryScreenful)->UseRealTime();

void MemcpyViewFrame(benchmark::State& state)
{
    CopyFrames(state, kViewWidth, kViewHeight);
}
BENCHMARK(MemcpyViewFrame)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("a screenful of a diary page with pictures / memcpy of the view's frame",
                            "ScrollDiaryScreenful", "MemcpyViewFrame");
    });
}
