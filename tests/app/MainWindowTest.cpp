// The main window with its application callback, as WinMain makes it, driven in this process.
#include "MainWindowFixture.h"
#include "app/FirstScreen.h"

#include "shell/Application.h"
#include "shell/NotificationLauncher.h"
#include "ui/ControlClick.h"
#include "ui/MessageBox.h"

#include "platform/CodePage.h"
#include "platform/DisplaySettings.h"
#include "platform/Shell.h"
#include "platform/Window.h"

#include "support/ManualClock.h"
#include "support/Patience.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

TEST_F(MainWindow, OpensOverTheWorkAreaWithTheFirstScreenAndTheDoneButton)
{
    // Stored as True first, so that the False read back below can only come from opening the
    // window.
    CSettingsStore::GetInstance()->SetValue(u"BillingPopupClose", u"True");
    HWND window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FindWindowW(kProgramName, kProgramName), window);

    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 52);
    EXPECT_EQ(rect.right, 480);
    EXPECT_EQ(rect.bottom, 800);
    // The client area is as wide and high as the window itself: 800 - 52 = 748 rows, so no caption
    // or border takes any of it.
    const RECT& client = CApplication::GetInstance()->GetMainClientRect();
    EXPECT_EQ(client.right - client.left, 480);
    EXPECT_EQ(client.bottom - client.top, 748);

    const platform::CShellState shell = m_device.GetDriver().GetShellState();
    EXPECT_EQ(shell.doneButton, static_cast<DWORD>(SHDB_SHOWCANCEL));
    EXPECT_EQ(shell.orientation, static_cast<DWORD>(DMDO_0));
    EXPECT_EQ(GetForegroundWindow(), window);

    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"BillingPopupClose"), CString(u"False"));
    // The first screen is shown directly and nothing went into the history, so later tests can
    // count history entries from 0.
    EXPECT_EQ(Screens().GetShownCount(), 1);
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    ASSERT_NE(GetTopFirstScreen(), nullptr);
    EXPECT_TRUE(CBusyIndicator::GetInstance()->IsEnabled());
    EXPECT_EQ(CBusyIndicator::GetInstance()->GetCount(), 0);
    // The screen is painted: its light grey below the texts.
    EXPECT_EQ(m_device.GetDriver().GetPixel(240, 700), RGB(0xF3, 0xF3, 0xF3));
}

// One start of the program: the line and setting it is given, and what the first screen makes of
// them.
struct CommandLineRow
{
    const char16_t* commandLine;
    // Only False turns the automatic login off in these rows; an empty value gives 1, just as True
    // does.
    const char16_t* autoLoginSetting;
    const char16_t* shown; // what the first screen and the program's command line hold
    int autoLogin;
};

class MainWindowCommandLine : public MainWindow, public testing::WithParamInterface<CommandLineRow>
{};

// The setting must be stored before Open, because the first screen is made while Open pumps the
// messages. The line is compared in two places, the screen and the program's global command line,
// since both must have lost the prefix.
TEST_P(MainWindowCommandLine, TheFirstScreenGetsTheLineWithoutANotificationPrefix)
{
    const CommandLineRow& row = GetParam();
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", row.autoLoginSetting);
    Open(row.commandLine);
    // A notification's question may stand over the first screen.
    CFirstScreen* first = GetBaseFirstScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCommandLine(), CString(row.shown));
    EXPECT_EQ(first->GetAutoLogin(), row.autoLogin);
    EXPECT_EQ(GetProgramCommandLine(), CString(row.shown));
}

// A line starting with a tilde is kept whole. Any other loses its first sixteen characters:
// 0123456789ABCDEFHY|V|... becomes HY|V|..., and the fifteen characters of the last row leave an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    Lines, MainWindowCommandLine,
    testing::Values(CommandLineRow{u"", u"False", u"", 0}, CommandLineRow{u"", u"True", u"", 1},
                    CommandLineRow{u"", u"", u"", 1},
                    CommandLineRow{u"~~OVLINK|HY|홍길동|1", u"True", u"~~OVLINK|HY|홍길동|1", 1},
                    CommandLineRow{u"0123456789ABCDEFHY|V|1|a;김|12345678", u"False", u"HY|V|1|a;김|12345678",
                                   0},
                    CommandLineRow{u"0123456789ABCDE", u"False", u"", 0}));

