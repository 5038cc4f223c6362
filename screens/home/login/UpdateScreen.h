// CUpdateScreen: the version check of a login. It asks the service for the latest version of the
// program of the launch mode; when none is needed it hands the login data on to the login
// progress screen without ever being shown, else it shows the upgrade prompt ("업그레이드
// 알림"). Without login data (after a stored-key login) it ends with WM_LAUNCH_CONTINUE.
//
// The download of the package and its install are not part of the program yet: OK on the
// prompt leads to a placeholder page (LaterScreens.h).
#pragma once

#include "screens/home/login/LoginData.h"
#include "screens/home/login/UpdateResultArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/LastVersionRequest.h"

#include "platform/CString.h"

class CContainer;

class CUpdateScreen : public CScreen
{
public:
    static constexpr int kOkId = 2;
    static constexpr int kCancelId = 3;

    // The text is the member id (mode 0) or the download address (modes 2 to 4); the object is
    // not read.
    CUpdateScreen(int launchMode, LPCWSTR text, void* object);
    ~CUpdateScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // The login data of a login (CLoginData), or null.
    void OnArgs(CNavArg* argument) override;

    bool IsPromptShown() const { return m_panelShown != 0; }

private:
    void RequestLastVersion();
    static void OnRequestDone(void* screen, CApiRequest* request);
    void OnVersionReply();
    void GoOnWithoutUpdate();
    void ShowUpgradePrompt();
    void DeclineUpgrade();
    void OpenProgressScreen(bool inPlaceOfThis);
    void PostLaunchContinue(WPARAM mode, LPARAM declined);

    int m_launchMode;
    CString m_text;
    CLoginData m_loginData;
    int m_hasLoginData = 0;
    CUpdateResultArg m_resultArg; // handed back to the login screen in mode 106
    CLastVersionRequest m_versionRequest;
    CControlList m_controls; // owned: every control of the prompt
    int m_panelShown = 0;
    CTextStyle m_headingStyle;
    CTextStyle m_noteStyle;
    CTextStyle m_buttonStyle;
    CTextStyle m_pressedButtonStyle;
    // After the request: its destructor cancels a call still running.
    CRequestHandover m_handover{this, &CUpdateScreen::OnRequestDone};
};
