#include "screens/home/login/UpdateScreen.h"
#include "screens/common/ScreenFactory.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/LaunchModes.h"
#include "screens/home/login/LoginProgressScreen.h"
#include "screens/home/login/NoticePanel.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"

#include "platform/Window.h"

namespace {

constexpr int kStatusNoContent = 204;
constexpr COLORREF kHeadingColor = 0x575655;
constexpr UINT kCentredWrapped = 21;
constexpr int kFirstFrameImage = 202;
constexpr int kShowNormal = 5;
constexpr LPCWSTR kNotSavedText = u"설치파일을 받지 못했습니다.\n잠시 후 다시 시도해 주십시오.";

bool CarriesDescription(int status)
{
    switch (status) {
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

CUpdateScreen::CUpdateScreen(int launchMode, LPCWSTR text, void* /*object*/)
    : m_launchMode(launchMode), m_text(text != nullptr ? text : u"")
{}

CUpdateScreen::~CUpdateScreen()
{
    StopAnimation();
    m_controls.DeleteAll();
}

void CUpdateScreen::Release()
{
    StopAnimation();
    CScreen::Release();
    m_controls.DeleteAll();
    m_animationLabel = nullptr;
}

void CUpdateScreen::OnArgs(CNavArg* argument)
{
    if (const auto* login = dynamic_cast<const CLoginData*>(argument)) {
        m_loginData.Assign(*login);
        m_hasLoginData = 1;
    }
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    if (mode.appId == nullptr || mode.firstStep == EUpdateStep::None) {
        // No application to check: never left pending.
        CancelPendingTransition();
        return;
    }
    if (mode.firstStep == EUpdateStep::Download) {
        m_panelShown = 1;
        ShowDownloadPanel();
        GetScreenManager()->CompleteTransition();
        StartDownload();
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
    } else if (request == &self->m_downloadRequest) {
        self->OnDownloadReply();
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
    switch (sender->m_id) {
    case kOkId:
        ClearPanel();
        ShowDownloadPanel();
        StartDownload();
        break;
    case kCancelId:
        DeclineUpgrade();
        break;
    case kInstallId:
        OpenPackage();
        break;
    default:
        break;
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

void CUpdateScreen::ClearPanel()
{
    RemoveAllChildren();
    m_animationLabel = nullptr;
    InvalidateMainWindow();
}

void CUpdateScreen::ShowDownloadPanel()
{
    auto* panel = m_controls.Add(new CContainer);
    panel->CreateAutoId(0, 0, 480, 800);
    AddChild(panel);
    AddNoticeTitle(m_controls, *this, u"설치파일 다운로드");
    AddNoticeBody(m_controls, *this, 220);
    CLabel* left = AddNoticeLabel(m_controls, *this, 130, 290, 77, 72);
    left->m_id = 6;
    left->SetImage(GetSourceImage(30, kUndecodedColor));
    m_frameIndex = 0;
    m_animationLabel = AddNoticeLabel(m_controls, *this, 220, 315, 28, 22);
    m_animationLabel->m_id = kAnimationId;
    m_animationLabel->SetImage(GetSourceImage(kFirstFrameImage + kFrameCount - 1, kUndecodedColor));
    CLabel* right = AddNoticeLabel(m_controls, *this, 270, 290, 66, 70);
    right->m_id = 6;
    right->SetImage(GetSourceImage(31, kUndecodedColor));
    m_noteStyle.Set(kNoticeBrownText, DT_CENTER | DT_VCENTER, false, 20);
    m_noteStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{83, 407, 403, 467}, u"다운로드 중 입니다!",
                  CFontTable::GetInstance()->GetFont18(), kNoticeBrownText, DT_CENTER | DT_VCENTER,
                  &m_noteStyle);
    StopAnimation();
    m_animationTimer = SetTimer(kAnimationTimerBase, kAnimationInterval);
    InvalidateMainWindow();
}

void CUpdateScreen::OnTimer(UINT id)
{
    if (id != m_animationTimer || m_animationTimer == 0 || m_animationLabel == nullptr) {
        return;
    }
    m_frameIndex = (m_frameIndex + 1) % kFrameCount;
    m_animationLabel->SetImage(GetSourceImage(kFirstFrameImage + m_frameIndex, kUndecodedColor));
    InvalidateMainWindow();
}

void CUpdateScreen::StopAnimation()
{
    if (m_animationTimer != 0) {
        KillTimer(m_animationTimer);
        m_animationTimer = 0;
    }
}

void CUpdateScreen::StartDownload()
{
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    m_downloadRequest.SetAppId(CString(mode.appId));
    if (mode.firstStep == EUpdateStep::Download) {
        m_downloadRequest.TakeParam4NonEmpty(m_text);
    } else {
        // The package the answer names; an application the program does not know keeps its own.
        m_downloadRequest.SetAppId(m_versionRequest.GetVersion().text1);
        m_downloadRequest.TakeParam4NonEmpty(m_versionRequest.GetVersion().text3);
    }
    // A package kept by the URL cache would be an earlier one, answered again for ever.
    m_downloadRequest.SetCacheMode(CApiRequest::kCacheNever);
    if (!m_handover.Submit(&m_downloadRequest, 0)) {
        ShowDownloadFailure(nullptr);
    }
}

void CUpdateScreen::OnDownloadReply()
{
    StopAnimation();
    const int status = m_downloadRequest.GetStatus();
    if (status == 200 && m_downloadRequest.IsPackageSaved()) {
        ClearPanel();
        ShowDownloadDone();
        return;
    }
    if (status == 200 || status == CDownloadRequest::kStatusNotSaved) {
        // An answer without a package, or one that could not be saved whole.
        ShowDownloadFailure(kNotSavedText);
        return;
    }
    // 204 brings no package either.
    const CApiErrorInfo& error = m_downloadRequest.GetErrorInfo();
    ShowDownloadFailure(CarriesDescription(status) ? error.Description.GetString() : nullptr);
}

void CUpdateScreen::ShowDownloadFailure(LPCWSTR text)
{
    ShowErrorNotice(text, &CUpdateScreen::OnDownloadFailureClosed, this);
}

void CUpdateScreen::OnDownloadFailureClosed(int /*result*/, void* screen)
{
    auto* self = static_cast<CUpdateScreen*>(screen);
    if (GetLaunchMode(self->m_launchMode).firstStep == EUpdateStep::Download) {
        // Back to the about box that offered it.
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    self->DeclineUpgrade();
}

void CUpdateScreen::ShowDownloadDone()
{
    CFontTable* fonts = CFontTable::GetInstance();
    auto* panel = m_controls.Add(new CContainer);
    panel->CreateAutoId(0, 0, 480, 800);
    AddChild(panel);
    AddNoticeTitle(m_controls, *this, u"다운로드 완료");
    AddNoticeBody(m_controls, *this, 283);
    m_headingStyle.Set(kNoticeBrownText, DT_CENTER | DT_VCENTER, false, 30);
    m_headingStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{63, 280, 418, 360}, u"설치파일 다운로드를\n완료하였습니다.",
                  fonts->GetFont28(), kHeadingColor, kCentredWrapped, &m_headingStyle);
    AddNoticeSeparator(m_controls, *this);
    m_noteStyle.Set(kNoticeBrownText, DT_VCENTER, false, 20);
    AddNoticeText(m_controls, *this, RECT{83, 420, 403, 480}, u"최신 버젼을 설치 하시겠습니까?",
                  fonts->GetFont18(), kNoticeBrownText, DT_VCENTER, &m_noteStyle);
    SetNoticeButtonStyles(m_buttonStyle, m_pressedButtonStyle);
    AddNoticeButton(m_controls, *panel, kInstallId, 53, 375, u"확인", 22, 23, m_buttonStyle,
                    &m_pressedButtonStyle);
    InvalidateMainWindow();
}

CString CUpdateScreen::GetPackagePath() const
{
    return CString(CDownloadRequest::kPackageFolder) + m_downloadRequest.GetPackageFile();
}

void CUpdateScreen::OpenPackage()
{
    // Only the package this screen saved whole is handed over; the installer takes over from here.
    const CString path = GetPackagePath();
    ShellOpen(path.GetString(), nullptr, path.GetString(), kShowNormal);
}

CPage* NewUpdateScreen(int launchMode, const CString& text)
{
    return new CUpdateScreen(launchMode, text.GetString(), nullptr);
}
