#include "app/LaunchTarget.h"

#include "app/FirstScreen.h"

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
