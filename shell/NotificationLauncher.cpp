#include "shell/NotificationLauncher.h"
#include "shell/BlogId.h"

#include "shell/Application.h"
#include "shell/LaunchScreen.h"
#include "shell/SettingsStore.h"

#include "service/api/RequestManager.h"

#include "platform/Messages.h"
#include "platform/Time.h"
#include "platform/Window.h"

#include <new>

namespace {

constexpr int kAnswerYes = 1;

constexpr const WCHAR* kChargeNote = u"(가입하신 요금제에 따라 3G 접속 시 별도 과금 될 수 있습니다.)";
constexpr const WCHAR* kOtherMemberQuestion =
    u"현재 다른 아이디로 홈뜰를 실행 중입니다.\n알리미를 받으신 아이디로 로그인을 변경하시겠습니까?";
constexpr const WCHAR* kAutoLoginQuestion = u"현재 유무선인증 아이디와 자동로그인 아이디가 "
                                            u"다릅니다.\n자동로그인 된 [%s]님의 아이디로 로그인하시겠습니까?";
constexpr const WCHAR* kServiceUnavailable =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";

CSettingsStore& Settings()
{
    return *CSettingsStore::GetInstance();
}

CScreenManager& Screens()
{
    return CApplication::GetInstance()->GetScreenManager();
}

bool IsServiceFailure(int status)
{
    for (int failure : {204, 306, 400, 403, 409, 500, 503}) {
        if (status == failure) {
            return true;
        }
    }
    return false;
}

} // namespace

CNotificationLauncher* CNotificationLauncher::s_instance = nullptr;

CNotificationLauncher* CNotificationLauncher::GetInstance()
{
    if (s_instance == nullptr) {
        s_instance = new (std::nothrow) CNotificationLauncher();
    }
    return s_instance;
}

CNotificationLauncher* CNotificationLauncher::FindInstance()
{
    return s_instance;
}

void CNotificationLauncher::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CNotificationLauncher::CNotificationLauncher() : m_replyRelay(&CNotificationLauncher::HandleMainIdReply, this)
{}

CNotificationLauncher::~CNotificationLauncher()
{
    if (m_requestRunning.load()) {
        CRequestManager::GetInstance()->Cancel();
    }
}

int CNotificationLauncher::ParseCommandLine(const CString& line)
{
    return m_line.Parse(line);
}

int CNotificationLauncher::ShowConfirmation()
{
    m_questionPending = 1;
    CString question;
    // A line whose kind asks nothing does not qualify either: nothing would ever clear the
    // question, and every later notification would be put aside for good.
    if (!m_line.GetQuestion(&question)) {
        m_questionPending = 0;
        return 0;
    }
    m_notice.AskWithDetail(&CNotificationLauncher::OnConfirmClosed, this, question, kChargeNote);
    return 1;
}

void CNotificationLauncher::OnConfirmClosed(int answer, void* launcher)
{
    auto* self = static_cast<CNotificationLauncher*>(launcher);
    if (answer != kAnswerYes) {
        self->m_questionPending = 0;
        self->GoBackOrEnd();
        return;
    }
    self->ConfirmYes();
}

void CNotificationLauncher::GoBackOrEnd()
{
    if (Settings().IsLoggedIn()) {
        Screens().GoBack(0, nullptr);
        return;
    }
    // The window is closed rather than the loop ended, so that the shutdown (the run flag in the
    // shared settings, the settings saved) still happens; posted, because the shutdown deletes
    // the launcher and the dialog that called it.
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_CLOSE, 0, 0);
}

void CNotificationLauncher::ConfirmYes()
{
    CSettingsStore& settings = Settings();
    const bool loggedIn = settings.IsLoggedIn();
    if (!loggedIn && settings.GetValue(kSettingAutoLogin) != u"True") {
        OpenLogin();
        return;
    }
    if (m_line.GetRecipientId() == settings.GetValue(kSettingMyId)) {
        RequestMainId();
        return;
    }
    CString question;
    if (loggedIn) {
        m_switchQuestion = ESwitchQuestion::OtherMemberLoggedIn;
        question = kOtherMemberQuestion;
    } else {
        m_switchQuestion = ESwitchQuestion::AutoLoginDiffers;
        question.Format(kAutoLoginQuestion, settings.GetValue(kSettingUserName).GetString());
    }
    m_notice.AskWithDetail(&CNotificationLauncher::OnSwitchLoginClosed, this, question, u"");
}