// Shuts down with one screen shown and another in the history, so that the teardown has to reach
// both lists. The running mark is set beforehand, so that the False read at the end proves the
// shutdown cleared it.
TEST_F(MainWindow, TheDoneButtonTakesEverythingDownAndEndsWithZero)
{
    CSettingsStore::GetInstance()->SetAppRunning(u"RunMobileOrivo", 1);
    Open();
    OpenProbe();
    // The probe has pushed the first screen into the history; without this the check for an empty
    // history below would prove nothing.
    ASSERT_EQ(Screens().GetHistoryCount(), 1);
    ASSERT_TRUE(m_device.GetDriver().PressDoneButton());
    Pump();
    EXPECT_EQ(m_device.GetDriver().GetQuitCode(), 0);
    EXPECT_FALSE(IsWindow(GetMainWindow()));
    // The probe on top and the first screen in the history are both released and deleted.
    EXPECT_EQ(CProbePage::s_deleted, 1);
    // A release may come more than once, so only a lower bound is checked, while the deletion
    // above must happen exactly once.
    EXPECT_GE(CProbePage::s_released, 1);
    EXPECT_EQ(Screens().GetShownCount(), 0);
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
}

// Repeats the shutdown through WM_CLOSE and expects the same end state: quit code 0, no window,
// the probe deleted, no busy indicator and the running mark cleared.
TEST_F(MainWindow, AWindowCloseFromOutsideShutsDownAsTheDoneButtonDoes)
{
    CSettingsStore::GetInstance()->SetAppRunning(u"RunMobileOrivo", 1);
    Open();
    OpenProbe();
    // Confirms that the mark was really saved as True, so the later False is a change made by the
    // shutdown.
    ASSERT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"True"));
    // The message is posted, not sent, so it is handled by the message loop inside Pump, as one
    // from another program would be.
    PostMessageW(GetMainWindow(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(m_device.GetDriver().GetQuitCode(), 0);
    EXPECT_FALSE(IsWindow(GetMainWindow()));
    EXPECT_EQ(CProbePage::s_deleted, 1);
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
    EXPECT_EQ(CProgramDevice::ReadSavedSetting(u"RunMobileOrivo"), CString(u"False"));
}

TEST_F(MainWindow, WithoutTheCallbackUnhandledMessagesReachTheDefaultProcedure)
{
    // SetUp installed the hook, and it is taken off before the window exists, so that even the
    // messages of its creation go without it. This is why the window is made here and not through
    // Open.
    CApplication::GetInstance()->SetMessageHook(nullptr);
    HWND window = CApplication::GetInstance()->CreateMainWindow(nullptr, kProgramName, nullptr);
    ASSERT_NE(window, nullptr);
    // Without the callback the unhandled messages reach the default procedure: WM_CLOSE destroys.
    PostMessageW(window, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(window));
    // Destroying the window ends the message loop with 0 even when no callback takes part.
    EXPECT_EQ(m_device.GetDriver().GetQuitCode(), 0);
}

TEST_F(MainWindow, EveryMessageIsHandledWithoutTheDefaultProcedure)
{
    HWND window = Open();
    // The 1 tells the system that the background needs no erasing.
    EXPECT_EQ(SendMessageW(window, WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0), 0);
    // The default procedure would change the title for WM_SETTEXT and answer WM_GETTEXT; here
    // neither happens, so other copies still find the window by its title.
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"다른 이름"));
    EXPECT_EQ(FindWindowW(kProgramName, kProgramName), window);
    WCHAR title[16] = {u'x', 0};
    // WM_GETTEXT answers with the number of characters copied, so 0 means that the title was not
    // handed out.
    EXPECT_EQ(SendMessageW(window, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(title)), 0);
}

// A pen position as it is packed into the message, and the point the top screen should get for it.
struct PenRow
{
    // The coordinates are unsigned words because each fills one half of lParam. A negative one is
    // therefore written wrapped: 0xFFF0 stands for -16.
    WORD x;
    WORD y;
    POINT delivered;
};

