// CLoginProgressScreen: logs the member in. It shows its animation with "오리보에 접속중
// 입니다.", sends the login call with the typed id and password, and on success stores the
// authentication key, the member id, the name and the login options, then goes on by launch
// mode. A refusal is shown in a box whose closing takes the member back to the form.
//
// Threads: the login answer arrives on a request worker and is handed to the UI thread
// (CRequestHandover) before anything is read or shown.
#pragma once

#include "screens/home/login/ImportTabBar.h"
#include "screens/home/login/LoginData.h"
#include "screens/home/login/LoginReturnArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/LoginRequest.h"

#include "platform/CString.h"

class CImage;
class CTitleBar;

// The texts of a refused login, by HTTP status, refusal reason and the service's description.
struct SLoginRefusal
{
    CString text;
    CString title;
    bool timed; // the box closes itself after 3 seconds
};
SLoginRefusal ClassifyLoginRefusal(int status, const CString& reason, const CString& description);

class CLoginProgressScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr UINT kAnimationTimerBase = 2000;
    static constexpr UINT kAnimationInterval = 400;
    static constexpr int kFrameCount = 9;

    explicit CLoginProgressScreen(int launchMode);
    ~CLoginProgressScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void OnArgs(CNavArg* argument) override;
    void OnActivate(bool active) override;

    void SetLoginData(const CLoginData& data) { m_loginData.Assign(data); }

    int GetFrameIndex() const { return m_frameIndex; }
    UINT GetAnimationTimer() const { return m_animationTimer; }
    const CString& GetRefusalText() const { return m_refusalText; }

private:
    enum class ELoginState
    {
        NotSent,
        Sent,
        Ended, // answered: logged in, or refused and on the way back
    };

    void SendLogin();
    static void OnLoginReply(void* screen, CApiRequest* request);
    void HandleLoginReply();
    void ShowRefusal(const SLoginRefusal& refusal);
    static void OnRefusalClosed(int result, void* screen);
    void StoreLogin();
    void ContinueAfterLogin(const CString& previousMemberId);
    void StopAnimation();

    int m_backButtonShown = 1;
    CImportTabBar m_importTabBar;
    CTitleBar* m_titleBar = nullptr; // not owned: in m_controls
    CLoginReturnArg m_returnArg;     // handed back in mode 106
    CLoginData m_loginData;
    CControlList m_controls; // owned: every control the screen made
    int m_frameIndex = 0;
    UINT m_animationTimer = 0;
    int m_launchMode;
    CString m_refusalText;
    CLoginRequest m_request;
    CImage* m_background = nullptr;     // not owned: the image store's
    CImage* m_frames[kFrameCount] = {}; // not owned: the image store's
    ELoginState m_state = ELoginState::NotSent;
    // After the request: its destructor cancels a call still running.
    CRequestHandover m_handover{this, &CLoginProgressScreen::OnLoginReply};
};
