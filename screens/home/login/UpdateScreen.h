// CUpdateScreen: the version check, the package download and its install. It asks the service
// for the latest version of the program of the launch mode; when none is needed it hands the
// login data on to the login progress screen without ever being shown, else it shows the upgrade
// prompt ("업그레이드 알림"). Without login data (after a stored-key login) it ends with
// WM_LAUNCH_CONTINUE; before the upload tool (mode 0) it starts the tool. OK on the prompt (or,
// from the about box, the opening itself) downloads the package into the upgrade folder under an
// animation; once it is saved whole, "확인" hands it to the device's installer.
//
// A download that fails, is cut short or cannot be saved is told in a notice, and the member goes
// on as after declining the upgrade; the package left from an earlier download is never opened.
// A download answered with nothing (204) leaves the panel with its animation stopped.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/LoginData.h"
#include "screens/home/login/LoginResult.h"
#include "screens/home/login/UpdateResult.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/DownloadRequest.h"
#include "service/api/LastVersionRequest.h"

#include "platform/CString.h"

#include <variant>

class CContainer;
class CLabel;

// The check after a stored-key login (or before the upload tool, or from the about box), and the
// one before the login with what the member typed, which hands the login screen its results.
using TUpdateOpening = std::variant<SUpdateOpening, SUpdateBeforeLoginOpening>;

class CUpdateScreen : public CTypedScreen<CScreen, TUpdateOpening>, private IAnswerReceiver
{
public:
    static constexpr int kOkId = 2;
    static constexpr int kCancelId = 3;
    static constexpr int kInstallId = 5;
    static constexpr int kAnimationId = 7;
    static constexpr UINT kAnimationTimerBase = 771112;
    static constexpr UINT kAnimationInterval = 1000;
    static constexpr int kFrameCount = 7;
    // The prompt's OK hands the download over to the loop: the panel is replaced from there, not
    // under the button that asked for it.
    static constexpr UINT kDownloadStartTimerBase = 771200;
    static constexpr UINT kDownloadStartDelay = 1;

    // The text is the member id (mode 0) or the download address (modes 2 to 4).
    explicit CUpdateScreen(SUpdateOpening opening);
    // The login is what the member typed in the form, the check running before it.
    explicit CUpdateScreen(SUpdateBeforeLoginOpening opening);
    ~CUpdateScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    bool IsPromptShown() const { return m_panelShown != 0; }
    bool IsDownloading() const { return m_animationTimer != 0; }
    int GetFrameIndex() const { return m_frameIndex; }
    // The package as the device's installer is handed it.
    CString GetPackagePath() const;

protected:
    // Runs the check, opened or shown again.
    void OnOpening(const TUpdateOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnVersion(EAnswerStep step);
    void OnDownloaded(EAnswerStep step);
    // The notice of a failed download was closed.
    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;

    void RequestLastVersion();
    // A start that goes on by WM_LAUNCH_CONTINUE (0, 0) when no update is needed, without login
    // data: the stored-key start and the like.
    bool IsStartWithoutLoginData() const;
    void GoOnWithoutUpdate();
    void StartUploadTool();
    // The panel of a question (the upgrade prompt, the download done): title, body, heading,
    // separator and note; the caller adds the buttons to the panel returned.
    CContainer* AddQuestionPanel(LPCWSTR title, LPCWSTR heading, LPCWSTR note);
    void ShowUpgradePrompt();
    // A button of the panel runs its action while the panel is shown and no download is about to
    // start.
    void RunPanelButton(void (CUpdateScreen::*action)());
    void StartDownloadSoon();
    void DeclineUpgrade();
    void OpenProgressScreen(bool inPlaceOfThis);
    void PostLaunchContinue(WPARAM mode, LPARAM declined);
    void ShowDownloadPanel();
    void StartDownload();
    void LeaveFailedDownload();
    void ShowDownloadDone();
    void OpenPackage();
    void StopAnimation();
    void StopDownloadStart();
    // Removes what the screen shows; the controls stay in the list until the screen is released.
    void ClearPanel();

    int m_launchMode;
    CString m_text;
    CLoginData m_loginData;
    int m_hasLoginData = 0;
    CLastVersionRequest m_versionRequest;
    CDownloadRequest m_downloadRequest;
    CControlList m_controls; // owned: every control of the prompt
    int m_panelShown = 0;
    CTextStyle m_headingStyle;
    CTextStyle m_noteStyle;
    CTextStyle m_buttonStyle;
    CTextStyle m_pressedButtonStyle;
    CLabel* m_animationLabel = nullptr; // not owned: in m_controls
    int m_frameIndex = 0;
    UINT m_animationTimer = 0;
    UINT m_downloadStartTimer = 0;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CUpdateScreen> m_calls{*this, *this};
};
