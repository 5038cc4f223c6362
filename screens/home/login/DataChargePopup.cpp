/*
 * Decides whether the charge notice is due, shows it as an overlay and reports the member's choice
 * to the caller's function. ShowIfNeeded asks IsNeeded, which looks at the run flag first and the
 * settings key second; Confirm is what writes both. The run flags are shared by all popups and
 * outlive each of them. While the notice is up, only presses on its box and two buttons are passed
 * on to the page.
 */
#include "screens/home/login/DataChargePopup.h"

#include "screens/home/login/NoticePanel.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingNames.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"

#include "platform/Messages.h"

#include <utility>

namespace {

constexpr int kFirstFlaggedKind = DATA_CHARGE_CONTACTS;
constexpr int kLastFlaggedKind = DATA_CHARGE_THIS_PROGRAM;
constexpr int kBackgroundImage = 210;
constexpr int kBoxUncheckedImage = 2;
constexpr int kBoxCheckedImage = 3;
constexpr int kBoxPressedImage = 4;

// One slot per flagged kind, indexed by the kind minus 100: kind 100 uses slot 0, kind 105 slot 5.
// Kind 106 would fall past the end, so IsFlaggedKind must hold before any access.
int g_runFlags[kLastFlaggedKind - kFirstFlaggedKind + 1] = {};

bool IsFlaggedKind(int kind)
{
    return kind >= kFirstFlaggedKind && kind <= kLastFlaggedKind;
}

CImage* Picture(int id)
{
    return GetSourceImage(id, kUndecodedColor);
}

// The right and bottom edges lie outside: a rect from 53 to 240 holds x 239 but not 240, so two
// controls that touch never both claim a point.
bool Contains(const RECT& rect, const POINT* point)
{
    return point->x >= rect.left && point->x < rect.right && point->y >= rect.top && point->y < rect.bottom;
}

} // namespace

int CDataChargePopup::ShowIfNeeded(TBoxAnswer onAnswer, int kind)
{
    // The function moves into the popup before the test. When no notice is needed it is destroyed
    // with the popup, uncalled, and the caller goes on by itself.
    auto* popup = new CDataChargePopup(std::move(onAnswer), kind);
    if (!IsNeeded(kind)) {
        delete popup;
        return 0;
    }
    GetScreenManager()->OpenOverlay(popup, nullptr);
    return 1;
}

bool CDataChargePopup::IsNeeded(int kind)
{
    // A kind without a flag, such as 106, has no key either, so its notice is due each time.
    if (!IsFlaggedKind(kind)) {
        return true;
    }
    if (IsConfirmedThisRun(kind)) {
        return false;
    }
    // Without a settings store the notice is shown. With one, only the exact value "True" holds it
    // back, so a missing or different value counts as not confirmed.
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings == nullptr || settings->GetValue(GetPassKey(kind)) != CString(u"True");
}

bool CDataChargePopup::IsConfirmedThisRun(int kind)
{
    return IsFlaggedKind(kind) && g_runFlags[kind - kFirstFlaggedKind] != 0;
}

void CDataChargePopup::ForgetRunFlags()
{
    for (int& flag : g_runFlags) {
        flag = 0;
    }
}

LPCWSTR CDataChargePopup::GetPassKey(int kind)
{
    // The kinds with a key are exactly the flagged ones. Others get null, which is why IsNeeded
    // and Confirm test IsFlaggedKind before they use the key.
    switch (kind) {
    case DATA_CHARGE_CONTACTS:
        return kSettingBillingContactsPass;
    case DATA_CHARGE_IMPORT:
        return kSettingBillingImportPass;
    case DATA_CHARGE_MESSENGER:
        return kSettingBillingMessengerPass;
    case DATA_CHARGE_WRITE:
        return kSettingBillingWritePass;
    case DATA_CHARGE_UPLOAD_TOOL:
        return kSettingSnapNetworkPass;
    case DATA_CHARGE_THIS_PROGRAM:
        return kSettingOrivoNetworkPass;
    default:
        return nullptr;
    }
}

CDataChargePopup::CDataChargePopup(TBoxAnswer onAnswer, int kind)
    : m_kind(kind), m_onAnswer(std::move(onAnswer))
{}

CDataChargePopup::~CDataChargePopup()
{
    m_controls.DeleteAll();
}

void CDataChargePopup::OnArgs(CNavArg* /*argument*/)
{
    Build();
    GetScreenManager()->CompleteTransition();
}

