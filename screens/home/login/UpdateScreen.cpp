#include "screens/home/login/UpdateScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/NoticePanel.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"

#include "platform/Window.h"

#include <array>
#include <iterator>

namespace {

constexpr COLORREF kPanelBackground = 0x000000;
constexpr int kFirstFrameImage = 202;
constexpr int kLeftPictureImage = 30;
constexpr int kRightPictureImage = 31;
constexpr int kPictureId = 6;
constexpr int kShowNormal = 5;
constexpr LPCWSTR kNotSavedText = u"설치파일을 받지 못했습니다.\n잠시 후 다시 시도해 주십시오.";

// A package that arrived but was not kept: an answer without bytes, or one that could not be
// saved whole.
bool IsPackageNotSaved(const CApiRequest& request)
{
    const auto& download = static_cast<const CDownloadRequest&>(request);
    const int status = download.GetStatus();
    return !download.IsPackageSaved() && (status == 200 || status == CDownloadRequest::kStatusNotSaved);
}

// The version check. Nothing to report (204) counts as no newer version. The service's refusals
// show its description (the generic text when it gave none), any other answer the generic text.
constexpr SAnswerRow kVersionAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

// A start by the stored key has opened this screen over the empty screen of the start: a check
// that failed would leave the member there with nothing to tap. Once its notice is closed the start
// goes on as without an update.
void GoOnAfterFailedCheck(EBoxAnswer /*answer*/)
{
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_LAUNCH_CONTINUE, 0, 0);
}

constexpr std::array<SAnswerRow, std::size(kVersionAnswers)> kStartVersionAnswers = [] {
    std::array<SAnswerRow, std::size(kVersionAnswers)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = kVersionAnswers[i];
        if (rows[i].step == EAnswerStep::Box) {
            rows[i].closedAnyway = &GoOnAfterFailedCheck;
        }
    }
    return rows;
}();

// The download. Its failures are told in a notice whose closing goes on as after declining the
// upgrade; nothing (204) leaves the panel as it is.
constexpr SAnswerRow kDownloadAnswers[] = {
    {.statuses = ANSWER_200 | ANSWER_OTHER,
     .step = EAnswerStep::Box,
     .text = kNotSavedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::NotExamined,
     .when = &IsPackageNotSaved},
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_SERVICE,
     .step = EAnswerStep::Box,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::NotExamined},
    // A refused submit too: closing its notice goes on as after a failed download.
    {.statuses = ANSWER_FAILED | ANSWER_REFUSED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::NotExamined},
};

} // namespace

CUpdateScreen::CUpdateScreen(SUpdateOpening opening)
    : CTypedScreen(opening), m_launchMode(opening.launchMode), m_text(opening.text)
{}

CUpdateScreen::CUpdateScreen(SUpdateBeforeLoginOpening opening)
    : CTypedScreen(WithoutPassword(opening)), m_launchMode(opening.launchMode), m_hasLoginData(1)
{
    m_loginData.Assign(opening.login);
}

CUpdateScreen::~CUpdateScreen()
{
    StopAnimation();
    StopDownloadStart();
    m_controls.DeleteAll();
}

void CUpdateScreen::Release()
{
    StopAnimation();
    StopDownloadStart();
    CScreen::Release();
    m_controls.DeleteAll();
    m_animationLabel = nullptr;
}

void CUpdateScreen::OnOpening(const TUpdateOpening& /*opening*/)
{
    OnShownAgain();
}

void CUpdateScreen::OnShownAgain()
{
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    if (mode.appId == nullptr || mode.firstStep == EUpdateStep::None) {
        // No application to check: never left pending.
        EndPendingTransition(EPending::Cancel);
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
    m_versionRequest.SetAppId(mode.appId);
    m_versionRequest.SetVersion(mode.version);
    m_versionRequest.SetCacheMode(CApiRequest::kCacheNever);
    if (IsStartWithoutLoginData()) {
        m_calls.Submit(m_versionRequest, kStartVersionAnswers, &CUpdateScreen::OnVersion);
    } else {
        m_calls.Submit(m_versionRequest, kVersionAnswers, &CUpdateScreen::OnVersion);
    }
}

void CUpdateScreen::OnVersion(EAnswerStep step)
{
    if (step == EAnswerStep::Content && m_versionRequest.GetVersion().text4 == CString(u"true")) {
        ShowUpgradePrompt();
    } else {
        GoOnWithoutUpdate();
    }
}

void CUpdateScreen::OnDownloaded(EAnswerStep step)
{
    if (step == EAnswerStep::Content) {
        ClearPanel();
        ShowDownloadDone();
    }
    // Nothing came: the panel stays as it is, its animation stopped.
}

void CUpdateScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer /*answer*/)
{
    LeaveFailedDownload();
}

