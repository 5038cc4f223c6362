// The program's entry in this process: the checks that end it before any window, and a whole run
// from start to the done button driven by a script.
#include "app/WinMain.h"

#include "app/MemoryHungryApps.h"
#include "app/ProgramCommandLine.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "support/ProgramDevice.h"

#include "service/api/RequestManager.h"
#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/CacheQueue.h"
#include "shell/PictureDownloadPool.h"
#include "shell/SettingsStore.h"
#include "ui/ThumbnailDecoder.h"

#include "platform/Clock.h"
#include "platform/ConnMgr.h"
#include "platform/DebugOutput.h"
#include "platform/HostRoutes.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include "support/Patience.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const WCHAR* kProgramName = u"홈뜰";

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

class WinMainEntry : public testing::Test
{
protected:
    explicit WinMainEntry(bool withResourceFile = true) : m_device(withResourceFile) {}

    void TearDown() override
    {
        for (HWND window : m_windows) {
            DestroyWindow(window);
        }
        if (IsWindow(CApplication::GetInstance()->GetMainWindow())) {
            DestroyWindow(CApplication::GetInstance()->GetMainWindow());
        }
        m_device.GetDriver().PumpUntilIdle();
        for (const WCHAR* name : {kProgramName, u"OtherProgram"}) {
            UnregisterClassW(name, nullptr);
        }
        for (const CMemoryHungryApp& app : kMemoryHungryApps) {
            UnregisterClassW(app.className, nullptr);
        }
        CApplication::GetInstance()->SetMainWindow(nullptr);
        CApplication::GetInstance()->SetMessageHook(nullptr);
        GetProgramCommandLine().Empty();
        platform::SetDebugOutputHook(nullptr);
    }

    HWND MakeWindow(const WCHAR* className, const WCHAR* title)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &PlainProcedure;
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        m_windows.push_back(window);
        return window;
    }

    int RunWinMain(std::u16string commandLine)
    {
        return WinMain(nullptr, nullptr, commandLine.data(), SW_SHOW);
    }

    bool SettingsFileExists() const
    {
        return m_device.GetRoot().HostFileExists(m_device.ProgramFile("OvConfig"));
    }

    CProgramDevice m_device;
    std::vector<HWND> m_windows;
};

class WinMainWithoutImages : public WinMainEntry
{
protected:
    WinMainWithoutImages() : WinMainEntry(false) {}
};

TEST_F(WinMainWithoutImages, AMissingImageFileIsToldAndEndsTheProgram)
{
    EXPECT_EQ(RunWinMain(u""), 0);
    const auto boxes = m_device.GetDriver().GetMessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"이미지 파일이 없습니다.");
    EXPECT_EQ(boxes[0].title, kProgramName);
    EXPECT_EQ(FindWindowW(kProgramName, kProgramName), nullptr);
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(WinMainWithoutImages, ASecondCopyWithoutTheImageFileAlsoSaysSoAndRaisesNothing)
{
    HWND running = MakeWindow(kProgramName, kProgramName);
    HWND other = MakeWindow(u"OtherProgram", u"other");
    SetForegroundWindow(other);
    EXPECT_EQ(RunWinMain(u""), 0);
    EXPECT_EQ(m_device.GetDriver().GetMessageBoxHistory().size(), 1u);
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_NE(running, nullptr);
}

TEST_F(WinMainEntry, ARunningCopyIsBroughtToTheFrontAndThisOneEnds)
{
    HWND running = MakeWindow(kProgramName, kProgramName);
    HWND other = MakeWindow(u"OtherProgram", u"other");
    SetForegroundWindow(other);
    EXPECT_EQ(RunWinMain(u"~~OVLINK|HY|a"), 0);
    EXPECT_EQ(GetForegroundWindow(), running);
    EXPECT_TRUE(m_device.GetDriver().GetMessageBoxHistory().empty());
    // This copy neither records that it runs nor makes a window of its own.
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_EQ(CApplication::GetInstance()->GetMainWindow(), nullptr);
}

class WinMainRefusedLine : public WinMainEntry, public testing::WithParamInterface<std::u16string>
{};

