// Scrolling a diary page a screenful at a time: each turn the list's view shows the next screenful
// of the page (date headers, entries' marks, texts and pictures), drawn into the back buffer by
// the view and its rows and copied to the display; after the page's end it starts again at the
// top. The peer copies a frame of the view's size with memcpy: the floor of showing a screenful;
// the size is the view's own, read once from a page shown before the peer runs.
//
// The page is the first of minji's diary (five entries a page), answered by tools/devservice as a
// process of its own, with five entries written today before the service answers, each with
// three lines of text and two pictures of 480 x 360, so that the page is several screenfuls high.
// A screenful is timed only once the page's pictures are all in. Both sides are timed by the CPU
// time of the thread that draws (the program's UI thread), so that other work on a shared machine
// does not inflate one side.
#include "ui/harness/UiTestWindow.h"

#include "screens/album/DiaryListScreen.h"
#include "screens/common/KitOpenings.h"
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

CServiceDevice& GetDevice()
{
    static CServiceDevice device(u"minji@orivo.test", u"minji1234", u"minji", [](const std::string& path) {
        WriteDiaryEntriesWithPictures(path, "scroll");
    });
    return device;
}

// The list's view, once the page is built with all its pictures and nothing is pending; null before.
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
    return view != nullptr && view->m_content != nullptr && AreDiaryPicturesIn(*view) ? view : nullptr;
}

// Minji's diary list opened on the program, once its page is shown with its pictures: the list's
// view, or null when it did not come within a minute.
CScrollView* ShowDiaryPage(CProgramWindow& program)
{
    CScreenManager& manager = program.Manager();
    manager.OpenScreen(new CDiaryListScreen({.kind = EDiaryListKind::ById,
                                             .mode = EDiaryListMode::List,
                                             .ownerId = u"minji",
                                             .ownerName = u"김민지"}),
                       nullptr);
    CScrollView* view = nullptr;
    RunProgramUntil(program.Driver(),
                    [&manager, &view] { return (view = FindShownList(manager)) != nullptr; });
    return view;
}

// The size of the list's view, and so of the peer's frame: the view of a page shown once; empty
// when none was shown.
SIZE GetViewSize()
{
    static const SIZE size = [] {
        // The service first: it makes the device the program's pictures are opened from.
        const bool serviceReady = GetDevice().IsLoggedIn();
        CProgramWindow program;
        CScrollView* view = serviceReady && program.HasPictures() ? ShowDiaryPage(program) : nullptr;
        return view != nullptr ? SIZE{view->GetWidth(), view->GetHeight()} : SIZE{};
    }();
    return size;
}

void ScrollDiaryScreenful(benchmark::State& state)
{
    const bool serviceReady = GetDevice().IsLoggedIn();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    platform::CTestDriver& driver = program.Driver();
    CScrollView* view = ShowDiaryPage(program);
    if (view == nullptr) {
        state.SkipWithError("the diary page was not shown with its pictures");
        return;
    }
    const int height = view->GetHeight();
    const int last = view->GetLastPosition();
    if (last < 3 * height) {
        state.SkipWithError("the diary page is not several screenfuls high");
        return;
    }
    std::int64_t screenfuls = 0;
    for (auto _ : state) {
        view->m_offset = view->m_offset >= last ? 0 : std::min(view->m_offset + height, last);
        view->Invalidate();
        driver.PumpUntilIdle();
        ++screenfuls;
    }
    state.counters["page_height"] = last + height;
    state.counters["view_height"] = height;
    state.SetItemsProcessed(screenfuls);
}
BENCHMARK(ScrollDiaryScreenful);

void MemcpyViewFrame(benchmark::State& state)
{
    const SIZE view = GetViewSize();
    if (view.cx <= 0 || view.cy <= 0) {
        state.SkipWithError("the diary page was not shown, so the view's size is not known");
        return;
    }
    CopyFrames(state, view.cx, view.cy);
}
BENCHMARK(MemcpyViewFrame);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("a screenful of a diary page with pictures / memcpy of the view's frame",
                            "ScrollDiaryScreenful", "MemcpyViewFrame");
    });
}