void CNotificationLauncher::OnSwitchLoginClosed(int answer, void* launcher)
{
    auto* self = static_cast<CNotificationLauncher*>(launcher);
    self->m_questionPending = 0;
    const bool yes = answer == kAnswerYes;
    // The answer is read by the question that was asked, not by whether one was asked before.
    if (self->m_switchQuestion == ESwitchQuestion::OtherMemberLoggedIn) {
        if (yes) {
            self->OpenLogin();
        } else {
            Screens().GoBack(0, nullptr);
        }
        return;
    }
    if (yes) {
        // Keep the automatic login: from now on a notification opens the home factory's screen.
        self->m_openHomeInstead = 1;
        Screens().OpenHomeScreen(nullptr);
        return;
    }
    CSettingsStore& settings = Settings();
    settings.SetValue(kSettingMyBlogId, u"");
    settings.SetValue(kSettingAutoLogin, u"False");
    settings.SetLoggedIn(0);
    self->OpenLogin();
}

void CNotificationLauncher::OpenLogin()
{
    if (CPage* login = MakeLaunchScreen(ELaunchScreen::Login)) {
        Screens().ReplaceTopScreen(login, nullptr);
    }
}

void CNotificationLauncher::RequestMainId()
{
    m_mainIdRequest.SetAuthToken(Settings().GetValue(kSettingAuthorityKey));
    CRequestManager* manager = CRequestManager::GetInstance();
    m_requestRunning = true;
    if (!manager->SetCallback(this, &CNotificationLauncher::OnMainIdReply) ||
        !manager->Submit(&m_mainIdRequest, 1)) {
        // Refused: the launch ends here, and later notifications are asked about again.
        m_requestRunning = false;
        m_questionPending = 0;
    }
}

int CNotificationLauncher::OnMainIdReply(void* launcher, CApiRequest* /*request*/)
{
    auto* self = static_cast<CNotificationLauncher*>(launcher);
    // Worker thread: the settings and the screens are the UI thread's.
    if (self->m_replyRelay.Start(kReplyTimerBase, kReplyDelay) == 0) {
        self->m_requestRunning = false;
    }
    return 0;
}

void CNotificationLauncher::HandleMainIdReply(void* launcher)
{
    auto* self = static_cast<CNotificationLauncher*>(launcher);
    self->m_requestRunning = false;
    const int status = self->m_mainIdRequest.GetStatus();
    const CString& mainId = self->m_mainIdRequest.GetMainId().main_id;
    if (status == 200) {
        Settings().SetValue(kSettingMyBlogId, IsBlogId(mainId) ? mainId : CString());
        self->OpenTarget();
        return;
    }
    self->m_questionPending = 0;
    if (IsServiceFailure(status)) {
        self->ShowServiceText(mainId.IsEmpty() ? CString(kServiceUnavailable) : mainId);
    }
}

void CNotificationLauncher::OpenTarget()
{
    const CLaunchScreens& installed = GetLaunchScreens();
    if (installed.homeFactory != nullptr) {
        Screens().SetHomeFactory(installed.homeFactory, nullptr);
    }
    m_questionPending = 0;
    if (m_line.GetRecipientId() != Settings().GetValue(kSettingMyId) || m_openHomeInstead) {
        Screens().OpenHomeScreen(nullptr);
        return;
    }
    OpenLaunchTarget(m_line.Resolve(m_args, GetCurrentYear()));
}

int CNotificationLauncher::GetCurrentYear() const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

void CNotificationLauncher::OnTransitionDone(void* launcher)
{
    auto* self = static_cast<CNotificationLauncher*>(launcher);
    if (self->m_commandLine.IsEmpty()) {
        return;
    }
    // While the member is asked about an earlier notification, its answer must lead to that
    // notification's screen: the new line is dropped, as a new start screen drops it.
    if (self->m_questionPending) {
        self->m_commandLine.Empty();
        return;
    }
    const int parsed = self->ParseCommandLine(self->m_commandLine);
    self->m_commandLine.Empty();
    if (parsed) {
        self->ShowConfirmation();
    }
}

void CNotificationLauncher::ShowServiceText(const CString& text)
{
    m_notice.ShowNotice(text);
}
