#include "screens/home/login/StartScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/LoginResult.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/DeepLink.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"

namespace {

constexpr LPCWSTR kDeepLinkPrefix = u"~~OVLINK";
constexpr int kPrefixLength = 8;
constexpr int kCodeLength = 2;
constexpr LPCWSTR kExpiredKeyText = u"인증키가 만료되었습니다. 다시 로그인을 해주십시오.";

// The notice's OK: a fresh start screen (no automatic login, no command line) replaces
// everything, which leads to the login form. It needs no start screen: the one that showed the
// notice is gone when its opening was cancelled.
void OpenStartScreen(EBoxAnswer answer);

// The check of the stored key. A failed answer carries no main id (the record is read from a 200
// only), so the service's refusals show the generic text. Any other answer, or none, ends in the
// generic notice as well: the screen is never left waiting.
constexpr SAnswerRow kCheckAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_401,
     .step = EAnswerStep::Box,
     .text = kExpiredKeyText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen,
     .closedAnyway = &OpenStartScreen},
    // A refused submit too: the generic notice, whose closing starts over.
    {.statuses = ANSWER_FAILED | ANSWER_REFUSED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen,
     .closedAnyway = &OpenStartScreen},
};

void OpenStartScreen(EBoxAnswer /*answer*/)
{
    GetScreenManager()->OpenScreenClearHistory(NewScreen(SStartOpening{}), nullptr);
}

} // namespace

CStartScreen::CStartScreen(SStartOpening opening)
    : CTypedScreen(opening), m_autoLogin(opening.autoLogin), m_commandLine(opening.commandLine),
      m_launchLine(opening.commandLine)
{
    CStartRouting::GetInstance().BeginStart();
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
    CStartRouting::GetInstance().SetNotificationLaunchHooks(hooks);
}

void CStartScreen::SetDeepLinkRouter(DeepLinkRouter router)
{
    CStartRouting::GetInstance().SetDeepLinkRouter(router);
}

bool CStartScreen::IsMobileAuthPending()
{
    return CStartRouting::GetInstance().IsMobileAuthPending();
}

void CStartScreen::SetMobileAuthPending(bool pending)
{
    CStartRouting::GetInstance().SetMobileAuthPending(pending);
}

const CString& CStartScreen::GetDeepLinkCode()
{
    return CStartRouting::GetInstance().GetDeepLinkCode();
}

const CString& CStartScreen::GetDeepLinkArgument()
{
    return CStartRouting::GetInstance().GetDeepLinkArgument();
}

void CStartScreen::OnOpening(const SStartOpening& /*opening*/)
{
    OnShownAgain();
}

void CStartScreen::OnShownAgain()
{
    CScreenManager* screens = GetScreenManager();
    CStartRouting& routing = CStartRouting::GetInstance();
    const SNotificationLaunchHooks& hooks = routing.GetNotificationLaunchHooks();
    if (!m_commandLine.IsEmpty()) {
        const bool deepLink = m_commandLine.Left(kPrefixLength) == CString(kDeepLinkPrefix);
        if (deepLink && !CDeepLink::OpensScreen(m_commandLine)) {
            // A link that opens nothing is refused as a line that does not parse is.
            m_commandLine.Empty();
            if (screens->GetTopScreen() != nullptr) {
                screens->CancelTransition();
                return;
            }
        } else if (deepLink) {
            routing.TakeDeepLink(m_commandLine.Mid(kPrefixLength, kCodeLength),
                                 m_commandLine.GetLength() > kPrefixLength + kCodeLength
                                     ? m_commandLine.Mid(kPrefixLength + kCodeLength)
                                     : CString());
        } else if (hooks.isQuestionPending != nullptr && hooks.isQuestionPending()) {
            m_notificationTaken = 0;
        } else {
            m_notificationTaken = 1;
            const bool parsed = hooks.takeCommandLine != nullptr && hooks.takeCommandLine(m_commandLine);
            m_commandLine.Empty();
            if (parsed) {
                screens->CompleteTransition();
                routing.InstallPlainHome();
                if (hooks.showConfirmation != nullptr) {
                    hooks.showConfirmation();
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
    if (m_autoLogin != 0 && !ReadSettingValue(kSettingAuthorityKey).IsEmpty()) {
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
    // The start's login form hands nothing back: left, this screen starts again.
    m_results.OpenForResult(SLoginOpening{.launchMode = LAUNCH_START_UP}, LeftWithoutChoice<SLoginResult>());
}

void CStartScreen::RequestLoginCheck()
{
    m_calls.Submit(m_checkRequest, kCheckAnswers, &CStartScreen::OnKeyChecked);
}

void CStartScreen::OnKeyChecked()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    const CString mainId = m_checkRequest.GetMainId().main_id;
    if (settings != nullptr) {
        settings->SetLoggedIn(1);
        settings->SetValue(kSettingMyBlogId, IsBlogId(mainId) ? mainId : CString());
    }
    if (m_autoLogin != 0) {
        EndPendingTransition(EPending::Cancel);
    }
    OpenAfterCheck();
}

void CStartScreen::OpenAfterCheck()
{
    if (m_commandLine.IsEmpty()) {
        CStartRouting::GetInstance().OpenLanding(false);
        return;
    }
    if (m_notificationTaken != 0) {
        return;
    }
    CStartRouting::GetInstance().OpenDeepLink();
}

int CStartScreen::RouteDeepLink()
{
    return CStartRouting::GetInstance().RouteDeepLink();
}

CPage* CreateStartScreen(SStartOpening opening)
{
    return new CStartScreen(std::move(opening));
}
