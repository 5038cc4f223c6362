#include "app/MainWindowHandler.h"

#include "app/HandedCommandLine.h"
#include "app/LaunchTarget.h"
#include "app/ProgramCommandLine.h"
#include "app/ShellSingletons.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/NotificationLauncher.h"
#include "shell/PortraitWindow.h"
#include "shell/SettingsStore.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/Window.h"

namespace {

constexpr const WCHAR* kRunKey = kSettingRunMobileOrivo;
constexpr const WCHAR* kBillingPopupKey = kSettingBillingPopupClosed;
constexpr const WCHAR* kFalse = u"False";

void OnCreate(HWND window)
{
    CApplication* application = CApplication::GetInstance();
    RestorePortraitWindow(window);
    SHDoneButton(window, SHDB_SHOWCANCEL);
    if (CSettingsStore* settings = CSettingsStore::GetInstance()) {
        settings->SetValue(kBillingPopupKey, kFalse);
    }
    CString& commandLine = GetProgramCommandLine();
    if (!commandLine.IsEmpty() && commandLine[0] != u'~') {
        commandLine = commandLine.GetLength() > kNotificationPrefixLength
                          ? commandLine.Mid(kNotificationPrefixLength)
                          : CString();
    }
    application->GetScreenManager().OpenScreenClearHistory(
        CreateLaunchScreen(GetAutoLoginFlag(), commandLine), nullptr);
    CBusyIndicator::GetInstance()->SetEnabled(1);
}

void OnDestroy(HWND window)
{
    ForgetDeferredLaunch();
    // Clearing the run flag saves the settings.
    if (CSettingsStore* settings = CSettingsStore::GetInstance()) {
        settings->SetAppRunning(kRunKey, 0);
    }
    DeleteShellSingletons();
    PostMessageW(window, WM_CLOSE, 0, 0);
}

void OpenHandedLine(const CString& line)
{
    CApplication* application = CApplication::GetInstance();
    CScreenManager& screens = application->GetScreenManager();
    if (screens.HasOverlay()) {
        screens.CloseOverlay();
    }
    screens.OpenScreen(CreateLaunchScreen(GetAutoLoginFlag(), line), nullptr);
    HWND mainWindow = application->GetMainWindow();
    ShowWindow(mainWindow, SW_SHOWNORMAL);
    SetForegroundWindow(mainWindow);
}

void OnCopyData(const COPYDATASTRUCT* copy)
{
    const CHandedCommandLine handed = ReadHandedCommandLine(copy);
    if (handed.kind == EHandedLineKind::None) {
        return;
    }
    const bool notification = handed.kind == EHandedLineKind::Notification;
    if (notification && CApplication::GetInstance()->GetScreenManager().HasOverlay()) {
        return;
    }
    GetProgramCommandLine() = handed.line;
    if (notification && CBusyIndicator::GetInstance()->IsBusy()) {
        // A transition or a request is under way: the line waits for the next transition.
        DeferLaunch(handed.line);
        return;
    }
    OpenHandedLine(handed.line);
}

// A login asked for by a launch is done: a notification's launch goes on with the member's main
// id; any other opens the news of what is new.
void OnLaunchContinue(WPARAM launchMode)
{
    if (launchMode == CNotificationLauncher::kLaunchMode) {
        if (CNotificationLauncher* launcher = CNotificationLauncher::GetInstance()) {
            launcher->RequestMainId();
        }
        return;
    }
    // The landing after the login: the login's screens below it show nothing to go on from.
    if (CPage* news = NewScreen(SNotificationOpening{ENotificationKind::Landing})) {
        CApplication::GetInstance()->GetScreenManager().OpenScreen(news, nullptr);
    }
}

} // namespace

LRESULT HandleMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        break;
    case WM_DESTROY:
        OnDestroy(window);
        break;
    case WM_CLOSE:
        // Whoever closes the window (another program, the desktop) gets the same shutdown as
        // the done button, so the run flag and the settings are never left behind.
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
        break;
    case WM_COMMAND:
        if ((wParam & 0xFFFF) == IDCANCEL) {
            DestroyWindow(CApplication::GetInstance()->GetMainWindow());
        }
        break;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        break;
    case WM_LAUNCH_CONTINUE:
        OnLaunchContinue(wParam);
        break;
    default:
        break;
    }
    return 0;
}
