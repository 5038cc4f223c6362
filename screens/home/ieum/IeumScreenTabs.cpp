/*
 * Turns a tab number into a newly made screen and opens it with the history cleared, so there is
 * no earlier screen to go back to; a number without a case does nothing.
 */
#include "screens/home/ieum/IeumScreenTabs.h"

#include "screens/common/SettingValue.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/Application.h"
#include "shell/HmydHomeArg.h"
#include "shell/ScreenManager.h"

void OpenIeumScreenTab(int tab, CHmydHomeArg& home, int homeKind)
{
    CScreenManager* screens = GetScreenManager();
    switch (tab) {
    case 0:
        screens->OpenScreenClearHistory(new CNotificationScreen, nullptr);
        break;
    case 1:
        // Cleared first, so that values from an earlier use of the caller's argument are not
        // carried over.
        home.Clear();
        home.m_kind = homeKind;
        home.m_ownerId = ReadSettingValue(u"TidOrivoMe");
        screens->OpenScreenClearHistory(new CHomeScreen, &home);
        break;
    case 2:
        screens->OpenScreenClearHistory(new CIeumListScreen, nullptr);
        break;
    default:
        break;
    }
}
