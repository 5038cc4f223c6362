#include "screens/home/login/HomeFactory.h"

#include "screens/common/ScreenFactory.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/SettingsStore.h"

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* /*argument*/)
{
    if (userValue == nullptr) {
        return new CNotificationScreen;
    }
    CSettingsStore* settings = CSettingsStore::GetInstance();
    const bool blogHome = settings != nullptr && !settings->GetValue(u"TidBlogMe").IsEmpty();
    if (blogHome) {
        return NewBlogHomeScreen();
    }
    return new CHomeScreen;
}
