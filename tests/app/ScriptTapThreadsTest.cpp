// The script runner against picture downloads whose busy state is still to come: such a download
// raises the busy count only once its lane has looked the picture up in the URL cache and gone to
// the network, and the program drops every pen that arrives while the count is up. A tap line
// waits until no such download is on its way, so that its pen reaches the control; a settle line
// waits until no picture download runs, also one that shows no busy state.
#include "ControlTreePage.h"
#include "MainWindowFixture.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

#include "shell/BusyIndicator.h"
#include "shell/CacheQueue.h"
#include "shell/PictureDownloadPool.h"
#include "ui/TextButton.h"

#include "platform/ConnMgr.h"
#include "platform/HostRoutes.h"

#include "support/Patience.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kLanes = CPictureDownloadPool::kLaneCount;
// How long a line is watched while a download is on its way: a line that does not wait for it
// is done well within it.
constexpr auto kHoldWindow = std::chrono::milliseconds(300);
// The shown picture's answer: its status line when the test says so, then the rest.
constexpr char kNoPictureStatus[] = "HTTP/1.1 404 Not Found\r\n";
constexpr char kNoPictureRest[] = "Content-Length: 0\r\n\r\n";

// How often a download's answer was told (on a thread of the pool's).
class CCountingSink : public IPictureSink
{
public:
    void OnResponse(int /*status*/, const BYTE* /*bytes*/, int /*length*/) override { ++m_calls; }

    std::atomic<int> m_calls{0};
};

struct CDownload
{
    CCountingSink sink;
    CPictureDownloadPool::CTicket ticket;
};

class ScriptTapThreads : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        platform::ResetConnMgr();
        // Every lane's download is answered by nobody; the shown picture when the test says so.
        m_quietServer.SetScript({ServerStep::Silence()});
        m_shownServer.SetScript({ServerStep::FedByTest(), ServerStep::Bytes(kNoPictureRest)});
        ASSERT_TRUE(
            platform::SetHostRoute("quiet.test", "127.0.0.1:" + std::to_string(m_quietServer.GetPort())));
        ASSERT_TRUE(
            platform::SetHostRoute("shown.test", "127.0.0.1:" + std::to_string(m_shownServer.GetPort())));
        CCacheQueue::GetInstance()->SetFileName(u"\\HmydCache");
        CBusyIndicator::GetInstance();
        Open();
        m_page = new CControlTreePage;
        Screens().OpenScreen(m_page, nullptr);
        Pump();
        m_button = m_page->Place<CTextButton>(nullptr, 5, 40, 200, 440, 280);
        m_button->m_caption = u"누름";
    }

    void TearDown() override
    {
        for (const auto& download : m_downloads) {
            CPictureDownloadPool::GetInstance()->Withdraw(&download->ticket);
        }
        m_shownServer.Stop();
        m_quietServer.Stop();
        CPictureDownloadPool::DeleteInstance();
        MainWindow::TearDown();
        platform::ClearHostRoutes();
        platform::ResetConnMgr();
    }

    CDownload& Enqueue(const char16_t* url, int showBusy)
    {
        auto download = std::make_unique<CDownload>();
        download->ticket.sink = &download->sink;
        download->ticket.url = url;
        download->ticket.showBusy = showBusy;
        EXPECT_TRUE(CPictureDownloadPool::GetInstance()->Enqueue(&download->ticket));
        m_downloads.push_back(std::move(download));
        return *m_downloads.back();
    }

    // Every lane runs a download that shows no busy state and is never answered; then a download
    // that shows it waits for a lane, the busy count still 0.
    CDownload& FillLanesAndWaitWithABusyDownload()
    {
        for (int i = 0; i < kLanes; ++i) {
            Enqueue(u"http://quiet.test/lane.jpg", 0);
        }
        EXPECT_TRUE(WaitUntil([] { return CPictureDownloadPool::GetInstance()->GetWaitingCount() == 0; }));
        CDownload& shown = Enqueue(u"http://shown.test/picture.jpg", 1);
        EXPECT_EQ(CPictureDownloadPool::GetInstance()->GetWaitingCount(), 1);
        EXPECT_EQ(CBusyIndicator::GetInstance()->GetCount(), 0);
        return shown;
    }

    void StartRunner(const std::string& script)
    {
        std::vector<CScriptLine> lines;
        std::string error;
        ASSERT_TRUE(ParseScript(script, lines, error)) << error;
        m_runner = std::make_unique<CScriptRunner>(std::move(lines), m_device.GetDriver(), false);
        ASSERT_TRUE(m_runner->Start());
    }

    // The runner's exit code once the script is over.
    int EndRunner()
    {
        m_runner->OnProgramEnded();
        return m_runner->GetExitCode(0);
    }

    // Handles the UI thread's messages one by one for the time given or until the condition holds
    // between two of them; whether it held.
    bool PumpOneByOneUntil(const std::function<bool()>& condition, std::chrono::milliseconds time)
    {
        const auto giveUp = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < giveUp) {
            while (DispatchOne()) {
                if (condition()) {
                    return true;
                }
            }
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // One message of the UI thread handled; false when none was queued.
    static bool DispatchOne()
    {
        MSG message{};
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return true;
    }

    static bool IsPenQueued()
    {
        MSG queued{};
        return PeekMessageW(&queued, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) != FALSE;
    }

    // A lane taken by a quiet download is freed: the waiting download goes to the network and
    // raises the busy count.
    void FreeALane()
    {
        EXPECT_TRUE(CPictureDownloadPool::GetInstance()->Withdraw(&m_downloads.front()->ticket));
        EXPECT_TRUE(WaitUntil([] { return CBusyIndicator::GetInstance()->GetCount() == 1; }));
    }

    void AnswerTheShownPicture()
    {

        EXPECT_TRUE(m_shownServer.Feed(kNoPictureStatus));
        m_shownServer.EndFeed();
    }

    CScriptedServer m_quietServer;
    CScriptedServer m_shownServer;
    std::vector<std::unique_ptr<CDownload>> m_downloads;
    std::unique_ptr<CScriptRunner> m_runner;
    CControlTreePage* m_page = nullptr; // not owned: the navigation manager's
    CTextButton* m_button = nullptr;    // not owned: the page's
};

