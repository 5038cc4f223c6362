/*
 * Sends the login, shows an animation while it runs, then stores the member's data and goes on as
 * the launch mode asks. The first activation sends the request, and m_state moves from NotSent
 * through Sent to Ended, so one screen logs in once. kLoginAnswers sorts the answer: a complete
 * one reaches OnLoggedIn, the refusals open a box whose closing leads back to the form. The
 * password sits in m_loginData and, while the call runs, in the request; each is emptied once it
 * is no longer needed.
 */
#include "screens/home/login/LoginProgressScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

#include "platform/GdiText.h"
#include "platform/Window.h"

namespace {

constexpr int kBackgroundImage = 800;
constexpr int kFirstFrameImage = 821;
constexpr COLORREF kImageBackground = 0;
// A COLORREF holds blue in its high byte: this is red 0x97, green 0xB5, blue 0xC7, a light blue.
constexpr COLORREF kMessageColor = 0xC7B597;

constexpr LPCWSTR kConnectingText = u"오리보에 접속중 입니다.";
constexpr LPCWSTR kWrongPasswordText =
    u"없는 이메일 아이디거나, 잘못된 비밀번호입니다. 확인 후 다시 시도해 주십시오.";
constexpr LPCWSTR kBomilText = u"BOMIL사용자는 로그인 하실수 없습니다.";
constexpr LPCWSTR kRefusedTitle = u"로그인 실패";
constexpr LPCWSTR kTrue = u"True";
constexpr LPCWSTR kFalse = u"False";

// The cast is unchecked, so kLoginAnswers and its conditions may only be used with a
// CLoginRequest, as SendLogin does.
const CLoginRequest& AsLogin(const CApiRequest& request)
{
    return static_cast<const CLoginRequest&>(request);
}

// An answer without the key or the member id logs nobody in.
bool LacksTokens(const CApiRequest& request)
{
    // One missing token is enough. The 200 row with this condition stands ahead of the plain 200
    // row, so an incomplete answer gets the refusal box and never reaches StoreLogin.
    const CLoginTokens& tokens = AsLogin(request).GetTokens();
    return tokens.auth_orivo.IsEmpty() || tokens.cmn_orivo.IsEmpty();
}

// The refusal's reason (given with a 401 only).
bool IsWrongIdOrPassword(const CApiRequest& request)
{
    return AsLogin(request).GetReasonRecord().reason == CString(u"INVALID_ID_PW");
}

bool IsBomilMember(const CApiRequest& request)
{
    return AsLogin(request).GetReasonRecord().reason == CString(u"BOMIL");
}

// The refusals close back to the form: the service's own (its description, or the generic text
// with a space) in a box "알림"; the others, told by their reason or the generic text with a tab,
// in a box "로그인 실패" that closes itself after 3 seconds.
constexpr SAnswerRow kLoginAnswers[] = {
    {.statuses = ANSWER_200,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .title = kRefusedTitle,
     .when = &LacksTokens,
     .timed = true},
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::CancelThenReplace},
    {.statuses = ANSWER_401,
     .step = EAnswerStep::Box,
     .text = kWrongPasswordText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::CancelThenReplace,
     .title = kRefusedTitle,
     .when = &IsWrongIdOrPassword,
     .timed = true},
    {.statuses = ANSWER_401,
     .step = EAnswerStep::Box,
     .text = kBomilText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::CancelThenReplace,
     .title = kRefusedTitle,
     .when = &IsBomilMember,
     .timed = true},
    // A refused submit is told as a failed exchange.
    {.statuses = ANSWER_FAILED | ANSWER_REFUSED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::CancelThenReplace,
     .title = kRefusedTitle,
     .timed = true},
};

void Store(CSettingsStore& settings, LPCWSTR key, const CString& value)
{
    settings.SetValue(key, value, 1);
}

} // namespace

AnswerTable CLoginProgressScreen::GetLoginAnswers()
{
    return kLoginAnswers;
}

CLoginProgressScreen::CLoginProgressScreen(const SLoginProgressOpening& opening)
    : CTypedScreen(WithoutPassword(opening)), m_launchMode(opening.launchMode)
{
    // The base class was given a copy with the password wiped, so the password comes from the
    // caller's opening into this record alone.
    m_loginData.Assign(opening.login);
}

CLoginProgressScreen::~CLoginProgressScreen()
{
    StopAnimation();
    m_controls.DeleteAll();
}

void CLoginProgressScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // The title bar was owned by m_controls and has just been deleted with it.
    m_titleBar = nullptr;
}

void CLoginProgressScreen::OnOpening(const SLoginProgressOpening& /*opening*/)
{
    // The first opening and a return build the same controls. Nothing is sent here; that waits for
    // OnActivated, where m_state keeps a rebuilt screen from logging in twice.
    OnShownAgain();
}

