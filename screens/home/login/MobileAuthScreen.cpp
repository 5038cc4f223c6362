/*
 * Decides whether the member must accept a network charge notice before going on, and where the
 * launch continues. Each showing runs Continue, which acts once: it goes on directly if the notice
 * was passed before, skips it where automatic login is off, or else shows it and waits for
 * OnNoticeAnswer. The way on is one of three: the update screen, the login progress screen, or a
 * WM_LAUNCH_CONTINUE message to the main window. Which one is taken depends on the launch mode and
 * on whether the opening brought login data in m_login, which may be empty.
 */
#include "screens/home/login/MobileAuthScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/DataChargePopup.h"
#include "screens/home/login/LoginResult.h"
#include "screens/home/login/UpdateResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"

#include "platform/Window.h"

namespace {

constexpr LPCWSTR kTrue = u"True";
constexpr int kBoxUncheckedImage = 655;
constexpr int kBoxCheckedImage = 656;
constexpr int kNoticeWidth = 375;
constexpr int kTextMargin = 31;

// Does nothing without a settings store or with a null key, so callers may pass GetPassKey's
// result unchecked.
void WriteSetting(LPCWSTR key, LPCWSTR value)
{
    if (CSettingsStore* settings = CSettingsStore::GetInstance(); settings != nullptr && key != nullptr) {
        settings->SetValue(key, value);
    }
}

// The data-charge notice kind whose once-per-run flag also passes this notice; 0 for none.
int GetRunFlagKind(int launchMode)
{
    // The two contacts flows have separate kinds, though GetPassKey gives them one stored key: a
    // confirmation for this run covers one flow, a stored pass covers both. Start-up and
    // notification share both.
    switch (launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
        return DATA_CHARGE_IMPORT;
    case LAUNCH_CONTACTS_OTHER_FIRST:
        return DATA_CHARGE_MESSENGER;
    case LAUNCH_UPLOAD_TOOL_LOGIN:
        return DATA_CHARGE_UPLOAD_TOOL;
    case LAUNCH_START_UP:
    case LAUNCH_NOTIFICATION:
        return DATA_CHARGE_THIS_PROGRAM;
    default:
        return 0;
    }
}

// Takes edges and hands Create a size: a rectangle from 80 to 130 becomes a label 50 high. Id 0
// asks for an automatic id. The list owns the label, and the caller adds it to a panel.
CLabel* MakeLabel(CControlList& controls, int id, const RECT& rect, LPCWSTR text, HFONT font, COLORREF color,
                  UINT format)
{
    auto* label = controls.Add(new CLabel);
    label->m_text = text;
    label->m_backgroundColor = kWhiteBackground;
    label->SetStyle(font, color, format, 0, 0, 0, 0);
    label->m_marginLeft = kTextMargin;
    if (id != 0) {
        label->Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    } else {
        label->CreateAutoId(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
    return label;
}

} // namespace

// The base is given the opening through WithoutPassword, while m_login takes the login from the
// full opening, since the screens opened from here need it.
CMobileAuthScreen::CMobileAuthScreen(const SMobileAuthOpening& opening)
    : CTypedScreen(WithoutPassword(opening)), m_login(opening.login), m_launchMode(opening.launchMode)
{}

CMobileAuthScreen::~CMobileAuthScreen()
{
    m_controls.DeleteAll();
}

void CMobileAuthScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
}

// The stored setting that remembers "do not show again" for a mode. Null means that the mode has
// none, so its answer is not stored.
LPCWSTR CMobileAuthScreen::GetPassKey(int launchMode)
{
    switch (launchMode) {
    case LAUNCH_CONTACTS_IMPORT:
    case LAUNCH_CONTACTS_OTHER_FIRST:
        return kSettingContactNetworkPass;
    case LAUNCH_UPLOAD_TOOL_LOGIN:
        return kSettingSnapNetworkPass;
    case LAUNCH_START_UP:
    case LAUNCH_NOTIFICATION:
        return kSettingOrivoNetworkPass;
    default:
        return nullptr;
    }
}

void CMobileAuthScreen::OnOpening(const SMobileAuthOpening& /*opening*/)
{
    OnShownAgain();
}

void CMobileAuthScreen::OnShownAgain()
{
    GetScreenManager()->CompleteTransition();
    Continue();
}

// Two ways to pass: the charge notice was confirmed during this run, or the mode's stored setting
// is exactly "True". Kind 0 has no run flag, so only the setting is looked at.
bool CMobileAuthScreen::IsNoticePassed() const
{
    const int kind = GetRunFlagKind(m_launchMode);
    if (kind != 0 && CDataChargePopup::IsConfirmedThisRun(kind)) {
        return true;
    }
    return ReadSettingValue(GetPassKey(m_launchMode)) == CString(kTrue);
}

void CMobileAuthScreen::Continue()
{
    // Each path below sets m_decided, so being shown again, for instance on the way back from a
    // later screen, neither repeats the notice nor opens a second screen.
    if (m_decided != 0) {
        return;
    }
    if (IsNoticePassed()) {
        m_decided = 1;
        if (!m_login) {
            OpenUpdateScreen();
        } else {
            OpenProgressScreen();
        }
        return;
    }
    // The notice is only for members who log in automatically; without that setting the launch
    // goes on at once.
    if (ReadSettingValue(kSettingAutoLogin) == CString(kTrue)) {
        // The contacts application's own login passes the notice (its import flow only).
        if (m_launchMode == LAUNCH_CONTACTS_IMPORT &&
            ReadSettingValue(kSettingContactPiloonLogin) == CString(kTrue)) {
            FinishWithoutNotice();
        } else {
            ShowNetworkNotice();
        }
        return;
    }
    FinishWithoutNotice();
}

// With login data the progress screen follows in every mode. The switch below is only for a launch
// without it, where the main window is told to go on.
void CMobileAuthScreen::FinishWithoutNotice()
{
    m_decided = 1;
    if (m_login) {
        OpenProgressScreen();
        return;
    }
    switch (m_launchMode) {
    case LAUNCH_UPLOAD_TOOL_LOGIN:
        // The pending transition is cancelled before the main window is told to go on.
        EndPendingTransition(EPending::Cancel);
        PostLaunchContinue(0);
        break;
    case LAUNCH_CONTACTS_IMPORT:
        // Import is the one mode here that posts 1; the others that post send 0.
        PostLaunchContinue(1);
        break;
    case LAUNCH_NOTIFICATION:
        // The notification's own login goes on from the launcher.
        break;
    default:
        // The start-up login, the contacts application's other flows, and a mode of no flow:
        // the main window goes on, so the member is never left on the empty screen.
        PostLaunchContinue(0);
        break;
    }
}

void CMobileAuthScreen::ShowNetworkNotice()
{
    m_noticeOpen = 1;
    // Set when the notice is shown, not when it is answered, so a further showing of the screen
    // cannot put up a second one.
    m_decided = 1;
    m_controls.DeleteAll();
    CFontTable* fonts = CFontTable::GetInstance();

    // The panels and their contents go into m_controls, which deletes them at Release or with the
    // screen. The message box itself is not in that list.
    auto* headingPanel = m_controls.Add(new CContainer);
    headingPanel->Create(kHeadingContainerId, 0, 0, kNoticeWidth, 120);
    CLabel* heading =
        MakeLabel(m_controls, kHeadingId, RECT{0, 0, kNoticeWidth, 120}, u"무선네트워크에접속합니다.",
                  fonts->GetFont28(), kGreyText, kCentredWrappedMiddle);
    // MakeLabel sets only the left margin. With the right one the heading wraps within 375 - 2 *
    // 31 = 313.
    heading->m_marginRight = kTextMargin;
    headingPanel->AddChild(heading);

    auto* chargePanel = m_controls.Add(new CContainer);
    chargePanel->Create(kChargeContainerId, 0, 0, kNoticeWidth, 130);
    // An empty white strip under the charge text. That label starts at x 30, so without the strip
    // the panel's left 30 would not be covered.
    CLabel* band = MakeLabel(m_controls, 0, RECT{0, 0, kNoticeWidth, 80}, u"", nullptr, 0, 0);
    band->m_marginLeft = 0;
    chargePanel->AddChild(band);
    CLabel* charge = MakeLabel(m_controls, 0, RECT{30, 0, 30 + kNoticeWidth, 80},
                               u"가입하신 요금제에 따라 3G망 접속시\n별도 과금이 될 수 있습니다.",
                               fonts->GetFont18(), kNoticeBrown, kMiddle);
    // The style is a member because SetTextStyle gets its address, which must stay valid after
    // this method returns. The same goes for m_checkStyle.
    m_chargeStyle.Set(kNoticeBrown, kMiddle, false, 20);
    m_chargeStyle.m_backgroundColor = kWhiteBackground;
    m_chargeStyle.m_marginLeft = kTextMargin;
    charge->SetTextStyle(&m_chargeStyle);
    chargePanel->AddChild(charge);
    CLabel* checkText = MakeLabel(m_controls, kCheckTextId, RECT{0, 80, kNoticeWidth, 130},
                                  u"이창을다시보지않음    ", fonts->GetFont20(), kGreyText, kCentredWrapped);
    m_checkStyle.m_textColor = kGreyText;
    m_checkStyle.m_format = kCentredWrapped;
    m_checkStyle.m_marginLeft = kTextMargin;
    checkText->SetTextStyle(&m_checkStyle);
    chargePanel->AddChild(checkText);
    auto* box = m_controls.Add(new CImageCheckBox);
    box->SetImages(GetSourceImage(kBoxUncheckedImage, kWhiteBackground),
                   GetSourceImage(kBoxCheckedImage, kWhiteBackground), nullptr, nullptr);
    box->m_notify = 1;
    // OnNoticeAnswer reads this flag and not the box, so it has to flip with each click.
    box->m_clicked.Set([this] { m_dontShowAgain = m_dontShowAgain != 0 ? 0 : 1; });
    // Lies over the right part of the check text's row: 85 to 126 within 80 to 130.
    box->Create(kCheckBoxId, 300, 85, 41, 41);
    chargePanel->AddChild(box);

    auto* notice = new CMessageBox;
    notice->SetLayout(MSGBOX_LAYOUT_CUSTOM);
    notice->SetTitle(u"무선네트워크접속");
    notice->AddControl(headingPanel);
    notice->AddControl(chargePanel);
    // Shown while the screen's opening is still pending, which the notice leaves as it is.
    ShowFilledBox(notice, EBoxButtons::YesNo,
                  m_box.Tie([this](EBoxAnswer answer) { OnNoticeAnswer(answer); }));
}

void CMobileAuthScreen::OnNoticeAnswer(EBoxAnswer answer)
{
    const int mode = m_launchMode;
    // Stored before the check of m_noticeOpen, so a Yes in these two modes is recorded even if the
    // notice no longer counts as open.
    if (answer == EBoxAnswer::Yes && (mode == LAUNCH_START_UP || mode == LAUNCH_NOTIFICATION)) {
        WriteSetting(kSettingBillingPopupClosed, kTrue);
    }
    if (m_noticeOpen == 0) {
        return;
    }
    // Cleared before acting, so a second answer cannot go back, end the program or open a screen
    // again.
    m_noticeOpen = 0;
    if (answer != EBoxAnswer::Yes) {
        // A refusal in the contacts flows returns to the screen below; in the other modes it ends
        // the program.
        if (mode == LAUNCH_CONTACTS_IMPORT || mode == LAUNCH_CONTACTS_OTHER_FIRST) {
            GetScreenManager()->GoBack(0, nullptr);
        } else {
            EndProgram();
        }
        return;
    }
    // An unticked box writes "False", which does not pass IsNoticePassed, so the stored setting
    // lets the notice appear again on a later launch.
    WriteSetting(GetPassKey(mode), m_dontShowAgain != 0 ? kTrue : u"False");
    GoOnAfterNotice();
}

// Differs from the path of a notice passed earlier, where login data leads to the progress screen
// in every mode. Here only start-up does that: an import launch with login data goes through the
// update screen first.
void CMobileAuthScreen::GoOnAfterNotice()
{
    switch (m_launchMode) {
    case LAUNCH_CONTACTS_OTHER_FIRST:
        if (!m_login) {
            PostLaunchContinue(0);
            return;
        }
        break;
    case LAUNCH_NOTIFICATION:
        // The mode itself is the message's wParam, so the main window can tell this from the 0 and
        // 1 posted elsewhere. Login data makes no difference here.
        PostLaunchContinue(LAUNCH_NOTIFICATION);
        return;
    case LAUNCH_START_UP:
        if (m_login) {
            OpenProgressScreen();
            return;
        }
        break;
    default:
        break;
    }
    OpenUpdateScreen();
}

void CMobileAuthScreen::OpenUpdateScreen()
{
    if (!m_login) {
        GetScreenManager()->OpenScreen(NewScreen(SUpdateOpening{.launchMode = m_launchMode}), nullptr);
        return;
    }
    // The upgrade declined shows the notice's flow again; how the member leaves the login goes past
    // this screen.
    m_results.OpenForResult(SUpdateBeforeLoginOpening{.launchMode = m_launchMode, .login = *m_login},
                            LeftWithoutChoice<SUpgradeDeclined>(), HandedPast<SLoginResult>());
}

// The callers above have already checked m_login; the test guards the dereference below for any
// new caller.
void CMobileAuthScreen::OpenProgressScreen()
{
    if (!m_login) {
        // Nothing to log in with: the member goes back.
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    m_results.OpenForResult(SLoginProgressOpening{.launchMode = m_launchMode, .login = *m_login},
                            HandedPast<SLoginResult>());
}

void CMobileAuthScreen::PostLaunchContinue(WPARAM wParam)
{
    // Posted, not sent: the call returns at once and the main window handles the message later
    // from its queue.
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_LAUNCH_CONTINUE, wParam, 0);
}

CPage* CreateMobileAuthScreen(SMobileAuthOpening opening)
{
    return new CMobileAuthScreen(opening);
}
