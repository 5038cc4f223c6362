#include "screens/home/login/HomeFactory.h"

#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* /*argument*/)
{
    if (userValue == nullptr) {
        return NewNotificationScreen();
    }
    return ReadSettingValue(u"TidBlogMe").IsEmpty() ? NewHomeScreen() : NewBlogHomeScreen();
}