TEST_P(WinMainRefusedLine, EndsTheProgramSilently)
{
    std::u16string debugOutput;
    platform::SetDebugOutputHook([&](std::u16string_view text) { debugOutput += text; });
    const std::u16string& line = GetParam();
    EXPECT_EQ(RunWinMain(line), 0);
    EXPECT_EQ(debugOutput, u"WinMain::lpCmdLine = " + line + u"\n\n" + u"알리미에러!! = " + line + u"\n");
    EXPECT_TRUE(m_device.GetDriver().GetMessageBoxHistory().empty());
    EXPECT_FALSE(SettingsFileExists());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WinMainRefusedLine,
    testing::Values(
        // Fewer than five fields.
        u"0123456789ABCDEFHY|V|1|a;b",
        // Ids that would be more than ids in a request's path, a recipient that is no id.
        u"0123456789ABCDEFHY|P;R|own;../../login.svc;9|a;b|12345678",
        u"0123456789ABCDEFHY|P;R|own;7;9?x=1|a;b|12345678", u"0123456789ABCDEFHY|V|1|a;b|1234 678",
        // Longer than any notification.
        u"0123456789ABCDEFHY|V|1|a;b|12345678|" + std::u16string(600, u'x')));

TEST_F(WinMainEntry, RefusingToCloseAMemoryHungryApplicationEndsTheProgram)
{
    MakeWindow(kMemoryHungryApps[1].className, kMemoryHungryApps[1].displayName);
    m_device.GetDriver().AnswerNextMessageBox(platform::EMessageBoxAnswer::Button2);
    // The check waits 500 ms on the device's clock before it answers.
    auto entry = std::async(std::launch::async, [this] { return RunWinMain(u""); });
    while (entry.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        platform::AdvanceClock(100);
    }
    EXPECT_EQ(entry.get(), 0);
    const auto boxes = m_device.GetDriver().GetMessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"메모리가 부족하여 무선인터넷을(를) 종료합니다.종료하시겠습니까?");
    EXPECT_FALSE(SettingsFileExists());
}

// A whole run in this process: the script runner presses the done button once the program is up.
class WinMainRunThreads : public WinMainEntry
{
protected:
    int RunWithScript(const std::string& script, std::u16string commandLine)
    {
        std::vector<CScriptLine> lines;
        std::string error;
        EXPECT_TRUE(ParseScript(script, lines, error)) << error;
        CScriptRunner runner(std::move(lines), m_device.GetDriver(), false);
        EXPECT_TRUE(runner.Start());
        const int exitCode = RunWinMain(std::move(commandLine));
        runner.OnProgramEnded();
        return runner.GetExitCode(exitCode);
    }
};

TEST_F(WinMainRunThreads, StartsAsThePhoneProgramDoesAndEndsWithTheDoneButton)
{
    m_device.GetRoot().WriteHostFile(m_device.ProgramFile("HmydCache"), "an old cache");
    const int exitCode = RunWithScript("expect window 0 52 480 800\n"
                                       "expect foreground\n"
                                       "expect setting RunMobileOrivo True\n"
                                       "expect setting BillingPopupClose False\n"
                                       "expect command-line HY|V|1|a;b|12345678\n"
                                       "expect busy 0\n"
                                       "done\n",
                                       u"0123456789ABCDEFHY|V|1|a;b|12345678");
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(m_device.GetRoot().HostFileExists(m_device.ProgramFile("HmydCache")));
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"BillingPopupClose"), CString(u"False"));
    EXPECT_FALSE(IsWindow(CApplication::GetInstance()->GetMainWindow()));
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
}

// A wait ends with the program: a wait left when the program ends is done (the first wait below
// lasts until the end, so the second comes after it). Any other line left fails the run (below).
TEST_F(WinMainRunThreads, AWaitLeftWhenTheProgramEndsIsDone)
{
    EXPECT_EQ(RunWithScript("done\nwait 60000\nwait 60000\n", u""), 0);
}

// A window of the program's thread whose one-shot timer, once it fires, leaves a setting behind.
LRESULT CALLBACK OneShotTimerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        KillTimer(window, wParam);
        CSettingsStore::GetInstance()->SetValue(u"OneShotTimer", u"fired");
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A short timer set and not yet due when the program is otherwise at rest: settle moves the
// clock on until it has fired, so that what the script checks next sees what it did.
TEST_F(WinMainRunThreads, SettleWaitsForAShortTimerToFire)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &OneShotTimerProcedure;
    windowClass.lpszClassName = u"OneShotTimer";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"OneShotTimer", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(SetTimer(window, 1, 30, nullptr), 0u);
    testing::internal::CaptureStderr();
    const int exitCode = RunWithScript("expect setting RunMobileOrivo True\n"
                                       "settle\n"
                                       "expect setting OneShotTimer fired\n"
                                       "done\n",
                                       u"");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 0) << errors;
    DestroyWindow(window);
    UnregisterClassW(u"OneShotTimer", nullptr);
}

