// A guestbook entry of 10,000, 100,000 and 1,000,000 characters broken into the 430-pixel lines of
// an entry row (WrapTextLines, the program's route from the text to its lines). The peer measures
// the same characters once, in one GetTextExtentExPointW with the extent of every character: the
// least any wrapping by width must do. The ratio stays the same at every length when the wrapping
// grows with the text as the measuring does.
#include "ui/harness/UiTestWindow.h"

#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"
#include "ui/FontTable.h"
#include "ui/MeasuringDC.h"
#include "ui/TextWrapping.h"

#include "platform/GdiText.h"
#include "platform/Module.h"
#include "platform/TestDriver.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLineWidth = 430;
constexpr int kLengths[] = {10000, 100000, 1000000};

// One paragraph, as a long entry without line breaks is: Korean words, digits and spaces.
CString MakeEntry(int length)
{
    const std::u16string words = u"오늘 방명록에 남기는 긴 이야기 12345 ";
    std::u16string text;
    text.reserve(static_cast<std::size_t>(length));
    while (static_cast<int>(text.size()) < length) {
        text += words;
    }
    text.resize(static_cast<std::size_t>(length));
    return CString(text.c_str());
}

// The program's start-up as far as measuring needs it: its path, the shell's host and a window.
struct CMeasuringSetup
{
    CMeasuringSetup()
    {
        platform::SetModulePath(kProgramModulePath);
        InstallShellHost();
    }
    platform::CTestDriver driver;
    CUiTestWindow window;
};

CMeasuringSetup& GetSetup()
{
    static CMeasuringSetup setup;
    return setup;
}

HFONT GetEntryFont()
{
    return CFontTable::GetInstance()->GetFont24();
}

void WrapEntry(benchmark::State& state)
{
    GetSetup();
    const int length = static_cast<int>(state.range(0));
    const CString text = MakeEntry(length);
    CSimpleArray<CString> lines;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WrapTextLines(GetEntryFont(), text, kLineWidth, &lines));
    }
    state.counters["lines"] = lines.GetSize();
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(WrapEntry)->Arg(kLengths[0])->Arg(kLengths[1])->Arg(kLengths[2]);

void MeasureEntryOnce(benchmark::State& state)
{
    GetSetup();
    const int length = static_cast<int>(state.range(0));
    const CString text = MakeEntry(length);
    std::vector<int> extents(static_cast<std::size_t>(length));
    for (auto _ : state) {
        CMeasuringDC dc(GetEntryFont());
        SIZE size{};
        ::GetTextExtentExPointW(dc, text.GetString(), length, 0, nullptr, extents.data(), &size);
        benchmark::DoNotOptimize(size);
        benchmark::DoNotOptimize(extents.data());
    }
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(MeasureEntryOnce)->Arg(kLengths[0])->Arg(kLengths[1])->Arg(kLengths[2]);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        for (const int length : kLengths) {
            const std::string argument = "/" + std::to_string(length);
            reporter.PrintRatio("wrapping " + std::to_string(length) + " characters / measuring them once",
                                "WrapEntry" + argument, "MeasureEntryOnce" + argument);
        }
    });
}
