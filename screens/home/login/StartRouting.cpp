#include "screens/home/login/StartRouting.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/StartScreen.h"
#include "shell/Application.h"
#include "shell/LaunchScreen.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"
#include "ui/Screen.h"

namespace {

CString FirstValue(const CString& text)
{
    const int separator = text.Find(u';');
    return separator < 0 ? text : text.Left(separator);
}

// The program's home factory (installed with the launch screens) with the user value given.
void InstallHomeFactory(CNavArg* userValue)
{
    GetScreenManager()->SetHomeFactory(GetLaunchScreens().homeFactory, userValue);
}

} // namespace

CStartRouting& CStartRouting::GetInstance()
{
    static CStartRouting routing;
    return routing;
}

void CStartRouting::BeginStart()
{
    m_mobileAuthPending = true;
    m_linkOpening = false;
}

void CStartRouting::TakeDeepLink(const CString& code, const CString& argument)
{
    m_deepLink.code = code;
    m_deepLink.argument = argument;
}

void CStartRouting::InstallPlainHome()
{
    InstallHomeFactory(nullptr);
}

void CStartRouting::OpenLanding(bool alone)
{
    CScreenManager* screens = GetScreenManager();
    CPage* landing = m_mobileAuthPending ? NewScreen(SMobileAuthOpening{.launchMode = LAUNCH_START_UP})
                                         : NewScreen(SNotificationOpening{ENotificationKind::Landing});
    if (alone) {
        screens->OpenScreenClearHistory(landing, nullptr);
    } else {
        screens->OpenScreen(landing, nullptr);
    }
}

void CStartRouting::OpenDeepLink()
{
    m_deepLink.home.Clear();
    m_deepLink.home.m_kind = NavKind(EHomeKind::DeepLink);
    m_deepLink.home.m_ownerId = FirstValue(m_deepLink.argument);
    InstallHomeFactory(&m_deepLink.home);
    m_linkOpening = true;
    GetScreenManager()->SetRestCallback(&CStartRouting::OnScreensAtRest);
    RouteDeepLink();
}

int CStartRouting::RouteDeepLink()
{
    if (m_deepLink.code.IsEmpty()) {
        return 0;
    }
    if (m_router != nullptr) {
        m_router(m_deepLink.code, m_deepLink.argument);
    }
    return 1;
}

void CStartRouting::OnScreensAtRest()
{
    GetInstance().CheckLinkShown();
}

// A link's screen whose opening failed (refused, nothing to show, no answer) leaves nothing behind
// it but an empty window, or the start screen, which draws nothing: the member then goes on from
// the screen shown before the link came, or else lands where a start without the link leads.
void CStartRouting::CheckLinkShown()
{
    if (!m_linkOpening) {
        return;
    }
    CScreenManager* screens = GetScreenManager();
    CPage* bottom = screens->GetShownAt(0);
    if (bottom != nullptr && dynamic_cast<CStartScreen*>(bottom) == nullptr) {
        // The link's screen is shown (or a box over nothing, which leads on when it closes).
        m_linkOpening = dynamic_cast<CScreen*>(bottom) == nullptr;
        return;
    }
    if (screens->GetShownCount() > 1) {
        return; // a box over the start screen
    }
    m_linkOpening = false;
    if (bottom != nullptr && screens->GetHistoryCount() > 0) {
        screens->GoBack(0, nullptr);
        return;
    }
    InstallHomeFactory(nullptr);
    OpenLanding(true);
}