TEST_F(WinMainRunThreads, AnUnmetExpectationEndsTheRunWithThree)
{
    testing::internal::CaptureStderr();
    const int exitCode = RunWithScript("expect setting RunMobileOrivo False\ndone\n", u"");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, CScriptRunner::kFailedExitCode);
    EXPECT_NE(errors.find("script line 1 (expect setting RunMobileOrivo False): found \"True\""),
              std::string::npos)
        << errors;
}

TEST_F(WinMainRunThreads, AProgramThatEndsBeforeTheScriptIsDoneFailsTheRun)
{
    testing::internal::CaptureStderr();
    const int exitCode = RunWithScript("close\nexpect busy 0\n", u"");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, CScriptRunner::kFailedExitCode);
    EXPECT_NE(errors.find("script line 2"), std::string::npos) << errors;
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
}

// How a run ends while its picture downloads hang: a failing script line posts the quit that ends
// the message loop alone, the script's close destroys the window first.
struct SEndingCase
{
    const char* name;
    const char* script;
    int exitCode;
};

void PrintTo(const SEndingCase& ending, std::ostream* out)
{
    *out << ending.name;
}

const SEndingCase kEndings[] = {
    {"AFailingLine", "touch /no-such-folder/of-this-run/marker\n", CScriptRunner::kFailedExitCode},
    {"TheClose", "close\nwait 60000\n", 0},
};

// Every lane of the picture download pool waits for an answer that never comes, and more tickets
// wait for a lane, when the run ends: by the time WinMain returns the window is gone and so are the
// shell's singletons, the pool with its threads and calls; no download was told of anything, and
// the run flag is saved as at any close.
class WinMainEndThreads : public WinMainRunThreads, public testing::WithParamInterface<SEndingCase>
{
protected:
    void SetUp() override
    {
        platform::ResetConnMgr();
        m_quietServer.SetScript({ServerStep::Silence()});
        ASSERT_TRUE(
            platform::SetHostRoute("quiet.test", "127.0.0.1:" + std::to_string(m_quietServer.GetPort())));
    }
    void TearDown() override
    {
        // A test stopped before the run leaves the pool with the downloads, which leave it before
        // they go.
        if (CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance()) {
            for (const auto& download : m_downloads) {
                pool->Withdraw(&download->ticket);
            }
        }
        m_downloads.clear();
        CPictureDownloadPool::DeleteInstance();
        m_quietServer.Stop();
        WinMainRunThreads::TearDown();
        platform::ClearHostRoutes();
        platform::ResetConnMgr();
    }

    struct SDownload : IPictureSink
    {
        void OnResponse(int /*status*/, const BYTE* /*bytes*/, int /*length*/) override { ++calls; }

        std::atomic<int> calls{0};
        CPictureDownloadPool::CTicket ticket;
    };

    CScriptedServer m_quietServer;
    std::vector<std::unique_ptr<SDownload>> m_downloads;
};

TEST_P(WinMainEndThreads, EndsThePicturePoolAndEveryThreadBeforeWinMainReturns)
{
    constexpr int kLanes = CPictureDownloadPool::kLaneCount;
    for (int i = 0; i < kLanes + 2; ++i) {
        auto download = std::make_unique<SDownload>();
        download->ticket.sink = download.get();
        download->ticket.url.Format(u"http://quiet.test/hanging-%d.jpg", i);
        ASSERT_TRUE(CPictureDownloadPool::GetInstance()->Enqueue(&download->ticket));
        m_downloads.push_back(std::move(download));
    }
    // Every lane has taken a download and the server holds one of them (it serves one at a time:
    // the others wait in its backlog, sent and unanswered as well).
    ASSERT_TRUE(WaitUntil([] { return CPictureDownloadPool::GetInstance()->GetWaitingCount() == 2; }));
    ASSERT_TRUE(WaitUntil([this] { return m_quietServer.GetConnectionCount() == 1; }));

    testing::internal::CaptureStderr();
    const int exitCode = RunWithScript(GetParam().script, u"");
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, GetParam().exitCode) << errors;
    EXPECT_FALSE(IsWindow(CApplication::GetInstance()->GetMainWindow()));
    EXPECT_EQ(CPictureDownloadPool::FindInstance(), nullptr);
    EXPECT_EQ(CThumbnailDecoder::FindInstance(), nullptr);
    EXPECT_EQ(CCacheQueue::FindInstance(), nullptr);
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
    EXPECT_EQ(CSettingsStore::FindInstance(), nullptr);
    EXPECT_FALSE(CRequestManager::GetInstance()->IsBusy());
    for (const auto& download : m_downloads) {
        EXPECT_EQ(download->calls.load(), 0);
    }
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
}

INSTANTIATE_TEST_SUITE_P(Endings, WinMainEndThreads, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<SEndingCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
