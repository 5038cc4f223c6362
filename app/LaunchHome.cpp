/*
 * Chooses the screen that serves as home, looking at the user value first, then the stored blog
 * setting, and at the navigation argument last.
 */
#include "app/LaunchHome.h"

#include "app/LaunchOpenings.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument)
{
    if (userValue == nullptr) {
        return NewScreen(SNotificationOpening{});
    }
    if (!ReadSettingValue(kSettingMyBlogId).IsEmpty()) {
        return NewScreen(SBlogHomeOpening{});
    }
    return NewScreen(LaunchedHomeOpening(argument != nullptr ? argument : userValue));
}
