#include "screens/home/login/StartScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/home/login/MobileAuthScreen.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/DeepLink.h"
#include "shell/HmydHomeArg.h"
#include "shell/LaunchScreen.h"
#include "shell/NavKinds.h"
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

SNotificationLaunchHooks g_hooks;
DeepLinkRouter g_router = nullptr;
bool g_mobileAuthPending = false;
// A deep link's screen was asked for after the key's check and has not been seen shown yet.
bool g_linkOpening = false;

// The deep link as the last start screen took it apart (OnArgs), routed once the key's check has
// answered. The link's home page is the home factory's user value, which the navigation manager
// keeps without owning it for the rest of the run, past the start screen that installed it.
struct SDeepLinkState
{
    CString code;
    CString argument;
    CHmydHomeArg home;
};
SDeepLinkState g_deepLink;

CString FirstValue(const CString& text)
{
    const int separator = text.Find(u';');
    return separator < 0 ? text : text.Left(separator);
}

// The program's home factory (installed with the launch screens) with the user value given.
void InstallHomeFactory(CNavArg* userValue)
{
    GetScreenManager()->SetHomeFactory(GetLaunchScreens().homeFactory, userValue);
}

// Going back past the history then leads to the home of the member the link named.
void InstallDeepLinkHome(const CString& ownerId)
{
    g_deepLink.home.Clear();
    g_deepLink.home.m_kind = NavKind(EHomeKind::DeepLink);
    g_deepLink.home.m_ownerId = ownerId;
    InstallHomeFactory(&g_deepLink.home);
}

void OpenStartScreen(EBoxAnswer /*answer*/)
{
    GetScreenManager()->OpenScreenClearHistory(NewScreen(SStartOpening{}), nullptr);
}

// The member's own landing after the start: the mobile-auth screen once per start, else the news;
// on top, or as the only screen.
void OpenLanding(bool alone)
{
    CScreenManager* screens = GetScreenManager();
    CPage* landing = g_mobileAuthPending ? new CMobileAuthScreen(1, LAUNCH_START_UP)
                                         : NewScreen(SNotificationOpening{ENotificationKind::Landing});
    if (alone) {
        screens->OpenScreenClearHistory(landing, nullptr);
    } else {
        screens->OpenScreen(landing, nullptr);
    }
}

// The screens at rest after a deep link's screen was asked for. A link's screen whose opening
// failed (refused, nothing to show, no answer) leaves nothing behind it but an empty window, or
// the start screen, which draws nothing: the member then goes on from the screen shown before the
// link came, or else lands where a start without the link leads.
void OnScreensAtRest()
{
    if (!g_linkOpening) {
        return;
    }
    CScreenManager* screens = GetScreenManager();
    CPage* bottom = screens->GetShownAt(0);
    if (bottom != nullptr && dynamic_cast<CStartScreen*>(bottom) == nullptr) {
        // The link's screen is shown (or a box over nothing, which leads on when it closes).
        g_linkOpening = dynamic_cast<CScreen*>(bottom) == nullptr;
        return;
    }
    if (screens->GetShownCount() > 1) {
        return; // a box over the start screen
    }
    g_linkOpening = false;
    if (bottom != nullptr && screens->GetHistoryCount() > 0) {
        screens->GoBack(0, nullptr);
        return;
    }
    InstallHomeFactory(nullptr);
    OpenLanding(true);
}

} // namespace

CStartScreen::CStartScreen(int autoLogin, const CString& commandLine)
    : m_autoLogin(autoLogin), m_commandLine(commandLine), m_launchLine(commandLine)
{
    g_mobileAuthPending = true;
    g_linkOpening = false;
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
    return g_deepLink.code;
}

const CString& CStartScreen::GetDeepLinkArgument()
{
    return g_deepLink.argument;
}

void CStartScreen::OnArgs(CNavArg* /*argument*/)
{
    CScreenManager* screens = GetScreenManager();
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
            g_deepLink.code = m_commandLine.Mid(kPrefixLength, kCodeLength);
            g_deepLink.argument = m_commandLine.GetLength() > kPrefixLength + kCodeLength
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
                InstallHomeFactory(nullptr);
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
    m_calls.Submit(m_checkRequest, kCheckAnswers, &CStartScreen::OnKeyChecked);
}

void CStartScreen::OnKeyChecked()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    const CString mainId = m_checkRequest.GetMainId().main_id;
    if (settings != nullptr) {
        settings->SetLoggedIn(1);
        settings->SetValue(u"TidBlogMe", IsBlogId(mainId) ? mainId : CString());
    }
    if (m_autoLogin != 0) {
        EndPendingTransition(EPending::Cancel);
    }
    OpenAfterCheck();
}

void CStartScreen::OpenAfterCheck()
{
    CScreenManager* screens = GetScreenManager();
    if (m_commandLine.IsEmpty()) {
        OpenLanding(false);
        return;
    }
    if (m_notificationTaken != 0) {
        return;
    }
    InstallDeepLinkHome(FirstValue(g_deepLink.argument));
    g_linkOpening = true;
    screens->SetRestCallback(&OnScreensAtRest);
    RouteDeepLink();
}

int CStartScreen::RouteDeepLink()
{
    if (g_deepLink.code.IsEmpty()) {
        return 0;
    }
    if (g_router != nullptr) {
        g_router(g_deepLink.code, g_deepLink.argument);
    }
    return 1;
}

CPage* CreateStartScreen(SStartOpening opening)
{
    return new CStartScreen(opening.autoLogin, opening.commandLine);
}
