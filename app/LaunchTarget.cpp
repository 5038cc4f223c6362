#include "app/LaunchTarget.h"

#include "screens/common/LaterScreens.h"
#include "screens/home/login/StartScreen.h"

#include "shell/Application.h"
#include "shell/SettingsStore.h"

#include <new>

namespace {

constexpr int kNotificationFields = 5;
constexpr WCHAR kFieldSeparator = u'|';

// The line put aside while busy; UI thread only.
struct CDeferredLaunch
{
    bool armed = false; // the navigation manager will call OpenDeferredLine
    CString line;
};

CDeferredLaunch& GetDeferredLaunch()
{
    static CDeferredLaunch deferred;
    return deferred;
}

void OpenDeferredLine(void* /*userValue*/)
{
    CDeferredLaunch& deferred = GetDeferredLaunch();
    const CString line = deferred.line;
    deferred = CDeferredLaunch{};
    if (line.IsEmpty()) {
        return;
    }
    CApplication::GetInstance()->GetScreenManager().OpenScreen(CreateLaunchScreen(GetAutoLoginFlag(), line),
                                                               nullptr);
}

// Until the notification launcher is part of the program, a notification line (checked whole
// before it reaches the start screen) leads to the news screen.
bool IsNoQuestionPending()
{
    return false;
}

bool TakeCheckedLine(const CString& line)
{
    return !line.IsEmpty();
}

void OpenNotificationNews()
{
    CApplication::GetInstance()->GetScreenManager().OpenScreen(NewLaterScreen(ELaterScreen::Notification),
                                                               nullptr);
}

void InstallNotificationHooks()
{
    SNotificationLaunchHooks hooks;
    hooks.isQuestionPending = &IsNoQuestionPending;
    hooks.takeCommandLine = &TakeCheckedLine;
    hooks.showConfirmation = &OpenNotificationNews;
    CStartScreen::SetNotificationLaunchHooks(hooks);
}

} // namespace

int GetAutoLoginFlag()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings && settings->GetValue(u"AutoLoginOrivo") == u"False" ? 0 : 1;
}

LaunchScreenFactory g_launchScreenFactory = nullptr;

void SetLaunchScreenFactory(LaunchScreenFactory factory)
{
    g_launchScreenFactory = factory;
}

CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine)
{
    if (g_launchScreenFactory != nullptr) {
        return g_launchScreenFactory(autoLogin, commandLine);
    }
    InstallNotificationHooks();
    return new (std::nothrow) CStartScreen(autoLogin, commandLine);
}

bool CheckNotificationLine(const CString& line)
{
    int fields = 1;
    for (int i = 0; i + 1 < line.GetLength(); ++i) {
        if (line[i] == kFieldSeparator) {
            ++fields;
        }
    }
    return fields >= kNotificationFields;
}

void ForgetDeferredLaunch()
{
    CDeferredLaunch& deferred = GetDeferredLaunch();
    if (deferred.armed) {
        CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(nullptr, nullptr);
    }
    deferred = CDeferredLaunch{};
}

void DeferLaunch(const CString& commandLine)
{
    GetDeferredLaunch() = CDeferredLaunch{true, commandLine};
    CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(&OpenDeferredLine, nullptr);
}
