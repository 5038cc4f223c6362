// CLoginProgressScreen: logs the member in. It shows its animation with "오리보에 접속중
// 입니다.", sends the login call with the typed id and password, and on success stores the
// authentication key, the member id, the name and the login options, then goes on by launch
// mode. A refusal is shown in a box whose closing takes the member back to the form.
//
// Threads: the login answer arrives on a request worker and is handed to the UI thread
// (CScreenCalls) before anything is read or shown. A member the service blocks meets the
// service-blocked screen in this screen's place, so that leaving it leads back to the form.
#pragma once

#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/ImportTabBar.h"
#include "screens/home/login/LoginData.h"
#include "screens/home/login/LoginResult.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/LoginRequest.h"

#include "platform/CString.h"

class CImage;
class CTitleBar;

class CLoginProgressScreen : public CTypedScreen<CScreen, SLoginProgressOpening>, private IAnswerReceiver
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr UINT kAnimationTimerBase = 2000;
    static constexpr UINT kAnimationInterval = 400;
    static constexpr int kFrameCount = 9;

    explicit CLoginProgressScreen(const SLoginProgressOpening& opening);
    ~CLoginProgressScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    int GetFrameIndex() const { return m_frameIndex; }
    UINT GetAnimationTimer() const { return m_animationTimer; }
    // What the login's answers lead to: the refusals' boxes, texts and titles.
    static AnswerTable GetLoginAnswers();

protected:
    void OnOpening(const SLoginProgressOpening& opening) override;
    void OnShownAgain() override;
    void OnActivated(bool active) override;

private:
    enum class ELoginState
    {
        NotSent,
        Sent,
        Ended, // answered: logged in, or refused and on the way back
    };

    void SendLogin();
    void OnAnswerArrived(CApiRequest& request) override;
    void OnLoggedIn();
    // The refusal's box was closed (or closed itself): back to the screen below.
    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;
    void StoreLogin();
    void ContinueAfterLogin(const CString& previousMemberId);
    void StopAnimation();
    // The import bar's first tab goes back past the login form, its second hands the second tab
    // back there.
    void OnImportTab(int tab);

    int m_backButtonShown = 1;
    CImportTabBar m_importTabBar;
    CTitleBar* m_titleBar = nullptr; // not owned: in m_controls
    CLoginData m_loginData;
    CControlList m_controls; // owned: every control the screen made
    int m_frameIndex = 0;
    UINT m_animationTimer = 0;
    int m_launchMode;
    CLoginRequest m_request;
    CImage* m_background = nullptr;     // not owned: the image store's
    CImage* m_frames[kFrameCount] = {}; // not owned: the image store's
    ELoginState m_state = ELoginState::NotSent;
    // After the request: its destructor cancels a call still running.
    CScreenCalls<CLoginProgressScreen> m_calls{*this, *this};
};