void CDataChargePopup::Build()
{
    m_backgroundShown = 1;
    CFontTable* fonts = CFontTable::GetInstance();

    // The two buttons are placed on this panel, the texts and the check box on the popup itself.
    // The panel must therefore exist before the AddNoticeButton calls.
    m_panel = m_controls.Add(new CContainer);
    m_panel->CreateAutoId(0, 0, 480, 800);
    AddChild(m_panel);

    AddNoticeTitle(m_controls, *this, u"무선 네트워크 접속");
    AddNoticeBody(m_controls, *this, 283);
    AddNoticeText(m_controls, *this, RECT{63, 302, 418, 331}, u"무선네트워크에접속합니다.",
                  fonts->GetFont28(), kGreyText, kCentredWrappedMiddle, nullptr);
    AddNoticeSeparator(m_controls, *this);
    // The styles are passed by address and so are members: they outlast the controls, which the
    // destructor deletes before any member goes.
    m_chargeStyle.Set(kNoticeBrown, kMiddle, false, 20);
    m_chargeStyle.m_transparent = 1;
    AddNoticeText(m_controls, *this, RECT{83, 407, 403, 451},
                  u"가입하신 요금제에 따라 3G망 접속시\n별도 과금이 될 수 있습니다.", fonts->GetFont18(),
                  kNoticeBrown, kMiddle, &m_chargeStyle);
    AddNoticeText(m_controls, *this, RECT{53, 484, 428, 503}, u"이 창을 다시 보지않음      ",
                  fonts->GetFont18(), kNoticeBrown, kCentredWrapped, nullptr);

    m_checkBox = m_controls.Add(new CImageCheckBox);
    m_checkBox->SetImages(Picture(kBoxUncheckedImage), Picture(kBoxCheckedImage), Picture(kBoxPressedImage),
                          Picture(kBoxPressedImage));
    m_checkBox->Create(kCheckBoxId, 317, 471, 45, 45);
    AddChild(m_checkBox);

    SetNoticeButtonStyles(m_buttonStyle, m_pressedButtonStyle);
    m_okButton = AddNoticeButton(m_controls, *m_panel, kOkId, 53, 187, u"확인", kNoticeOkImages,
                                 m_buttonStyle, &m_pressedButtonStyle);
    m_okButton->m_clicked.Bind(*this, &CDataChargePopup::Confirm);
    m_cancelButton = AddNoticeButton(m_controls, *m_panel, kCancelId, 240, 188, u"취소", kNoticeCancelImages,
                                     m_buttonStyle, &m_pressedButtonStyle);
    m_cancelButton->m_clicked.Set([this] { Close(EBoxAnswer::No); });
}

void CDataChargePopup::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_backgroundShown != 0) {
        if (CImage* background = Picture(kBackgroundImage)) {
            background->Draw(dc, x, clip->top, 0);
        }
    }
    CPage::Paint(dc, clip, x, y);
}

bool CDataChargePopup::IsOnControl(const POINT* point) const
{
    // The pointers are null until Build has run, so an early press finds no control. The panel is
    // left out on purpose of the test: a press on its bare area counts as outside.
    for (const CControl* control :
         {static_cast<const CControl*>(m_checkBox), static_cast<const CControl*>(m_okButton),
          static_cast<const CControl*>(m_cancelButton)}) {
        if (control != nullptr && Contains(control->m_rect, point)) {
            return true;
        }
    }
    return false;
}

int CDataChargePopup::OnPenDown(const POINT* point)
{
    return IsOnControl(point) ? CPage::OnPenDown(point) : 1;
}

int CDataChargePopup::OnPenUp(const POINT* point)
{
    return IsOnControl(point) ? CPage::OnPenUp(point) : 1;
}

void CDataChargePopup::OnKeyDown(UINT key)
{
    // Esc goes through the Cancel button's click, so both end in the same Close with No.
    if (key == VK_ESCAPE && m_cancelButton != nullptr) {
        m_cancelButton->OnClick();
    }
}

void CDataChargePopup::Confirm()
{
    // Each OK sets the run flag; the ticked box only adds the lasting key. For kind 105, OK sets
    // slot 5, and with the tick the next run finds "True" too. Cancel comes nowhere near this, so
    // a tick is dropped with it. Both are written before Close, whose function may ask IsNeeded
    // again.
    if (IsFlaggedKind(m_kind)) {
        g_runFlags[m_kind - kFirstFlaggedKind] = 1;
        CSettingsStore* settings = CSettingsStore::GetInstance();
        if (m_checkBox != nullptr && m_checkBox->IsChecked() && settings != nullptr) {
            settings->SetValue(GetPassKey(m_kind), u"True");
        }
    }
    Close(EBoxAnswer::Yes);
}

void CDataChargePopup::Close(EBoxAnswer answer)
{
    // The function may open the next screen; it is taken out first, so that it runs once.
    const TBoxAnswer onAnswer = std::move(m_onAnswer);
    // A moved-from object need not be empty, so the member is cleared explicitly; a second Close
    // then calls nothing.
    m_onAnswer = nullptr;
    GetScreenManager()->CloseOverlay();
    if (onAnswer) {
        onAnswer(answer);
    }
}