class MainWindowPen : public MainWindow, public testing::WithParamInterface<PenRow>
{};

TEST_P(MainWindowPen, PointsBelowTheClientAreaComeAsTheTopRow)
{
    Open();
    CProbePage* probe = OpenProbe();
    const PenRow& row = GetParam();
    // Builds lParam as the system does, with x in the low word and y in the high word.
    SendMessageW(GetMainWindow(), WM_LBUTTONDOWN, MK_LBUTTON,
                 static_cast<LPARAM>(static_cast<DWORD>(row.x) | (static_cast<DWORD>(row.y) << 16)));
    // Stops the test here if no point or several arrived, as the lines below index the first one.
    ASSERT_EQ(probe->m_penDowns.size(), 1u);
    EXPECT_EQ(probe->m_penDowns[0].x, row.delivered.x);
    EXPECT_EQ(probe->m_penDowns[0].y, row.delivered.y);
}

// The limit is the client height: 748 is still passed on and 749 is the first y to become 0. The
// wrapped 0xFFF0 reads as 65520, is beyond the limit too and also becomes 0. An x is not changed,
// whatever its value.
INSTANTIATE_TEST_SUITE_P(Points, MainWindowPen,
                         testing::Values(PenRow{10, 100, {10, 100}}, PenRow{10, 748, {10, 748}},
                                         PenRow{10, 749, {10, 0}}, PenRow{479, 0, {479, 0}},
                                         // Above the window while captured: the negative y wraps.
                                         PenRow{10, 0xFFF0, {10, 0}},
                                         // Left of the window: the x wraps and is passed on.
                                         PenRow{0xFFF6, 30, {0xFFF6, 30}}));

