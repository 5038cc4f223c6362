// The shell's state as the device keeps it: the input panel and its broadcast, the done button,
// the menu bar, full-screen flags, the display mode and the input method's mode.
#include "TestWindow.h"

#include "platform/DisplaySettings.h"
#include "platform/Imm.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/Sip.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

using windowtest::CMessageLog;
using windowtest::CTestWindow;

namespace {

class DeviceShell : public testing::Test
{
protected:
    // Returns how many setting changes were logged since the log was last cleared. It pumps first,
    // so broadcasts still queued are counted, and then empties the whole log, other messages
    // included. Tests also call it just to start from an empty log.
    std::size_t SipBroadcasts()
    {
        m_driver.PumpUntilIdle();
        std::size_t count = 0;
        for (const auto& entry : m_log.Entries()) {
            if (entry.message == WM_SETTINGCHANGE) {
                EXPECT_EQ(entry.wParam, static_cast<WPARAM>(SPI_SETSIPINFO));
                ++count;
            }
        }
        m_log.Clear();
        return count;
    }

    // The window uses the log, so it is declared after it: it is built last and destroyed first,
    // while the log can still take its closing messages.
    platform::CTestDriver m_driver;
    CMessageLog m_log;
    CTestWindow m_window{m_log};
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(DeviceShell, ShowingOrHidingThePanelTellsEveryTopLevelWindow)
{
    // Both windows write to the same log, so one broadcast counts as 2 in this test.
    CTestWindow other(m_log, {}, {});
    SipBroadcasts();

    EXPECT_TRUE(SipShowIM(SIPF_ON));
    EXPECT_EQ(SipBroadcasts(), 2u);
    SIPINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_TRUE(info.fdwFlags & SIPF_ON);
    // The panel takes rows 416 to 800 of the 480 by 800 screen. The visible desktop starts below
    // the 52 rows of the status bar and ends at the panel, which leaves 416 - 52 = 364 rows.
    EXPECT_TRUE(SameRect(info.rcSipRect, RECT{0, 416, 480, 800}));
    EXPECT_TRUE(SameRect(info.rcVisibleDesktop, RECT{0, 52, 480, 416}));

    // Asking again for the state it is in changes nothing and tells nobody.
    SipShowIM(SIPF_ON);
    EXPECT_EQ(SipBroadcasts(), 0u);

    SipShowIM(SIPF_OFF);
    EXPECT_EQ(SipBroadcasts(), 2u);
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_FALSE(info.fdwFlags & SIPF_ON);
    EXPECT_TRUE(SameRect(info.rcVisibleDesktop, RECT{0, 52, 480, 800}));

    // A cbSize that does not match the structure is refused.
    info.cbSize = 40;
    EXPECT_FALSE(SipGetInfo(&info));
}

TEST_F(DeviceShell, ThePanelKeyAndButtonToggleIt)
{
    // Empties the log of what creating the window left there.
    SipBroadcasts();
    m_driver.ShowInputPanel(true);
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(SipBroadcasts(), 1u);
    // The panel's button in the status bar.
    m_driver.Tap(368, 26);
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(SipBroadcasts(), 1u);
    m_driver.Tap(368, 26);
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    // Touches on the panel are the panel's, not the window's below it.
    SipBroadcasts();
    // Row 600 lies in the panel, which starts at 416; row 300 further down lies above it and
    // reaches the window.
    m_driver.Tap(240, 600);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_log.Count(WM_LBUTTONDOWN), 0u);
    m_driver.Tap(240, 300);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_log.Count(WM_LBUTTONDOWN), 1u);
}

TEST_F(DeviceShell, TheInputMethodByteIsKeptAndWrittenBack)
{
    // A value the shell does not hold, so reading 0 afterwards proves that the call wrote the
    // byte.
    BYTE data = 0xEE;
    SIPINFO info{};
    info.cbSize = sizeof info;
    info.dwImDataSize = 1;
    info.pvImData = &data;
    ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, 0, &info, 0));
    EXPECT_EQ(data, 0);
    data = 4;
    ASSERT_TRUE(SHSipInfo(SPI_SETSIPINFO, 0, &info, 0));
    // Cleared so that the 4 has to come from the shell and not from this buffer. The read goes
    // through the other function to show that both share one state.
    data = 0;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETSIPINFO, 0, &info, 0));
    EXPECT_EQ(data, 4);
    EXPECT_EQ(m_driver.GetShellState().inputMethodData, std::vector<BYTE>{4});

    // dwImDataSize still asks for one byte, so a missing buffer is an error.
    info.pvImData = nullptr;
    EXPECT_FALSE(SHSipInfo(SPI_GETSIPINFO, 0, &info, 0));
    info.cbSize = 48 + 1;
    // The buffer is valid again, which leaves the wrong size as the one reason to refuse.
    info.pvImData = &data;
    EXPECT_FALSE(SHSipInfo(SPI_GETSIPINFO, 0, &info, 0));
}

