#include "screens/home/login/UpdateScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/LaterScreens.h"
#include "screens/home/login/LaunchModes.h"
#include "screens/home/login/LoginProgressScreen.h"
#include "screens/home/login/NoticePanel.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/FontTable.h"

#include "platform/Window.h"

namespace {

constexpr int kStatusNoContent = 204;
constexpr COLORREF kHeadingColor = 0x575655;
constexpr UINT kCentredWrapped = 21;

} // namespace

CUpdateScreen::CUpdateScreen(int launchMode, LPCWSTR text, void* /*object*/)
    : m_launchMode(launchMode), m_text(text != nullptr ? text : u"")
{}

CUpdateScreen::~CUpdateScreen()
{
    m_controls.DeleteAll();
}

void CUpdateScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
}

void CUpdateScreen::OnArgs(CNavArg* argument)
{
    if (const auto* login = dynamic_cast<const CLoginData*>(argument)) {
        m_loginData.Assign(*login);
        m_hasLoginData = 1;
    }
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    if (mode.appId == nullptr || mode.firstStep != EUpdateStep::VersionCheck) {
        // No application to check, or a download offered by the about box, which the program
        // does not have yet: never left pending.
        CancelPendingTransition();
        if (mode.firstStep == EUpdateStep::Download) {
            GetScreenManager()->OpenScreen(NewLaterScreen(ELaterScreen::Download), nullptr);
        }
        return;
    }
    RequestLastVersion();
}

void CUpdateScreen::RequestLastVersion()
{
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    CSettingsStore* settings = CSettingsStore::GetInstance();
    const CString token = settings != nullptr ? settings->GetValue(u"AuthorityKeyOrivo") : CString();
    m_versionRequest.SetAuthToken(token.GetString());
    m_versionRequest.SetParam2(mode.appId);
    m_versionRequest.SetParam1(mode.version);
    m_versionRequest.SetCacheMode(2);
    if (!m_handover.Submit(&m_versionRequest, 1)) {
        ShowSubmitRefused();
    }
}

void CUpdateScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CUpdateScreen*>(screen);
    if (request == &self->m_versionRequest) {
        self->OnVersionReply();
    }
}

void CUpdateScreen::OnVersionReply()
{
    const int status = m_versionRequest.GetStatus();
    if (status == kStatusNoContent) {
        // No version to report: nothing newer is offered.
        GoOnWithoutUpdate();
        return;
    }
    if (HandleStandardAnswer(m_versionRequest) != EAnswer::Ok) {
        return;
    }
    if (m_versionRequest.GetVersion().text4 == CString(u"true")) {
        ShowUpgradePrompt();
        return;
    }
    GoOnWithoutUpdate();
}

void CUpdateScreen::GoOnWithoutUpdate()
{
    if (m_hasLoginData != 0) {
        CancelPendingTransition();
        OpenProgressScreen(false);
        return;
    }
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
    case LAUNCH_CONTACTS_OTHER_FIRST:
    case LAUNCH_UPLOAD_TOOL_LOGIN:
    case LAUNCH_START_UP:
        CancelPendingTransition();
        PostLaunchContinue(0, 0);
        break;
    case LAUNCH_CONTACTS_OTHER_FIRST + 1:
    case LAUNCH_CONTACTS_OTHER_LAST:
        CancelPendingTransition();
        PostLaunchContinue(static_cast<WPARAM>(m_launchMode), 0);
        break;
    case LAUNCH_MUSIC_PLAYER:
        GetScreenManager()->CompleteTransition();
        GetScreenManager()->GoBack(0, nullptr);
        break;
    default:
        // The upload tool is not part of the program yet: nothing more to do.
        CancelPendingTransition();
        break;
    }
}

void CUpdateScreen::OpenProgressScreen(bool inPlaceOfThis)
{
    auto* progress = new CLoginProgressScreen(m_launchMode);
    progress->SetLoginData(m_loginData);
    if (inPlaceOfThis) {
        GetScreenManager()->ReplaceTopScreen(progress, &m_loginData);
    } else {
        GetScreenManager()->OpenScreen(progress, &m_loginData);
    }
}

void CUpdateScreen::PostLaunchContinue(WPARAM mode, LPARAM declined)
{
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_LAUNCH_CONTINUE, mode, declined);
}

void CUpdateScreen::ShowUpgradePrompt()
{
    m_panelShown = 1;
    CFontTable* fonts = CFontTable::GetInstance();
    auto* panel = m_controls.Add(new CContainer);
    panel->CreateAutoId(0, 0, 480, 800);
    AddChild(panel);
    AddNoticeTitle(m_controls, *this,
                   m_launchMode == LAUNCH_MUSIC_PLAYER ? u"최신 버전 받기" : u"업그레이드 알림");
    AddNoticeBody(m_controls, *this, 283);
    m_headingStyle.Set(kNoticeBrownText, DT_CENTER | DT_VCENTER, false, 30);
    m_headingStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{63, 280, 418, 360},
                  u"최신버젼이 있습니다!\n업그레이드를 하시겠습니까?", fonts->GetFont28(), kHeadingColor,
                  kCentredWrapped, &m_headingStyle);
    AddNoticeSeparator(m_controls, *this);
    m_noteStyle.Set(kNoticeBrownText, DT_VCENTER, false, 20);
    m_noteStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{83, 420, 403, 480},
                  u"최신버젼으로 업그레이드 하지 않으면 \n정상 동작하지 않을수 있습니다.", fonts->GetFont18(),
                  kNoticeBrownText, DT_VCENTER, &m_noteStyle);
    SetNoticeButtonStyles(m_buttonStyle, m_pressedButtonStyle);
    AddNoticeButton(m_controls, *panel, kOkId, 53, 187, u"확인", 24, 25, m_buttonStyle,
                    &m_pressedButtonStyle);
    AddNoticeButton(m_controls, *panel, kCancelId, 240, 188, u"취소", 26, 27, m_buttonStyle,
                    &m_pressedButtonStyle);
    GetScreenManager()->CompleteTransition();
}

void CUpdateScreen::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr || m_panelShown == 0) {
        return;
    }
    if (sender->m_id == kOkId) {
        GetScreenManager()->OpenScreen(NewLaterScreen(ELaterScreen::Download), nullptr);
    } else if (sender->m_id == kCancelId) {
        DeclineUpgrade();
    }
}

void CUpdateScreen::DeclineUpgrade()
{
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
        if (m_hasLoginData == 0) {
            PostLaunchContinue(LAUNCH_CONTACTS_IMPORT, 1);
            return;
        }
        m_resultArg.Clear();
        m_resultArg.m_kind = LAUNCH_CONTACTS_IMPORT;
        m_resultArg.m_flag = 1;
        GetScreenManager()->GoBack(0, &m_resultArg);
        return;
    case LAUNCH_UPLOAD_TOOL:
        GetScreenManager()->GoBack(0, nullptr);
        return;
    default:
        if (m_hasLoginData == 0) {
            if (m_launchMode == LAUNCH_MUSIC_PLAYER) {
                GetScreenManager()->GoBack(0, nullptr);
            } else {
                PostLaunchContinue(0, 1);
            }
            return;
        }
        // The progress screen takes this screen's place, so that a successful login goes back
        // past the form to the start screen.
        OpenProgressScreen(true);
        return;
    }
}

void CUpdateScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_panelShown == 0) {
        CScreen::Paint(dc, clip, x, y);
        return;
    }
    dc->FillSolidRect(clip, 0x000000);
    CContainer::Paint(dc, clip, x, y);
}
