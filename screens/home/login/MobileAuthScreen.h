// CMobileAuthScreen: runs once the stored login has been confirmed at start-up. An empty grey
// screen that decides, once, whether the member must first be told that the program connects
// over the phone's data network ("무선네트워크접속", with a box that stops the notice), whether the
// update check runs, and then lets the main window go on (WM_LAUNCH_CONTINUE).
//
// "아니오" on the notice ends the program through the full shutdown (EndProgram).
#pragma once

#include "screens/common/ScreenBox.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/LoginData.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <optional>

class CMessageBox;

class CMobileAuthScreen : public CTypedScreen<CScreen, SMobileAuthOpening>
{
public:
    static constexpr int kHeadingContainerId = 1559016;
    static constexpr int kHeadingId = 120;
    static constexpr int kChargeContainerId = 771112;
    static constexpr int kCheckTextId = 100;
    static constexpr int kCheckBoxId = 200;

    // Opened without login data, the member is logged in by the stored key and the screen ends
    // with WM_LAUNCH_CONTINUE or an update check without login data; with the login data the form
    // gave, it goes on to the update check before the login or the login progress screen.
    explicit CMobileAuthScreen(const SMobileAuthOpening& opening);
    ~CMobileAuthScreen() override;

    void Release() override;

    bool IsNoticeOpen() const { return m_noticeOpen != 0; }
    bool IsDecided() const { return m_decided != 0; }
    int GetLaunchMode() const { return m_launchMode; }
    // The settings key that stops the network notice in the launch mode; null for none.
    static LPCWSTR GetPassKey(int launchMode);

protected:
    void OnOpening(const SMobileAuthOpening& opening) override;
    void OnShownAgain() override;

private:
    void Continue();
    bool IsNoticePassed() const;
    void FinishWithoutNotice();
    void ShowNetworkNotice();
    // The notice's "예" goes on, "아니오" leaves the flow.
    void OnNoticeAnswer(EBoxAnswer answer);
    void GoOnAfterNotice();
    void OpenUpdateScreen();
    void OpenProgressScreen();
    static void PostLaunchContinue(WPARAM wParam);

    int m_decided = 0;
    CControlList m_controls; // owned: the controls of the notice
    int m_noticeOpen = 0;
    CTextStyle m_checkStyle;
    CTextStyle m_chargeStyle;
    std::optional<CLoginData> m_login; // none: logged in by the stored key
    int m_dontShowAgain = 0;
    int m_launchMode;
    CScreenBox m_box;
};