bool CUpdateScreen::IsStartWithoutLoginData() const
{
    if (m_hasLoginData != 0) {
        return false;
    }
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
    case LAUNCH_CONTACTS_OTHER_FIRST:
    case LAUNCH_UPLOAD_TOOL_LOGIN:
    case LAUNCH_START_UP:
        return true;
    default:
        return false;
    }
}

void CUpdateScreen::GoOnWithoutUpdate()
{
    if (m_hasLoginData != 0) {
        EndPendingTransition(EPending::Cancel);
        OpenProgressScreen(false);
        return;
    }
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
    case LAUNCH_CONTACTS_OTHER_FIRST:
    case LAUNCH_UPLOAD_TOOL_LOGIN:
    case LAUNCH_START_UP:
        EndPendingTransition(EPending::Cancel);
        PostLaunchContinue(0, 0);
        break;
    case LAUNCH_CONTACTS_OTHER_FIRST + 1:
    case LAUNCH_CONTACTS_OTHER_LAST:
        EndPendingTransition(EPending::Cancel);
        PostLaunchContinue(static_cast<WPARAM>(m_launchMode), 0);
        break;
    case LAUNCH_MUSIC_PLAYER:
        GetScreenManager()->CompleteTransition();
        GetScreenManager()->GoBack(0, nullptr);
        break;
    case LAUNCH_UPLOAD_TOOL:
        EndPendingTransition(EPending::Cancel);
        StartUploadTool();
        break;
    default:
        // A mode of no flow: never left pending.
        EndPendingTransition(EPending::Cancel);
        break;
    }
}

void CUpdateScreen::StartUploadTool()
{
    // A missing tool tells the member so itself; the failure is told after it.
    if (!LaunchSnapTool(m_text.GetString())) {
        ShowErrorNotice(kServiceUnavailableText);
    }
}

void CUpdateScreen::OpenProgressScreen(bool inPlaceOfThis)
{
    // How the member leaves it goes to the screens this check stands for.
    SLoginProgressOpening progress{.launchMode = m_launchMode, .login = m_loginData};
    if (inPlaceOfThis) {
        ReplaceWith(std::move(progress));
    } else {
        OpenForOpener(std::move(progress));
    }
}

void CUpdateScreen::PostLaunchContinue(WPARAM mode, LPARAM declined)
{
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_LAUNCH_CONTINUE, mode, declined);
}

CContainer* CUpdateScreen::AddQuestionPanel(LPCWSTR title, LPCWSTR heading, LPCWSTR note)
{
    m_panelShown = 1;
    CFontTable* fonts = CFontTable::GetInstance();
    auto* panel = m_controls.Add(new CContainer);
    panel->CreateAutoId(0, 0, 480, 800);
    AddChild(panel);
    AddNoticeTitle(m_controls, *this, title);
    AddNoticeBody(m_controls, *this, 283);
    m_headingStyle.Set(kNoticeBrown, kCentred, false, 30);
    m_headingStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{63, 280, 418, 360}, heading, fonts->GetFont28(), kGreyText,
                  kCentredWrappedMiddle, &m_headingStyle);
    AddNoticeSeparator(m_controls, *this);
    m_noteStyle.Set(kNoticeBrown, kMiddle, false, 20);
    m_noteStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{83, 420, 403, 480}, note, fonts->GetFont18(), kNoticeBrown, kMiddle,
                  &m_noteStyle);
    SetNoticeButtonStyles(m_buttonStyle, m_pressedButtonStyle);
    return panel;
}

void CUpdateScreen::ShowUpgradePrompt()
{
    CContainer* panel =
        AddQuestionPanel(m_launchMode == LAUNCH_MUSIC_PLAYER ? u"최신 버전 받기" : u"업그레이드 알림",
                         u"최신버젼이 있습니다!\n업그레이드를 하시겠습니까?",
                         u"최신버젼으로 업그레이드 하지 않으면 \n정상 동작하지 않을수 있습니다.");
    AddNoticeButton(m_controls, *panel, kOkId, 53, 187, u"확인", kNoticeOkImages, m_buttonStyle,
                    &m_pressedButtonStyle)
        ->m_clicked.Set([this] { RunPanelButton(&CUpdateScreen::StartDownloadSoon); });
    AddNoticeButton(m_controls, *panel, kCancelId, 240, 188, u"취소", kNoticeCancelImages, m_buttonStyle,
                    &m_pressedButtonStyle)
        ->m_clicked.Set([this] { RunPanelButton(&CUpdateScreen::DeclineUpgrade); });
    GetScreenManager()->CompleteTransition();
}

