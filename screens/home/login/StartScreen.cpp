#include "screens/home/login/StartScreen.h"
#include "screens/common/SettingValue.h"
#include "shell/BlogId.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/LaterScreens.h"
#include "screens/home/login/HomeFactory.h"
#include "screens/home/login/LaunchModes.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/home/login/MobileAuthScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "shell/Application.h"
#include "shell/DeepLink.h"
#include "shell/HmydHomeArg.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/MessageBox.h"

namespace {

constexpr LPCWSTR kDeepLinkPrefix = u"~~OVLINK";
constexpr int kPrefixLength = 8;
constexpr int kCodeLength = 2;
constexpr int kHomeArgKind = 92;
constexpr LPCWSTR kExpiredKeyText = u"인증키가 만료되었습니다. 다시 로그인을 해주십시오.";

SNotificationLaunchHooks g_hooks;
DeepLinkRouter g_router = nullptr;
bool g_mobileAuthPending = false;

// The program-wide deep-link parts; written by OnArgs, read when the check has answered.
CString& DeepLinkPrefix()
{
    static CString prefix;
    return prefix;
}
CString& DeepLinkCode()
{
    static CString code;
    return code;
}
CString& DeepLinkArgument()
{
    static CString argument;
    return argument;
}
// Lives for the run: the home factory may hold it after the start screen is gone.
CHmydHomeArg& DeepLinkHomeArg()
{
    static CHmydHomeArg argument;
    return argument;
}

CString FirstValue(const CString& text)
{
    const int separator = text.Find(u';');
    return separator < 0 ? text : text.Left(separator);
}

bool IsServiceFailure(int status)
{
    switch (status) {
    case 204:
    case 306:
    case 400:
    case 403:
    case 409:
    case 500:
    case 503:
        return true;
    default:
        return false;
    }
}

} // namespace

CStartScreen::CStartScreen(int autoLogin, const CString& commandLine)
    : m_autoLogin(autoLogin), m_commandLine(commandLine), m_launchLine(commandLine)
{
    g_mobileAuthPending = true;
}

CStartScreen::~CStartScreen() = default;

void CStartScreen::Release()
{
    CScreen::Release();
}

void CStartScreen::Paint(CDC* /*dc*/, const RECT* /*clip*/, int /*x*/, int /*y*/)
{}

void CStartScreen::SetNotificationLaunchHooks(const SNotificationLaunchHooks& hooks)
{
    g_hooks = hooks;
}

void CStartScreen::SetDeepLinkRouter(DeepLinkRouter router)
{
    g_router = router;
}

bool CStartScreen::IsMobileAuthPending()
{
    return g_mobileAuthPending;
}

void CStartScreen::SetMobileAuthPending(bool pending)
{
    g_mobileAuthPending = pending;
}

const CString& CStartScreen::GetDeepLinkCode()
{
    return DeepLinkCode();
}

const CString& CStartScreen::GetDeepLinkArgument()
{
    return DeepLinkArgument();
}

void CStartScreen::OnArgs(CNavArg* /*argument*/)
{
    CScreenManager* screens = GetScreenManager();
    if (!m_commandLine.IsEmpty()) {
        DeepLinkPrefix() = m_commandLine.Left(kPrefixLength);
        if (DeepLinkPrefix() == CString(kDeepLinkPrefix) && !CDeepLink::OpensScreen(m_commandLine)) {
            // A link that opens nothing is refused as a line that does not parse is.
            m_commandLine.Empty();
            if (screens->GetTopScreen() != nullptr) {
                screens->CancelTransition();
                return;
            }
        } else if (DeepLinkPrefix() == CString(kDeepLinkPrefix)) {
            DeepLinkCode() = m_commandLine.Mid(kPrefixLength, kCodeLength);
            DeepLinkArgument() = m_commandLine.GetLength() > kPrefixLength + kCodeLength
                                     ? m_commandLine.Mid(kPrefixLength + kCodeLength)
                                     : CString();
        } else if (g_hooks.isQuestionPending != nullptr && g_hooks.isQuestionPending()) {
            m_notificationTaken = 0;
        } else {
            m_notificationTaken = 1;
            const bool parsed = g_hooks.takeCommandLine != nullptr && g_hooks.takeCommandLine(m_commandLine);
            m_commandLine.Empty();
            if (parsed) {
                screens->CompleteTransition();
                screens->SetHomeFactory(&CreateHomeScreen, nullptr);
                if (g_hooks.showConfirmation != nullptr) {
                    g_hooks.showConfirmation();
                }
                return;
            }
            // A line that opens nothing leaves the screen shown as it was; when there is none,
            // the program starts as it does without a line.
            if (screens->GetTopScreen() != nullptr) {
                screens->CancelTransition();
                return;
            }
            m_notificationTaken = 0;
        }
    }
    if (m_autoLogin != 0 && !ReadSettingValue(u"AuthorityKeyOrivo").IsEmpty()) {
        RequestLoginCheck();
        return;
    }
    screens->CompleteTransition();
    CSettingsStore* settings = CSettingsStore::GetInstance();
    if ((settings != nullptr && settings->IsLoggedIn() && !m_commandLine.IsEmpty()) || m_loginShown != 0) {
        RequestLoginCheck();
        return;
    }
    OpenLoginScreen();
}

