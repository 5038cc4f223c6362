// CStartRouting: where the start screens lead once the stored key is checked, kept for the whole
// run because it outlives every start screen: the hooks and the deep-link router the program
// installs, whether the mobile-auth screen is still due in this start, the deep link the last start
// screen took apart, and whether that link's screen has yet to be seen shown. The link's home page
// is the home factory's user value, which the navigation manager keeps without owning it for the
// rest of the run. One instance (GetInstance), on the UI thread.
#pragma once

#include "shell/HmydHomeArg.h"

#include "platform/CString.h"

// What the start screen asks of the notification launcher, which the program installs at
// start-up. Without hooks a notification line does not parse.
struct SNotificationLaunchHooks
{
    bool (*isQuestionPending)() = nullptr;
    // Hands the line to the launcher and parses it; false when it does not parse.
    bool (*takeCommandLine)(const CString& line) = nullptr;
    // Asks the member about the notification taken.
    void (*showConfirmation)() = nullptr;
};

// Opens the target of a deep link (code and argument); 0 when the code is empty. Installed by
// the program; without one a deep link opens nothing.
using DeepLinkRouter = int (*)(const CString& code, const CString& argument);

class CStartRouting
{
public:
    static CStartRouting& GetInstance();

    void SetNotificationLaunchHooks(const SNotificationLaunchHooks& hooks) { m_hooks = hooks; }
    const SNotificationLaunchHooks& GetNotificationLaunchHooks() const { return m_hooks; }
    void SetDeepLinkRouter(DeepLinkRouter router) { m_router = router; }

    // A start screen begins: the mobile-auth screen is due again, no link's screen is awaited.
    void BeginStart();
    bool IsMobileAuthPending() const { return m_mobileAuthPending; }
    void SetMobileAuthPending(bool pending) { m_mobileAuthPending = pending; }

    // Keeps the deep link's code and argument (the line without its prefix).
    void TakeDeepLink(const CString& code, const CString& argument);
    const CString& GetDeepLinkCode() const { return m_deepLink.code; }
    const CString& GetDeepLinkArgument() const { return m_deepLink.argument; }

    // The program's home factory (installed with the launch screens) with no user value.
    void InstallPlainHome();
    // The member's own landing after the start: the mobile-auth screen once per start, else the
    // news; on top, or as the only screen.
    void OpenLanding(bool alone);
    // After the key's check of a deep link's start: going back past the history leads to the home
    // of the member the link named, and the link's screen is opened and awaited.
    void OpenDeepLink();
    // Hands the link to the router; 0 when there is no link.
    int RouteDeepLink();

private:
    CStartRouting() = default;

    // The screens at rest after a deep link's screen was asked for.
    static void OnScreensAtRest();
    void CheckLinkShown();

    SNotificationLaunchHooks m_hooks;
    DeepLinkRouter m_router = nullptr;
    bool m_mobileAuthPending = false;
    // A deep link's screen was asked for after the key's check and has not been seen shown yet.
    bool m_linkOpening = false;
    struct SDeepLink
    {
        CString code;
        CString argument;
        CHmydHomeArg home; // the home factory's user value while a link's start is routed
    };
    SDeepLink m_deepLink;
};
