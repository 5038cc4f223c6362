// A full-screen repaint against a memcpy of the frame.
//
// The page repainted is one the benchmark builds of the toolkit's own controls, with no service
// behind it, so that it measures the toolkit's painting alone: a title bar, a column of label rows
// of Korean text, text buttons, check boxes and a tab bar, filling the work area. The program's
// own list screens, answered by the sample service, are repainted by screen_frame_bench. Each repaint invalidates the whole window and lets the
// message loop paint it (the screen navigation manager draws the page into its back buffer and
// copies that to the screen). The peer copies a 480 x 800 frame of 32-bit pixels with memcpy.
#include "ui/harness/UiTestWindow.h"

#include "platform/DeviceMetrics.h"
#include "platform/Module.h"
#include "platform/Paint.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"
#include "shell/Application.h"
#include "shell/ImageResourceStore.h"
#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"
#include "ui/CheckBox.h"
#include "ui/ControlList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRowHeight = 40;
constexpr int kFirstRowTop = 80;
constexpr int kRowCount = 12;

class CFullPage : public CScreen
{
public:
    ~CFullPage() override { m_controls.DeleteAll(); }

    void OnArgs(CNavArg* /*argument*/) override
    {
        if (GetChildCount() == 0) {
            Build();
        }
        GetScreenManager()->CompleteTransition();
    }
    void Release() override
    {
        CScreen::Release();
        m_controls.DeleteAll();
    }

private:
    void Build()
    {
        auto* title = new CTitleBar;
        const CImagePair back{22, 23};
        title->Setup(1, u"방명록", &back, nullptr);
        AddChild(m_controls.Append(title));

        const WCHAR* const texts[] = {u"김민수: 오늘도 좋은 하루 보내세요! 홈뜰에 다녀갑니다.",
                                      u"이서연: 사진 정말 예쁘네요. 다음에 같이 산책 가요.",
                                      u"박지훈: 생일 축하해요~ 맛있는 거 많이 먹고 행복하길.",
                                      u"최유진: 이음 신청했어요. 받아 주실 거죠?"};
        for (int row = 0; row < kRowCount; ++row) {
            auto* label = new CLabel;
            label->Create(10 + row, 10, kFirstRowTop + row * kRowHeight, 400, kRowHeight - 4);
            label->m_text = CString(texts[row % 4]);
            AddChild(m_controls.Append(label));
            auto* box = new CCheckBox;
            box->Create(30 + row, 420, kFirstRowTop + row * kRowHeight, 40, kRowHeight - 4);
            AddChild(m_controls.Append(box));
        }

        CTextStyle caption;
        caption.Set(RGB(0, 0, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, 0);
        const WCHAR* const captions[] = {u"글쓰기", u"새로고침", u"더 보기"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new CTextButton;
            button->m_caption = CString(captions[i]);
            button->SetTextStyles(caption, nullptr, nullptr, nullptr);
            button->Place(50 + i, 10 + i * 155, kFirstRowTop + kRowCount * kRowHeight + 10, 145, 60);
            AddChild(m_controls.Append(button));
        }

        auto* tabs = new CTabBar;
        tabs->PlaceAtBottom(60);
        AddChild(m_controls.Append(tabs));
        tabs->SetTabCount(4);
        CImageResourceStore* store = CImageResourceStore::GetInstance();
        for (int i = 0; i < 4; ++i) {
            tabs->AddTab(store->GetImage(24, kUndecodedColor), store->GetImage(25, kUndecodedColor), nullptr,
                         nullptr);
        }
        tabs->SelectTab(0, true);
    }

    CControlList m_controls; // owned: everything the page made
};

void RepaintFullPage(benchmark::State& state)
{
    // As WinMain starts: the program's path, and the shell's host under the toolkit.
    platform::SetModulePath(kProgramModulePath);
    InstallShellHost();
    if (!CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE)) {
        state.SkipWithError("the image resource file cannot be opened");
        return;
    }
    {
        platform::CTestDriver driver;
        CUiTestWindow window;
        window.Manager().OpenScreen(new CFullPage, nullptr);
        driver.PumpUntilIdle();
        const int paintsBefore = window.GetPaintCount();
        for (auto _ : state) {
            InvalidateRect(window.Handle(), nullptr, FALSE);
            driver.PumpUntilIdle();
        }
        if (window.GetPaintCount() - paintsBefore != static_cast<int>(state.iterations())) {
            state.SkipWithError("not every repaint was painted");
        }
    }
    CImageResourceStore::DeleteInstance();
}

void MemcpyFrame(benchmark::State& state)
{
    const std::size_t pixels = static_cast<std::size_t>(platform::kScreenWidth) * platform::kScreenHeight;
    std::vector<std::uint32_t> source(pixels, 0x00F3F3F3u);
    std::vector<std::uint32_t> frame(pixels);
    for (auto _ : state) {
        std::memcpy(frame.data(), source.data(), pixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(RepaintFullPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("full-screen repaint of the fullest page / memcpy of the frame",
                            "RepaintFullPage", "MemcpyFrame");
    });
}