void CLoginProgressScreen::OnShownAgain()
{
    m_background = GetSourceImage(kBackgroundImage, kImageBackground);
    for (int i = 0; i < kFrameCount; ++i) {
        m_frames[i] = GetSourceImage(kFirstFrameImage + i, kImageBackground);
    }
    // Built anew at every opening: the last build's controls go first.
    RemoveAllChildren();
    m_controls.DeleteAll();
    // Made in both branches, so m_titleBar never keeps pointing at the deleted bar. In the import
    // flow it is not added as a child and the tab bar takes its place.
    m_titleBar = m_controls.Add(new CTitleBar);
    if (m_launchMode == LAUNCH_CONTACTS_IMPORT) {
        // Set before Create, as the bar picks its tab looks while it is created.
        m_importTabBar.SetSelected(3);
        m_importTabBar.Create(CImportTabBar::kControlId, 0, 0, 480, 72);
        m_importTabBar.m_tabChosen.Bind(*this, &CLoginProgressScreen::OnImportTab);
        AddChild(&m_importTabBar);
    } else {
        m_titleBar->Setup(kTitleBarId, u"오리보 로그인",
                          m_backButtonShown != 0 ? &kBackButtonImages : nullptr, nullptr);
        SetBackTitleActions(*m_titleBar);
        AddChild(m_titleBar);
    }
    GetScreenManager()->CompleteTransition();
}

void CLoginProgressScreen::OnActivated(bool active)
{
    // Leaving the foreground gives the busy indicator back and stops the timer but leaves m_state
    // alone, so a login still running gets its animation again on return.
    if (!active) {
        if (CBusyIndicator* busy = CBusyIndicator::GetInstance()) {
            busy->SetEnabled(1);
        }
        StopAnimation();
        return;
    }
    if (m_state == ELoginState::Ended) {
        return;
    }
    if (CBusyIndicator* busy = CBusyIndicator::GetInstance()) {
        busy->SetEnabled(0); // this screen shows its own animation
    }
    // Sending comes before the timer test because SendLogin may fail at once and set Ended; the
    // test for Sent then keeps the animation from starting.
    if (m_state == ELoginState::NotSent) {
        SendLogin();
    }
    if (m_animationTimer == 0 && m_state == ELoginState::Sent) {
        m_animationTimer = SetTimer(kAnimationTimerBase, kAnimationInterval);
    }
}

void CLoginProgressScreen::SendLogin()
{
    m_request.SetCredentials(m_loginData.Id.GetString(), m_loginData.Password.GetString());
    m_request.SetCacheMode(CApiRequest::kCacheNever);
    // Set before Submit, so that whatever the call leads to can set Ended without being
    // overwritten afterwards.
    m_state = ELoginState::Sent;
    // The login is no member's call yet: it carries no key.
    if (!m_calls.Submit(m_request, kLoginAnswers, &CLoginProgressScreen::OnLoggedIn, EBusy::Shown,
                        EMemberKey::AsGiven)) {
        // Another call kept the request manager busy: told as a failed login, whose box leads
        // back to the form.
        m_state = ELoginState::Ended;
        StopAnimation();
    }
}

void CLoginProgressScreen::OnTimer(UINT id)
{
    // Zero stands for no running timer, so it must not match a stopped animation.
    if (id != 0 && id == m_animationTimer) {
        // The remainder brings the index back to 0 after the last frame and keeps it inside
        // m_frames.
        m_frameIndex = (m_frameIndex + 1) % kFrameCount;
        Invalidate();
    }
}

void CLoginProgressScreen::StopAnimation()
{
    // May be called repeatedly, as several paths do. The zero also lets OnActivated start a new
    // timer.
    if (m_animationTimer != 0) {
        KillTimer(m_animationTimer);
        m_animationTimer = 0;
    }
}

void CLoginProgressScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CScreen::Paint(dc, clip, x, y);
    if (m_background != nullptr) {
        m_background->Draw(dc, x, y + 71, 0);
    }
    // The frame is drawn after the background, which would otherwise cover it.
    if (CImage* frame = m_frames[m_frameIndex]) {
        frame->Draw(dc, x, y + 387, 0);
    }
    // The context belongs to the caller, so the old font and background mode are kept and put back
    // after the text.
    const HGDIOBJ oldFont = SelectObject(*dc, CFontTable::GetInstance()->GetFont25());
    SetTextColor(*dc, kMessageColor);
    const int oldMode = SetBkMode(*dc, TRANSPARENT);
    RECT line{x, y + 492, x + 480, y + 518};
    DrawTextW(*dc, kConnectingText, -1, &line, kCentredLine);
    SetBkMode(*dc, oldMode);
    SelectObject(*dc, oldFont);
}

