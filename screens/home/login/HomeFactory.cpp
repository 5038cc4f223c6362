#include "screens/home/login/HomeFactory.h"

#include "screens/common/LaterScreens.h"
#include "shell/SettingsStore.h"

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* /*argument*/)
{
    if (userValue == nullptr) {
        return NewLaterScreen(ELaterScreen::Notification);
    }
    CSettingsStore* settings = CSettingsStore::GetInstance();
    const bool blogHome = settings != nullptr && !settings->GetValue(u"TidBlogMe").IsEmpty();
    return NewLaterScreen(blogHome ? ELaterScreen::BlogHome : ELaterScreen::Home);
}
