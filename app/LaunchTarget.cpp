#include "app/LaunchTarget.h"

#include "app/FirstScreen.h"

#include "shell/Application.h"
#include "shell/SettingsStore.h"

#include <new>

namespace {

constexpr int kNotificationFields = 5;
constexpr WCHAR kFieldSeparator = u'|';

// The line put aside while busy; UI thread only.
CString& GetDeferredLine()
{
    static CString line;
    return line;
}

void OpenDeferredLine(void* /*userValue*/)
{
    const CString line = GetDeferredLine();
    GetDeferredLine().Empty();
    if (line.IsEmpty()) {
        return;
    }
    CApplication::GetInstance()->GetScreenManager().OpenScreen(CreateLaunchScreen(GetAutoLoginFlag(), line),
                                                               nullptr);
}

} // namespace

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
    int fields = 1;
    for (int i = 0; i + 1 < line.GetLength(); ++i) {
        if (line[i] == kFieldSeparator) {
            ++fields;
        }
    }
    return fields >= kNotificationFields;
}

void DeferLaunch(const CString& commandLine)
{
    GetDeferredLine() = commandLine;
    CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(&OpenDeferredLine, nullptr);
}