TEST_F(MainWindow, ActivationKeepsTheTaskBarAndTellsTheTopScreen)
{
    Open();
    CProbePage* probe = OpenProbe();
    SendMessageW(GetMainWindow(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
    // The probe was opened after the window had come to the front, so the list holds just the
    // activation sent here.
    ASSERT_EQ(probe->m_activations.size(), 1u);
    EXPECT_EQ(probe->m_activations[0], static_cast<WPARAM>(WA_CLICKACTIVE));
    const platform::CShellState shell = m_device.GetDriver().GetShellState();
    // The full-screen request must name the main window itself, with the task bar and start icon
    // kept and the input panel's button hidden.
    EXPECT_EQ(shell.fullScreenWindow, GetMainWindow());
    EXPECT_EQ(shell.fullScreenFlags,
              static_cast<DWORD>(SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON));
}

TEST_F(MainWindow, TheInputPanelIsToldToTheTopScreen)
{
    Open();
    CProbePage* probe = OpenProbe();
    m_device.GetDriver().ShowInputPanel(true);
    Pump();
    // Both counters are checked after each step, so a show reported as a hide, or reported twice,
    // fails.
    EXPECT_EQ(probe->m_panelShown, 1);
    EXPECT_EQ(probe->m_panelHidden, 0);
    m_device.GetDriver().ShowInputPanel(false);
    Pump();
    EXPECT_EQ(probe->m_panelHidden, 1);
    // Other setting changes say nothing.
    SendMessageW(GetMainWindow(), WM_SETTINGCHANGE, 0, 0);
    // The sum is still one show and one hide, so the message with a zero wParam added to neither.
    EXPECT_EQ(probe->m_panelShown + probe->m_panelHidden, 2);
}

TEST_F(MainWindow, TimersAndPostedClicksReachTheirControls)
{
    Open();
    CProbePage* probe = OpenProbe();
    // The id returned by SetTimer is the one to keep: it is what KillTimer takes and what the
    // probe is told on the tick, not necessarily the 40 passed in.
    const UINT id = probe->SetTimer(40, 100);
    ASSERT_NE(id, 0u);
    // The clock moves by exactly one period, so exactly one tick is due.
    m_device.GetDriver().AdvanceClock(100);
    Pump();
    probe->KillTimer(id);
    ASSERT_EQ(probe->m_timers.size(), 1u);
    EXPECT_EQ(probe->m_timers[0], id);
    // The click is only queued here and is counted once Pump has delivered it.
    ASSERT_TRUE(PostControlClick(probe));
    Pump();
    EXPECT_EQ(probe->m_clicks, 1);
}

// What another program's WM_COPYDATA leads to, by the kind of line, an overlay and a busy count.
struct CopyDataRow
{
    // True for a deep link sent as UTF-16, false for a notification line sent in the ANSI code
    // page behind a sixteen-character prefix.
    bool deepLink;
    bool overlay;
    bool busy;
    // True for a deep link in all cases, but for a notification only when there is neither an
    // overlay nor a busy count.
    bool opensNow;
};

class MainWindowCopyData : public MainWindow, public testing::WithParamInterface<CopyDataRow>
{};

// There are three outcomes. The line opens a new first screen; or it replaces the program's
// command line and opens nothing yet, as a notification does while the program is busy; or it is
// ignored and the old command line stays, as a notification is under an overlay.
TEST_P(MainWindowCopyData, OpensTheLineOrPutsItAsideOrIgnoresIt)
{
    const CopyDataRow& row = GetParam();
    // Starts with a line that differs from both lines sent below, so a kept command line can be
    // told from a replaced one.
    Open(u"~~OVLINK|first");
    if (row.overlay) {
        OpenProbeOverlay();
        ASSERT_TRUE(Screens().HasOverlay());
    }
    if (row.busy) {
        CBusyIndicator::GetInstance()->Start();
    }
    const std::u16string line = row.deepLink ? u"~~OVLINK|BL|블로그|7" : u"BL|B|1;2;3;4|a;보낸이|12345678";
    SendCopyData(row.deepLink ? WideBlock(line) : AnsiBlock(u"0123456789ABCDEF" + line));
    Pump();

    // The overlay outweighs the busy count: a notification that meets both is dropped and not put
    // aside.
    const bool ignored = !row.deepLink && row.overlay;
    EXPECT_EQ(GetProgramCommandLine(), CString(ignored ? u"~~OVLINK|first" : line.c_str()));
    CFirstScreen* top = GetBaseFirstScreen();
    if (row.opensNow) {
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetCommandLine(), CString(line.c_str()));
        // The earlier first screen is now in the history beneath the new one.
        EXPECT_EQ(Screens().GetHistoryCount(), 1);
        // A notification line is asked about over the new first screen.
        EXPECT_EQ(Screens().HasOverlay(), !row.deepLink);
        // An overlay that stood when the line came is closed and deleted as the new screen opens.
        EXPECT_EQ(CProbePage::s_deleted, row.overlay ? 1 : 0);
        EXPECT_EQ(GetForegroundWindow(), GetMainWindow());
    } else {
        EXPECT_EQ(Screens().GetHistoryCount(), 0);
        EXPECT_EQ(Screens().HasOverlay(), row.overlay);
        EXPECT_EQ(CProbePage::s_deleted, 0);
    }
    // Balances the Start above, so the count is back at its earlier value before TearDown destroys
    // the window.
    if (row.busy) {
        CBusyIndicator::GetInstance()->Stop();
    }
}

// The eight rows are all the combinations of the three conditions, with the expected result last.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowCopyData,
    testing::Values(CopyDataRow{true, false, false, true}, CopyDataRow{true, true, false, true},
                    CopyDataRow{true, false, true, true}, CopyDataRow{true, true, true, true},
                    CopyDataRow{false, false, false, true}, CopyDataRow{false, true, false, false},
                    CopyDataRow{false, false, true, false}, CopyDataRow{false, true, true, false}));