// The order that lost a tap: the line finds the button while the busy count is 0, the download
// raises it before the pen is handled, and the pen is dropped. The line must not send its pen
// while the download is on its way; once the picture is answered, the tap clicks the button.
TEST_F(ScriptTapThreads, ATapWaitsForAPictureDownloadWhoseBusyStateIsStillToCome)
{
    CDownload& shown = FillLanesAndWaitWithABusyDownload();
    StartRunner("tap-text 누름\n");

    EXPECT_FALSE(PumpOneByOneUntil(&IsPenQueued, kHoldWindow)) << "the pen went out before the busy state";
    FreeALane();
    // A pen already queued reaches the program now, while the busy count is up.
    Pump();
    AnswerTheShownPicture();
    ASSERT_TRUE(WaitUntil([&] { return shown.sink.m_calls == 1; }));

    EXPECT_TRUE(PumpOneByOneUntil([&] { return !m_page->m_clicked.empty(); }, kPatience));
    EXPECT_EQ(m_page->m_clicked, (std::vector<CControl*>{m_button}));
    EXPECT_EQ(EndRunner(), 0);
}

// A settle line ends only once no picture download runs, also one that shows no busy state.
TEST_F(ScriptTapThreads, SettleWaitsUntilNoPictureDownloadRuns)
{
    for (int i = 0; i < 2; ++i) {
        Enqueue(u"http://quiet.test/lane.jpg", 0);
    }
    ASSERT_TRUE(WaitUntil([] { return CPictureDownloadPool::GetInstance()->GetWaitingCount() == 0; }));
    const std::string settled = m_device.GetRoot().HostPath("settled");
    StartRunner("settle\ntouch " + settled + "\n");

    EXPECT_FALSE(PumpOneByOneUntil([&] { return std::filesystem::exists(settled); }, kHoldWindow));
    for (const auto& download : m_downloads) {
        EXPECT_TRUE(CPictureDownloadPool::GetInstance()->Withdraw(&download->ticket));
    }
    EXPECT_TRUE(PumpOneByOneUntil([&] { return std::filesystem::exists(settled); }, kPatience));
    EXPECT_EQ(EndRunner(), 0);
}

} // namespace
