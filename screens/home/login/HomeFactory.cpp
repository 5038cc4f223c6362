#include "screens/home/login/HomeFactory.h"

#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/HmydHomeArg.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"

namespace {

// The navigation manager holds the user value without owning it, for as long as the program runs.
CHmydHomeArg g_deepLinkHome;

} // namespace

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument)
{
    if (userValue == nullptr) {
        return NewNotificationScreen();
    }
    if (!ReadSettingValue(u"TidBlogMe").IsEmpty()) {
        return NewBlogHomeScreen({});
    }
    // Going back past the history hands the user value itself.
    return NewHomeScreenFor(argument != nullptr ? argument : userValue);
}

CPage* NewHomeScreenFor(const CNavArg* argument)
{
    const auto* home = dynamic_cast<const CHmydHomeArg*>(argument);
    return NewHomeScreen(home != nullptr ? ReadHomeOpening(*home) : SHomeOpening{});
}

SHomeOpening ReadHomeOpening(const CHmydHomeArg& home)
{
    return {
        .kind = static_cast<EHomeKind>(home.m_kind), .ownerId = home.m_ownerId, .handBack = home.m_backArg};
}

void InstallDeepLinkHomeFactory(const CString& ownerId)
{
    g_deepLinkHome.Clear();
    g_deepLinkHome.m_kind = NavKind(EHomeKind::DeepLink);
    g_deepLinkHome.m_ownerId = ownerId;
    GetScreenManager()->SetHomeFactory(&CreateHomeScreen, &g_deepLinkHome);
}