void CUpdateScreen::RunPanelButton(void (CUpdateScreen::*action)())
{
    if (m_panelShown != 0 && m_downloadStartTimer == 0) {
        (this->*action)();
    }
}

void CUpdateScreen::StartDownloadSoon()
{
    m_downloadStartTimer = SetTimer(kDownloadStartTimerBase, kDownloadStartDelay);
}

void CUpdateScreen::DeclineUpgrade()
{
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
        // Before the login, the login screen hears it; after a stored-key login, the launch.
        if (const auto* beforeLogin = std::get_if<SUpdateBeforeLoginOpening>(&GetOpening())) {
            HandBackFor(*beforeLogin, 0, SUpgradeDeclined{});
            return;
        }
        PostLaunchContinue(LAUNCH_CONTACTS_IMPORT, 1);
        return;
    case LAUNCH_UPLOAD_TOOL:
        GetScreenManager()->GoBack(0, nullptr);
        StartUploadTool();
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
    dc->FillSolidRect(clip, kPanelBackground);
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
    left->m_id = kPictureId;
    left->SetImage(GetSourceImage(kLeftPictureImage, kUndecodedColor));
    m_frameIndex = 0;
    m_animationLabel = AddNoticeLabel(m_controls, *this, 220, 315, 28, 22);
    m_animationLabel->m_id = kAnimationId;
    m_animationLabel->SetImage(GetSourceImage(kFirstFrameImage + kFrameCount - 1, kUndecodedColor));
    CLabel* right = AddNoticeLabel(m_controls, *this, 270, 290, 66, 70);
    right->m_id = kPictureId;
    right->SetImage(GetSourceImage(kRightPictureImage, kUndecodedColor));
    m_noteStyle.Set(kNoticeBrown, kCentred, false, 20);
    m_noteStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{83, 407, 403, 467}, u"다운로드 중 입니다!",
                  CFontTable::GetInstance()->GetFont18(), kNoticeBrown, kCentred, &m_noteStyle);
    StopAnimation();
    m_animationTimer = SetTimer(kAnimationTimerBase, kAnimationInterval);
    InvalidateMainWindow();
}

void CUpdateScreen::OnTimer(UINT id)
{
    if (id != 0 && id == m_downloadStartTimer) {
        StopDownloadStart();
        ClearPanel();
        ShowDownloadPanel();
        StartDownload();
        return;
    }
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

void CUpdateScreen::StopDownloadStart()
{
    if (m_downloadStartTimer != 0) {
        KillTimer(m_downloadStartTimer);
        m_downloadStartTimer = 0;
    }
}

void CUpdateScreen::StartDownload()
{
    const SLaunchMode mode = GetLaunchMode(m_launchMode);
    m_downloadRequest.SetAppId(CString(mode.appId));
    if (mode.firstStep == EUpdateStep::Download) {
        m_downloadRequest.SetPackageUrl(m_text);
    } else {
        // The package the answer names; an application the program does not know keeps its own.
        m_downloadRequest.SetAppId(m_versionRequest.GetVersion().text1);
        m_downloadRequest.SetPackageUrl(m_versionRequest.GetVersion().text3);
    }
    // A package kept by the URL cache would be an earlier one, answered again for ever.
    m_downloadRequest.SetCacheMode(CApiRequest::kCacheNever);
    if (!m_calls.Submit(m_downloadRequest, kDownloadAnswers, &CUpdateScreen::OnDownloaded,
                        {.arrived = &CUpdateScreen::StopAnimation}, EBusy::Hidden, EMemberKey::AsGiven)) {
        // Another call kept the request manager busy; its notice leads on as a failed download.
        StopAnimation();
    }
}

void CUpdateScreen::LeaveFailedDownload()
{
    if (GetLaunchMode(m_launchMode).firstStep == EUpdateStep::Download) {
        // Back to the about box that offered it.
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    DeclineUpgrade();
}

void CUpdateScreen::ShowDownloadDone()
{
    CContainer* panel = AddQuestionPanel(u"다운로드 완료", u"설치파일 다운로드를\n완료하였습니다.",
                                         u"최신 버젼을 설치 하시겠습니까?");
    AddNoticeButton(m_controls, *panel, kInstallId, 53, 375, u"확인", kNoticeWideOkImages, m_buttonStyle,
                    &m_pressedButtonStyle)
        ->m_clicked.Set([this] { RunPanelButton(&CUpdateScreen::OpenPackage); });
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

CPage* CreateUpdateScreen(SUpdateOpening opening)
{
    return new CUpdateScreen(std::move(opening));
}

CPage* CreateUpdateBeforeLoginScreen(SUpdateBeforeLoginOpening opening)
{
    return new CUpdateScreen(std::move(opening));
}
