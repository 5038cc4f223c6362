#include "app/LaunchHome.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/HmydHomeArg.h"

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument)
{
    if (userValue == nullptr) {
        return NewScreen(SNotificationOpening{});
    }
    if (!ReadSettingValue(u"TidBlogMe").IsEmpty()) {
        return NewScreen(SBlogHomeOpening{});
    }
    return NewLaunchedHomeScreen(argument != nullptr ? argument : userValue);
}

CPage* NewLaunchedHomeScreen(const CNavArg* argument)
{
    const auto* home = dynamic_cast<const CHmydHomeArg*>(argument);
    return NewScreen(home != nullptr ? ReadHomeOpening(*home) : SHomeOpening{});
}