void CStartScreen::OpenLoginScreen()
{
    m_loginShown = 1;
    auto* login = new CLoginScreen(LAUNCH_START_UP);
    login->SetBackButtonShown(0);
    GetScreenManager()->OpenScreen(login, nullptr);
}

void CStartScreen::RequestLoginCheck()
{
    m_checkRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo").GetString());
    if (!m_handover.Submit(&m_checkRequest, 1)) {
        ShowNotice(CString(), 0);
    }
}

void CStartScreen::OnLoginCheckReply(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CStartScreen*>(screen);
    if (request == &self->m_checkRequest) {
        self->HandleLoginCheck();
    }
}

void CStartScreen::HandleLoginCheck()
{
    const int status = m_checkRequest.GetStatus();
    if (status == 200) {
        CSettingsStore* settings = CSettingsStore::GetInstance();
        const CString mainId = m_checkRequest.GetMainId().main_id;
        if (settings != nullptr) {
            settings->SetLoggedIn(1);
            settings->SetValue(u"TidBlogMe", IsBlogId(mainId) ? mainId : CString());
        }
        if (m_autoLogin != 0) {
            CancelPendingTransition();
        }
        OpenAfterCheck();
        return;
    }
    const CApiErrorInfo& error = m_checkRequest.GetErrorInfo();
    if (IsBlockAnswer(error)) {
        OpenServiceBlockedScreen(error);
        return;
    }
    if (status == 401) {
        ShowNotice(CString(kExpiredKeyText), status);
        return;
    }
    // Every other answer, and no answer at all, ends in the notice: nothing is left pending.
    ShowNotice(IsServiceFailure(status) ? m_checkRequest.GetMainId().main_id : CString(), status);
}

void CStartScreen::OpenAfterCheck()
{
    CScreenManager* screens = GetScreenManager();
    if (m_commandLine.IsEmpty()) {
        CPage* next = g_mobileAuthPending ? static_cast<CPage*>(new CMobileAuthScreen(1, LAUNCH_START_UP))
                                          : static_cast<CPage*>(new CNotificationScreen);
        screens->OpenScreen(next, nullptr);
        return;
    }
    if (m_notificationTaken != 0) {
        return;
    }
    CHmydHomeArg& home = DeepLinkHomeArg();
    home.m_kind = kHomeArgKind;
    home.m_ownerId = FirstValue(DeepLinkArgument());
    screens->SetHomeFactory(&CreateHomeScreen, &home);
    RouteDeepLink();
}

int CStartScreen::RouteDeepLink()
{
    if (DeepLinkCode().IsEmpty()) {
        return 0;
    }
    if (g_router != nullptr) {
        g_router(DeepLinkCode(), DeepLinkArgument());
    }
    return 1;
}

void CStartScreen::ShowNotice(const CString& text, int /*status*/)
{
    CancelPendingTransition();
    auto* box = new CMessageBox;
    box->SetTitle(kNoticeTitle);
    box->SetText(text.IsEmpty() ? kServiceUnavailableText : text.GetString());
    box->SetLayout(MSGBOX_LAYOUT_TEXT);
    box->SetButtons(MSGBOX_BUTTONS_OK);
    box->SetCallback(&CStartScreen::OpenStartScreen, nullptr);
    GetScreenManager()->OpenOverlay(box, nullptr);
}

void CStartScreen::OpenStartScreen(int /*result*/, void* /*user*/)
{
    GetScreenManager()->OpenScreenClearHistory(new CStartScreen(0, CString()), nullptr);
}