void CLoginProgressScreen::OnImportTab(int tab)
{
    // Tab 3 is the flow this screen belongs to, so pressing it does nothing. Tab 1 hands back Back
    // and tab 2 SecondTab, leaving the next step to the screen that receives the result.
    if (m_launchMode == LAUNCH_CONTACTS_IMPORT && (tab == 1 || tab == 2)) {
        HandBack(1, SLoginResult{.left = tab == 1 ? ELoginLeft::Back : ELoginLeft::SecondTab});
    }
}

void CLoginProgressScreen::OnAnswerArrived(CApiRequest& /*request*/)
{
    // From here on an activation, for instance after a box, neither sends the login again nor
    // restarts the animation.
    m_state = ELoginState::Ended;
    // The request keeps no password once it has been answered.
    m_request.SetCredentials(m_loginData.Id.GetString(), u"");
}

void CLoginProgressScreen::OnLoggedIn()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    // Read before StoreLogin overwrites kSettingMyId; afterwards ContinueAfterLogin could only
    // compare the new member with itself.
    const CString previousMemberId = settings != nullptr ? settings->GetValue(kSettingMyId) : CString();
    StoreLogin();
    ContinueAfterLogin(previousMemberId);
}

void CLoginProgressScreen::OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer /*answer*/)
{
    // The answer is ignored, since a refusal box offers no choice: any closing goes back to the
    // form.
    m_state = ELoginState::Ended;
    StopAnimation();
    GetScreenManager()->GoBack(0, nullptr);
}

void CLoginProgressScreen::StoreLogin()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    if (settings == nullptr) {
        return;
    }
    const CLoginTokens& tokens = m_request.GetTokens();
    Store(*settings, kSettingAuthorityKey, tokens.auth_orivo);
    // Compared before the new id is stored below. With "A" stored, a login as "A" gives "N" and
    // "False"; a login as "B", or a first login with nothing stored, gives "Y" and "True".
    const bool sameMember = settings->GetValue(kSettingMyId) == tokens.cmn_orivo;
    Store(*settings, kSettingSnapToolLoginChange, sameMember ? u"N" : u"Y");
    Store(*settings, kSettingBgmLoginChange, sameMember ? kFalse : kTrue);
    Store(*settings, kSettingMyId, tokens.cmn_orivo);
    Store(*settings, kSettingUserName, m_request.GetLogin().name);
    Store(*settings, kSettingAutoLogin, m_loginData.AutoLogin == 1 ? kTrue : kFalse);
    Store(*settings, kSettingSaveId, m_loginData.SaveId == 1 ? kTrue : kFalse);
    settings->SetLoggedIn(1);
    // The typed id is stored only when the member asked for it. Otherwise the earlier
    // kSettingSavedId stays as it is and kSettingSaveId says "False".
    if (m_loginData.SaveId == 1) {
        Store(*settings, kSettingSavedId, m_loginData.Id);
    }
    // Saved after the last value is set, so the tokens, the member id and the login options are
    // written out together.
    settings->Save();
    // The password has done its work; nothing keeps it.
    m_loginData.WipePassword();
}

void CLoginProgressScreen::ContinueAfterLogin(const CString& previousMemberId)
{
    CScreenManager* screens = GetScreenManager();
    switch (GetLaunchMode(m_launchMode).afterLogin) {
    case EAfterLogin::BackWithImport: {
        const CString now = CSettingsStore::GetInstance()->GetValue(kSettingMyId);
        // No earlier member counts as another one: "" then "A" gives true, "A" then "A" false, "A"
        // then "B" true.
        HandBack(1, SLoginResult{.left = ELoginLeft::LoggedIn,
                                 .otherMember = previousMemberId.IsEmpty() || now != previousMemberId});
        break;
    }
    case EAfterLogin::ReplaceWithAlbum:
        screens->ReplaceTopScreen(NewScreen(SAlbumEntryOpening{}), nullptr);
        break;
    case EAfterLogin::ContinueLaunch:
        // The pending transition and the timer are ended first, because this path neither goes
        // back nor replaces the screen. The message is posted rather than sent, so the main window
        // handles it after this answer's handling has returned.
        EndPendingTransition(EPending::Cancel);
        StopAnimation();
        PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_LAUNCH_CONTINUE, LAUNCH_NOTIFICATION,
                     0);
        break;
    default:
        // A successful login goes back with 1, where a closed refusal box goes back with 0.
        screens->GoBack(1, nullptr);
        break;
    }
}

CPage* CreateLoginProgressScreen(SLoginProgressOpening opening)
{
    // The constructor takes its own copy of the login data; the password in this parameter is
    // wiped by the CLoginData destructor when the parameter goes.
    return new CLoginProgressScreen(opening);
}
