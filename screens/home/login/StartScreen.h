// CStartScreen: the first screen of every launch and of every command line handed over by
// another program. It draws nothing; it decides where the member goes:
// - a notification command line goes to the notification launcher;
// - with a stored authentication key (and automatic login on, or a deep link while logged in)
//   the key is checked with the service (the main-id call); its answer opens the mobile-auth
//   screen (once per start), the news screen or the deep link's target;
// - otherwise the login screen (launch mode 111) opens over it. After a login the member comes
//   back here and the stored key is checked.
//
// The answer of the check arrives on a request worker and is handed to the UI thread before
// anything is read or opened (CScreenCalls): a refusal of the service or no answer at all ends in
// a notice whose OK starts over with a fresh start screen; nothing is left pending.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/login/StartRouting.h"
#include "ui/Screen.h"

#include "service/api/MainIdRequest.h"

#include "platform/CString.h"

class CStartScreen : public CTypedScreen<CScreen, SStartOpening>
{
public:
    explicit CStartScreen(SStartOpening opening);
    ~CStartScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void RequestLoginCheck();
    int RouteDeepLink();

    static void SetNotificationLaunchHooks(const SNotificationLaunchHooks& hooks);
    static void SetDeepLinkRouter(DeepLinkRouter router);
    // The routing state of the run (CStartRouting), which outlives every start screen.
    // Set by every start screen; cleared by the mobile-auth screen when its answer arrives.
    static bool IsMobileAuthPending();
    static void SetMobileAuthPending(bool pending);
    // The program-wide deep-link parts, as the last start screen took them apart.
    static const CString& GetDeepLinkCode();
    static const CString& GetDeepLinkArgument();

    int GetAutoLogin() const { return m_autoLogin; }
    const CString& GetCommandLine() const { return m_commandLine; }
    // The command line the screen was opened with (the command line itself is emptied once a
    // notification line is handed on).
    const CString& GetLaunchLine() const { return m_launchLine; }
    bool IsLoginShown() const { return m_loginShown != 0; }

protected:
    void OnOpening(const SStartOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnKeyChecked();
    void OpenLoginScreen();
    void OpenAfterCheck();

    int m_loginShown = 0;
    CMainIdRequest m_checkRequest;
    int m_autoLogin;
    CString m_commandLine;
    const CString m_launchLine;
    int m_notificationTaken = 0;
    // After the request: its destructor cancels a call still running.
    CScreenCalls<CStartScreen> m_calls{*this};
};
