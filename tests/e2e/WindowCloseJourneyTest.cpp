// The whole program in its SDL2 window on a virtual X server, closed with the window's close button
// (the window manager's WM_DELETE_WINDOW) after a member logged in and opened the friend list, at
// rest or with the list's call still waiting for the service: the process ends on its own, with
// the settings saved, and no part of its shutdown waits for a worker until a time-out gives up on
// it.
#include "e2e/DesktopRunVariables.h"
#include "e2e/JourneyFixture.h"

#include "support/Patience.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr char kTapFriendTab[] = "tap 300 760\n";

class WindowCloseJourney : public CJourneyFixture
{
protected:
    void SetUp() override
    {
        if (!CVirtualDisplay::IsInstalled()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs xvfb)";
        }
        CJourneyFixture::SetUp();
        m_display = std::make_unique<CVirtualDisplay>();
        ASSERT_FALSE(m_display->GetName().empty()) << "Xvfb did not start";
        m_variables = std::make_unique<CDesktopRunVariables>(m_display->GetName());
    }

    void TearDown() override
    {
        m_variables.reset();
        m_display.reset();
        if (m_server) {
            CJourneyFixture::TearDown();
        }
    }

    std::string ReadDebugOutput() const { return journey::ReadDebugOutput(m_root); }

    void CloseAfterTheFriendList(const char* fault);

    std::unique_ptr<CVirtualDisplay> m_display;
    std::unique_ptr<CDesktopRunVariables> m_variables;
};

// The first-bytes time-out of a call: a close that waited for one would take at least this long.
constexpr auto kCallTimeOut = 10s;

// The member logs in, opens the friend list and leaves the program waiting; the window is closed
// then, with the fault (when given) holding the list's call. The process must end on its own
// with the settings saved.
void WindowCloseJourney::CloseAfterTheFriendList(const char* fault)
{
    if (fault != nullptr) {
        devservice::Fault held;
        std::string error;
        ASSERT_TRUE(devservice::CFaultPlan::ReadFault(fault, held, error)) << error;
        m_server->GetFaults().Add(held);
    }
    const std::string marker = m_folder.Path("friends-tapped");
    // The script's last line waits until the program ends: only the close ends it.
    const std::string scriptPath = m_folder.Path("close.script");
    std::ofstream(scriptPath, std::ios::binary)
        << journey::LogIn("minji@orivo.test", "minji1234") << kTapFriendTab
        << (fault == nullptr ? "expect screen CIeumListScreen\nsettle\n" : "") << "touch " << marker
        << "\nwait 600000\n";
    CProgramRun run({ORIVO_PROGRAM, "--device-root", m_root, "--script", scriptPath},
                    m_folder.Path("close.out"));
    ASSERT_TRUE(run.IsStarted());
    ASSERT_TRUE(WaitForFile(marker, 120s)) << run.ReadOutput();
    if (fault != nullptr) {
        ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 1; })) << run.ReadOutput();
    }
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"True"));

    ASSERT_TRUE(m_display->CloseWindowOf(run.GetProcessId()));
    const auto closed = std::chrono::steady_clock::now();
    const auto exitCode = run.Wait(std::chrono::duration_cast<std::chrono::seconds>(kPatience));
    const auto ending = std::chrono::steady_clock::now() - closed;
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end after its window was closed\n"
                                      << run.ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run.ReadOutput();
    EXPECT_LT(ending, kCallTimeOut) << "the close waited for a call's time-out";
    // Saved by the close: the run flag cleared, the member's id kept.
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    EXPECT_EQ(ReadSetting(u"OrivoId"), CString(u"minji@orivo.test"));
    // A request worker that outlived the wait for its cancel says so.
    EXPECT_EQ(ReadDebugOutput().find("still running after cancel"), std::string::npos) << ReadDebugOutput();
    RecordProperty("ending_milliseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(ending).count()));
}

TEST_F(WindowCloseJourney, TheCloseButtonEndsTheProcessWithTheSettingsSaved)
{
    CloseAfterTheFriendList(nullptr);
}

// The friend list's call still waits for its answer when the window is closed.
TEST_F(WindowCloseJourney, TheCloseDoesNotWaitForACallUnderWay)
{
    CloseAfterTheFriendList("kind=late&delay=600000&path=vidiziv.azi/ieum&count=1");
}

} // namespace