// Follows a notification that is put aside: the line is stored at once, the question waits while
// the transition is pending, and it appears as soon as the transition completes.
TEST_F(MainWindow, ANotificationLineThatCameWhileBusyIsAskedAboutAfterTheTransitionUnderWay)
{
    Open();
    // A screen that is loading keeps the transition pending, and the program busy.
    auto* loading = new CProbePage(CProbePage::STAYS_PENDING);
    Screens().OpenScreen(loading, nullptr);
    Pump();
    ASSERT_TRUE(CBusyIndicator::GetInstance()->IsBusy());

    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|V|1|a;b|12345678"));
    Pump();
    EXPECT_EQ(GetProgramCommandLine(), CString(u"HY|V|1|a;b|12345678"));
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
    EXPECT_EQ(Screens().GetPendingScreen(), loading);

    // No question yet, though the line has already become the program's command line.
    EXPECT_FALSE(Screens().HasOverlay());

    // The loading probe does not complete its own opening, so the test does it in its place; this
    // also ends the busy state checked below.
    Screens().CompleteTransition();
    Pump();
    // The question stands over the screen that was loading; nothing else was opened.
    EXPECT_EQ(Screens().GetShownAt(0), loading);
    EXPECT_EQ(Screens().GetHistoryCount(), 1);
    auto* question = dynamic_cast<CMessageBox*>(Screens().GetTopScreen());
    ASSERT_NE(question, nullptr);
    // The name in the question is the part after the semicolon in the fourth field: a;b gives b.
    EXPECT_EQ(question->GetText(), CString(u"b님이 방명록을 남기셨습니다.확인하시겠습니까?\n\n"));
    EXPECT_TRUE(CNotificationLauncher::GetInstance()->IsQuestionPending());
    // The launcher no longer holds the line once it has asked, so the same notification is not
    // waiting to be asked about again.
    EXPECT_TRUE(CNotificationLauncher::GetInstance()->GetCommandLine().IsEmpty());
    EXPECT_FALSE(CBusyIndicator::GetInstance()->IsBusy());
}

// Takes the same path as the test before, but the third field holds ../admin where an id belongs.
// The line is refused, so completing the transition brings up no question.
TEST_F(MainWindow, ANotificationLineThatCameWhileBusyAndIsRefusedOpensNothing)
{
    Open();
    auto* loading = new CProbePage(CProbePage::STAYS_PENDING);
    Screens().OpenScreen(loading, nullptr);
    Pump();
    SendCopyData(AnsiBlock(u"0123456789ABCDEFHY|P;R|../admin;1;2|a;b|12345678"));
    Pump();
    Screens().CompleteTransition();
    Pump();
    EXPECT_EQ(Screens().GetTopScreen(), loading);
    EXPECT_FALSE(Screens().HasOverlay());
    EXPECT_FALSE(CNotificationLauncher::GetInstance()->IsQuestionPending());
}

TEST_F(MainWindow, AnEmptyBlockIsIgnored)
{
    Open(u"~~OVLINK|first");
    COPYDATASTRUCT empty{0, 0, nullptr};
    SendMessageW(GetMainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty));
    // The second block has a valid pointer to a tilde, the start of a deep link, but counts no
    // bytes. The count must decide, so the tilde is not read.
    std::vector<BYTE> bytes{'~', 0};
    COPYDATASTRUCT counted{0, 0, bytes.data()};
    SendMessageW(GetMainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&counted));
    Pump();
    EXPECT_EQ(GetProgramCommandLine(), CString(u"~~OVLINK|first"));
    EXPECT_EQ(Screens().GetHistoryCount(), 0);
}

// An empty subclass gives the test with threads a suite name of its own, by which it can be
// selected or left out.
class MainWindowThreads : public MainWindow
{};

TEST_F(MainWindowThreads, ShutdownWhileTheAnimationRunsEndsItBeforeTheImagesGo)
{
    Open();
    CBusyIndicator* busy = CBusyIndicator::GetInstance();
    busy->Start();
    // The first frame shows that the animation thread runs its loop.
    ASSERT_TRUE(WaitUntil([busy] { return busy->GetFrameIndex() != 0; }));
    // The test has not advanced the clock yet, so the animation stands at its first frame.
    ASSERT_EQ(busy->GetFrameIndex(), 1);
    ASSERT_TRUE(busy->IsAnimating());
    // The clock keeps moving during the shutdown, so that a thread left running would draw.
    std::atomic<bool> ended{false};
    std::thread clock([&] {
        while (!ended) {
            platform::AdvanceClock(400);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    ASSERT_TRUE(m_device.GetDriver().PressDoneButton());
    Pump();
    // The flag has to be set before the join, or the clock thread would loop forever and the join
    // would not return.
    ended = true;
    clock.join();
    EXPECT_EQ(m_device.GetDriver().GetQuitCode(), 0);
    EXPECT_EQ(CBusyIndicator::FindInstance(), nullptr);
}

} // namespace
