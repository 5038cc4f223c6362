#include "screens/common/Logout.h"

#include "screens/home/login/StartScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"

void LogOutAndStartOver()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    settings->SetValue(u"AutoLoginOrivo", u"False", 1);
    settings->SetLoggedIn(0);
    GetScreenManager()->OpenScreenClearHistory(new CStartScreen(0, CString()), nullptr);
}
