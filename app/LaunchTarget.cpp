#include "app/LaunchTarget.h"

#include "app/FirstScreen.h"

#include "shell/Application.h"
#include "shell/NotificationLauncher.h"
#include "shell/SettingsStore.h"

#include <new>

int GetAutoLoginFlag()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings && settings->GetValue(u"AutoLoginOrivo") == u"False" ? 0 : 1;
}

CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine)
{
    return new (std::nothrow) CFirstScreen(autoLogin, commandLine);
}

bool CheckNotificationLine(const CString& line)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    return launcher != nullptr && launcher->ParseCommandLine(line) != 0;
}

void ForgetDeferredLaunch()
{
    if (CNotificationLauncher* launcher = CNotificationLauncher::FindInstance()) {
        if (!launcher->GetCommandLine().IsEmpty()) {
            CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(nullptr, nullptr);
            launcher->SetCommandLine(CString());
        }
    }
}

void DeferLaunch(const CString& commandLine)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    if (launcher == nullptr) {
        return;
    }
    launcher->SetCommandLine(commandLine);
    CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(
        &CNotificationLauncher::OnTransitionDone, launcher);
}