TEST_F(DeviceShell, TheDoneButtonCommandsTheForegroundWindow)
{
    // No window has asked for the button yet, so there is nothing to press.
    EXPECT_FALSE(m_driver.PressDoneButton());
    ASSERT_TRUE(SHDoneButton(m_window.Handle(), SHDB_SHOWCANCEL));
    EXPECT_EQ(m_driver.GetShellState().doneButton, static_cast<DWORD>(SHDB_SHOWCANCEL));
    EXPECT_TRUE(m_driver.PressDoneButton());
    // The pen on the button in the status bar must do the same as the driver's call, hence two
    // equal commands below.
    m_driver.Tap(440, 26);
    m_driver.PumpUntilIdle();
    std::vector<WPARAM> commands;
    for (const auto& entry : m_log.Entries()) {
        if (entry.message == WM_COMMAND) {
            commands.push_back(entry.wParam);
        }
    }
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDCANCEL, IDCANCEL}));

    // The state decides the command: SHDB_SHOWCANCEL gives IDCANCEL, SHDB_SHOW gives IDOK.
    SHDoneButton(m_window.Handle(), SHDB_SHOW);
    m_log.Clear();
    m_driver.PressDoneButton();
    m_driver.PumpUntilIdle();
    ASSERT_EQ(m_log.Count(WM_COMMAND), 1u);
    EXPECT_EQ(m_log.Entries().back().wParam, static_cast<WPARAM>(IDOK));
    EXPECT_FALSE(SHDoneButton(m_window.Handle(), 99));
}

TEST_F(DeviceShell, TheMenuBarIsAWindowToDestroy)
{
    SHMENUBARINFO info{};
    info.cbSize = sizeof info;
    info.hwndParent = m_window.Handle();
    ASSERT_TRUE(SHCreateMenuBar(&info));
    // The new window comes back in the structure, and destroying it is up to the caller.
    ASSERT_NE(info.hwndMB, nullptr);
    EXPECT_TRUE(IsWindow(info.hwndMB));
    // It neither takes the foreground nor shows over the program.
    EXPECT_EQ(GetForegroundWindow(), m_window.Handle());
    EXPECT_FALSE(IsWindowVisible(info.hwndMB));
    EXPECT_TRUE(DestroyWindow(info.hwndMB));
    EXPECT_FALSE(IsWindow(info.hwndMB));

    info.cbSize = 12;
    EXPECT_FALSE(SHCreateMenuBar(&info));
}

TEST_F(DeviceShell, FullScreenDisplayModeAndInputModeAreRecorded)
{
    ASSERT_TRUE(SHFullScreen(m_window.Handle(), SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON));
    auto state = m_driver.GetShellState();
    EXPECT_EQ(state.fullScreenWindow, m_window.Handle());
    // The three flags combined: 0x01 | 0x08 | 0x10 = 0x19.
    EXPECT_EQ(state.fullScreenFlags, 0x19u);
    EXPECT_EQ(state.fullScreenCalls, 1);

    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // dmFields names the members that count; the others stay zero and are not requests.
    mode.dmFields = DM_DISPLAYORIENTATION;
    mode.dmDisplayOrientation = DMDO_0;
    EXPECT_EQ(ChangeDisplaySettingsEx(nullptr, &mode, nullptr, 0, nullptr), DISP_CHANGE_SUCCESSFUL);
    mode.dmDisplayOrientation = DMDO_90;
    EXPECT_EQ(ChangeDisplaySettingsEx(nullptr, &mode, nullptr, 0, nullptr), DISP_CHANGE_BADMODE);
    // The orientation is still the refused one, so getting BADPARAM and not BADMODE shows that the
    // size is checked first.
    mode.dmSize = 100;
    EXPECT_EQ(ChangeDisplaySettingsEx(nullptr, &mode, nullptr, 0, nullptr), DISP_CHANGE_BADPARAM);
    // One of the three calls succeeded, and refused ones are not counted.
    EXPECT_EQ(m_driver.GetShellState().orientationChanges, 1);

    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(SameRect(work, RECT{0, 52, 480, 800}));

    HIMC context = ImmGetContext(m_window.Handle());
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(ImmSetConversionStatus(context, (1u << 16) | 1u, 0));
    EXPECT_TRUE(ImmReleaseContext(m_window.Handle(), context));
    // The state is a copy taken at the time of the call, so it has to be fetched again to see the
    // change.
    state = m_driver.GetShellState();
    EXPECT_EQ(state.conversion, 0x10001u);
    EXPECT_EQ(state.conversionChanges, 1);
    EXPECT_EQ(ImmGetContext(nullptr), nullptr);
}

} // namespace
