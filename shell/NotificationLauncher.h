// CNotificationLauncher: what the program does with a command line of the service's notification
// application (shell/NotificationLine.h). One launch, all on the UI thread:
// 1. The start screen (or OnTransitionDone, for a line that came while the program was busy)
//    parses the line and calls ShowConfirmation: the member is asked whether to open the item.
// 2. No: back one screen when logged in, else the program ends.
//    Yes, not logged in and no automatic login: the login screen (launch mode 112) replaces the
//    top screen; after the login it posts WM_LAUNCH_CONTINUE with 112, which calls RequestMainId.
//    Yes, and the notification is for the member logged in ("TidOrivoMe"): RequestMainId.
//    Yes, for another member: a second question, whether to log in with the notified id.
// 3. RequestMainId asks the service for the member's main id (worker thread); the answer is
//    brought to the UI thread, stored as "TidBlogMe", and OpenTarget opens the notification's
//    screen as the only screen.
//
// The launcher is a singleton of the shell, made on first use and deleted at shutdown (6th).
#pragma once

#include "shell/LaunchArgs.h"
#include "shell/NotificationLine.h"
#include "shell/TimerRelay.h"
#include "shell/VirtualBase.h"
#include "ui/NoticeHelper.h"
#include "ui/UiObject.h"

#include "service/api/MainIdRequest.h"

#include "platform/CString.h"

#include <atomic>

class CApiRequest;

class CNotificationLauncher : public CUiObject, public CVirtualBase
{
public:
    // The launch mode of a login a notification asked for (WM_LAUNCH_CONTINUE's wParam).
    static constexpr WPARAM kLaunchMode = 112;
    static constexpr UINT kReplyTimerBase = 16;
    static constexpr UINT kReplyDelay = 50;

    static CNotificationLauncher* GetInstance();
    static CNotificationLauncher* FindInstance();
    static void DeleteInstance();

    CNotificationLauncher();
    // A main-id call still running is cancelled first.
    ~CNotificationLauncher() override;
    CNotificationLauncher(const CNotificationLauncher&) = delete;
    CNotificationLauncher& operator=(const CNotificationLauncher&) = delete;

    // Keeps a line for OnTransitionDone.
    void SetCommandLine(const CString& line) { m_commandLine = line; }
    // 1 when the line holds a notification that passes the checks (CNotificationLine::Parse).
    int ParseCommandLine(const CString& line);
    // Asks the member about the parsed line; 0, and nothing asked, when it does not qualify.
    int ShowConfirmation();
    // Fetches the member's main id and then opens the target.
    void RequestMainId();
    // Opens the screen of the parsed line as the only screen.
    void OpenTarget();
    // The navigation manager's one-shot callback for a line kept while busy: parses it and asks,
    // unless a question about an earlier line is still open.
    static void OnTransitionDone(void* launcher);
    // A notice titled "알림" with an OK button.
    void ShowServiceText(const CString& text);

    bool IsQuestionPending() const { return m_questionPending != 0; }
    const CNotificationLine& GetLine() const { return m_line; }
    const CString& GetCommandLine() const { return m_commandLine; }
    CNoticeHelper& GetNotice() { return m_notice; }

private:
    // Which re-login question was asked: the answers mean different things. Remembered per
    // question, so that an earlier launch never changes what a later answer means.
    enum class ESwitchQuestion
    {
        OtherMemberLoggedIn,
        AutoLoginDiffers,
    };

    static void OnConfirmClosed(int answer, void* launcher);
    static void OnSwitchLoginClosed(int answer, void* launcher);
    static int OnMainIdReply(void* launcher, CApiRequest* request);
    static void HandleMainIdReply(void* launcher);

    void ConfirmYes();
    void OpenLogin();
    void GoBackOrEnd();
    int GetCurrentYear() const;

    CMainIdRequest m_mainIdRequest;
    CString m_commandLine;
    CNotificationLine m_line;
    CNoticeHelper m_notice;
    CLaunchArgs m_args;
    CTimerRelay m_replyRelay;
    int m_questionPending = 0;
    int m_openHomeInstead = 0; // the member kept the automatic login once; never cleared
    ESwitchQuestion m_switchQuestion = ESwitchQuestion::OtherMemberLoggedIn;
    std::atomic<bool> m_requestRunning{false};

    static CNotificationLauncher* s_instance; // owned: made by GetInstance, deleted by DeleteInstance
};
