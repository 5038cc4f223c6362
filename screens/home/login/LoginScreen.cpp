/*
 * Drives the ID and password form from one set of members, m_loginData. Opening the screen and
 * coming back to it both run OnShownAgain, which makes the controls anew, fills them and completes
 * the transition. Submit copies the controls back into m_loginData, and from then on the form is
 * refilled from there and not from the settings. Control then passes through the data-charge
 * notice, where one is due, to ContinueLogin, which opens the next screen. The control pointers
 * hold only until the next BuildForm or Release, since both delete what m_controls owns.
 */
#include "screens/home/login/LoginScreen.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/DataChargePopup.h"
#include "screens/home/login/UpdateResult.h"
#include "shell/Application.h"
#include "shell/HangulKeys.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/ButtonImages.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TitleBar.h"

namespace {

// The form's pictures in the image resource file.
constexpr int kBackgroundImage = 801;
constexpr int kLoginButtonImage = 813;
constexpr int kLoginButtonPressedImage = 814;
constexpr int kFieldBoxImage = 831;
constexpr int kIdCaptionImage = 812;
constexpr int kPasswordCaptionImage = 833;
constexpr int kKeyButtonImage = 815;
constexpr int kKeyButtonPressedImage = 816;
constexpr int kBoxUncheckedImage = 817;
constexpr int kBoxCheckedImage = 818;
constexpr int kBoxPressedImage = 819;
constexpr int kSaveIdCaptionImage = 834;
constexpr int kAutoLoginCaptionImage = 799;
constexpr int kPictureButtonImage = 802;
constexpr int kGuideImage = 803;

constexpr LPCWSTR kHint = u"터치하세요";
constexpr LPCWSTR kTrue = u"True";
constexpr LPCWSTR kFalse = u"False";

// AddPicture reads the same default, kUndecodedColor, as a sign that no background colour was
// asked for.
CImage* Picture(int id, COLORREF color = kUndecodedColor)
{
    return GetSourceImage(id, color);
}

} // namespace

CLoginScreen::CLoginScreen(const SLoginOpening& opening)
    : CTypedScreen(opening), m_launchMode(opening.launchMode), m_backButtonShown(opening.backButtonShown)
{}

CLoginScreen::~CLoginScreen()
{
    m_controls.DeleteAll();
}

void CLoginScreen::Release()
{
    CScreen::Release();
    // The pointers cleared below point into this list, so they must not outlive it.
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_idField = m_passwordField = nullptr;
    m_saveIdBox = m_autoLoginBox = nullptr;
}

void CLoginScreen::OnOpening(const SLoginOpening& /*opening*/)
{
    OnShownAgain();
}

void CLoginScreen::OnShownAgain()
{
    // Settings are read only until the first complete submit. After that m_loginData holds what
    // the member typed, and reading them again would overwrite it when a refused login leads back
    // here.
    if (m_submitted == 0) {
        // Only the exact text "False" turns saving off. Any other value ticks the box and loads
        // the saved id.
        if (ReadSettingValue(kSettingSaveId) == CString(kFalse)) {
            m_loginData.SaveId = 0;
        } else {
            m_loginData.SaveId = 1;
            m_loginData.Id = ReadSettingValue(kSettingSavedId);
        }
    }
    BuildForm();
    FillForm();
    // Completed last, when the controls exist and hold their texts.
    GetScreenManager()->CompleteTransition();
}

void CLoginScreen::BuildForm()
{
    // A screen shown again builds its controls anew; nothing of the last build is kept.
    RemoveAllChildren();
    // The children are taken off the page before this deletes them, so the page keeps no pointer
    // to a freed control. The import bar is a member outside the list: it is only detached and can
    // be added again.
    m_controls.DeleteAll();
    if (m_launchMode == LAUNCH_CONTACTS_IMPORT) {
        // Tab 3 stands for this form; OnImportTab acts on tabs 1 and 2 only.
        m_importTabBar.SetSelected(3);
        m_importTabBar.Create(CImportTabBar::kControlId, 0, 0, 480, 72);
        m_importTabBar.m_tabChosen.Bind(*this, &CLoginScreen::OnImportTab);
        AddChild(&m_importTabBar);
        if (CSettingsStore* settings = CSettingsStore::GetInstance()) {
            settings->SetValue(kSettingContactIeumLogin, kFalse);
        }
    } else {
        m_titleBar = m_controls.Add(new CTitleBar);
        // Null images stand in for the back button when the opening asked for none.
        m_titleBar->Setup(kTitleBarId, u"오리보 로그인", m_backButtonShown ? &kCancelButtonImages : nullptr,
                          nullptr);
        m_titleBar->SetButtonActions([this] { OnBack(); });
        AddChild(m_titleBar);
    }
    // Starts at y 72, right below the import bar, which is 72 high.
    AddPicture(0, 0, 72, 480, 768, kBackgroundImage, kWhiteBackground);
    m_loginButton = m_controls.Add(new CImageButton);
    m_loginButton->SetImages(Picture(kLoginButtonImage), Picture(kLoginButtonPressedImage), nullptr, nullptr);
    m_loginButton->Create(kLoginButtonId, 365, 99, 106, 148);
    m_loginButton->m_clicked.Bind(*this, &CLoginScreen::Submit);
    AddChild(m_loginButton);

    AddPicture(0, 47, 103, 313, 62, kFieldBoxImage, kUndecodedColor);
    m_idField = AddField(kIdFieldId, 56, 120, 300, 50, false);
    AddPicture(0, 15, 123, 20, 21, kIdCaptionImage, kUndecodedColor)->m_transparent = 1;
    AddPicture(0, 47, 172, 314, 62, kFieldBoxImage, kUndecodedColor)->m_transparent = 1;
    // Narrower than the id field to leave room for the key button: it ends at 55 + 238 = 293 and
    // the button runs from 301 to 356, which is also where the id field ends (56 + 300).
    m_passwordField = AddField(kPasswordFieldId, 55, 188, 238, 50, true);
    AddPicture(0, 9, 188, 31, 15, kPasswordCaptionImage, kUndecodedColor)->m_transparent = 1;

    m_keyButton = m_controls.Add(new CImageButton);
    m_keyButton->SetImages(Picture(kKeyButtonImage), Picture(kKeyButtonPressedImage), nullptr, nullptr);
    m_keyButton->Create(kKeyConversionId, 301, 179, 55, 51);
    m_keyButton->m_clicked.Bind(*this, &CLoginScreen::ConvertPasswordKeys);
    AddChild(m_keyButton);

    m_saveIdBox = AddCheckBox(kSaveIdBoxId, 46, m_loginData.SaveId != 0);
    AddPicture(0, 98, 265, 73, 22, kSaveIdCaptionImage, kUndecodedColor)->m_transparent = 1;
    m_autoLoginBox = AddCheckBox(kAutoLoginBoxId, 195, m_loginData.AutoLogin != 0);
    AddPicture(0, 246, 265, 108, 22, kAutoLoginCaptionImage, kUndecodedColor)->m_transparent = 1;

    auto* pictureButton = m_controls.Add(new CImageButton);
    pictureButton->SetImages(Picture(kPictureButtonImage), nullptr, nullptr, nullptr);
    pictureButton->m_notify = 0; // the picture has no action
    pictureButton->CreateAutoId(167, 340, 148, 33);
    AddChild(pictureButton);
    AddPicture(0, 0, 422, 433, 159, kGuideImage, kUndecodedColor);
}

// Id 0 asks for an automatic id. The label is returned so that the caller can still change it, as
// BuildForm does with m_transparent.
CLabel* CLoginScreen::AddPicture(int id, int x, int y, int width, int height, int imageId, COLORREF color)
{
    auto* label = m_controls.Add(new CLabel);
    label->SetImage(Picture(imageId, color));
    if (color != kUndecodedColor) {
        label->m_backgroundColor = color;
    }
    if (id != 0) {
        label->Create(id, x, y, width, height);
    } else {
        label->CreateAutoId(x, y, width, height);
    }
    AddChild(label);
    return label;
}

CEditField* CLoginScreen::AddField(int id, int x, int y, int width, int height, bool password)
{
    auto* field = m_controls.Add(new CEditField);
    field->SetFont(CFontTable::GetInstance()->GetFont24());
    field->SetTransparent(true);
    field->SetBackColor(kWhiteBackground);
    field->SetBorderColor(kWhiteBackground);
    field->m_notify = 1;
    field->SetHintText(kHint);
    field->SetMultiLine(false);
    field->SetInputMode(INPUT_MODE_ENGLISH);
    field->SetPasswordMode(password);
    field->Create(id, x, y, width, height);
    AddChild(field);
    return field;
}

// Both boxes share the row at y 253, so only x differs. No click handler is bound: Submit reads
// the state when it needs it.
CImageCheckBox* CLoginScreen::AddCheckBox(int id, int x, bool checked)
{
    auto* box = m_controls.Add(new CImageCheckBox);
    box->SetImages(Picture(kBoxUncheckedImage), Picture(kBoxCheckedImage), Picture(kBoxPressedImage),
                   Picture(kBoxPressedImage));
    box->m_notify = 1;
    box->Create(id, x, 253, 43, 43);
    box->SetChecked(checked ? 1 : 0, 0);
    AddChild(box);
    return box;
}

void CLoginScreen::FillForm()
{
    // The same two steps for both fields: the hint shows only while the text is empty, so a
    // password kept from an earlier submit comes back without it.
    for (auto [field, text] :
         {std::pair{m_idField, &m_loginData.Id}, std::pair{m_passwordField, &m_loginData.Password}}) {
        field->SetText(text->GetString());
        field->SetHintShown(text->IsEmpty());
    }
    if (CSettingsStore* settings = CSettingsStore::GetInstance()) {
        // Showing the form marks the member as logged out, also when it is shown again after a
        // login attempt.
        settings->SetLoggedIn(0);
    }
    // The stored setting can only tick the box. With any other value the state BuildForm took from
    // m_loginData stays.
    if (ReadSettingValue(kSettingAutoLogin) == CString(kTrue)) {
        m_autoLoginBox->SetChecked(1, 0);
    }
}

void CLoginScreen::OnImportTab(int tab)
{
    // Any other tab, such as the selected tab 3, does nothing.
    if (m_launchMode == LAUNCH_CONTACTS_IMPORT && (tab == 1 || tab == 2)) {
        HandBack(0, SLoginResult{.left = tab == 1 ? ELoginLeft::Back : ELoginLeft::SecondTab});
    }
}

void CLoginScreen::OnBack()
{
    if (m_launchMode == LAUNCH_CONTACTS_ALBUM || m_launchMode == LAUNCH_CONTACTS_IMPORT) {
        HandBack(0, SLoginResult{.left = ELoginLeft::Back});
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CLoginScreen::Submit()
{
    m_loginData.Id = m_idField->GetText();
    // Called before the assignment, while m_loginData still holds the password of the last submit.
    m_loginData.WipePassword();
    m_loginData.Password = m_passwordField->GetText();
    m_loginData.AutoLogin = m_autoLoginBox->IsChecked() ? 1 : 0;
    m_loginData.SaveId = m_saveIdBox->IsChecked() ? 1 : 0;
    // The id is checked first, so with both fields empty only the id notice appears.
    if (m_loginData.Id.IsEmpty()) {
        ShowNotice({u"ID를 입력하세요.", kNoticeTitle});
        return;
    }
    if (m_loginData.Password.IsEmpty()) {
        ShowNotice({u"비밀번호를 입력하세요.", kNoticeTitle});
        return;
    }
    // Set only once both fields are filled, and before the notice: even if the member declines the
    // charge, a rebuilt form keeps the typed data.
    m_submitted = 1;
    // The :: is needed because this class has its own GetLaunchMode without parameters, which
    // would hide the free function.
    const int noticeKind = ::GetLaunchMode(m_launchMode).noticeKind;
    // Evaluated left to right: a notification launch or a mode with notice kind 0 never reaches
    // ShowIfNeeded. A result of 0 from it means going on at once; otherwise the login waits for
    // the tied answer, and anything but Yes leaves the member on the form.
    if (m_launchMode == LAUNCH_NOTIFICATION || noticeKind == 0 ||
        CDataChargePopup::ShowIfNeeded(m_box.Tie([this](EBoxAnswer answer) {
            if (answer == EBoxAnswer::Yes) {
                ContinueLogin();
            }
        }),
                                       noticeKind) == 0) {
        ContinueLogin();
    }
}

void CLoginScreen::ContinueLogin()
{
    // The next screen takes a copy of the login data; this screen stays in the history below it.
    // How the member left the login progress goes past the form to its opener.
    if (m_skipUpdate != 0) {
        // Reached on a submit after the upgrade was declined, so the member is not asked about it
        // twice on the same form.
        OpenForOpener(SLoginProgressOpening{.launchMode = m_launchMode, .login = m_loginData});
        return;
    }
    m_results.OpenForResult(
        SUpdateBeforeLoginOpening{.launchMode = m_launchMode, .login = m_loginData},
        [this](const SUpgradeDeclined& /*declined*/) {
            // The flag lasts as long as this screen object. The form is rebuilt with the typed
            // data, because m_submitted is already set, and the next submit goes straight to the
            // progress screen.
            m_skipUpdate = 1;
            OnShownAgain();
        },
        HandedPast<SLoginResult>());
}

void CLoginScreen::ConvertPasswordKeys()
{
    CString converted;
    const CString text = m_passwordField->GetText();
    // Turns a password typed in Hangul into the Latin keys that were pressed. The hint is Hangul
    // itself, so a field text equal to it is left alone.
    if (HangulToKeyString(text, converted) && text != CString(kHint)) {
        // Only the field changes here; m_loginData takes the converted text at the next Submit.
        m_passwordField->SetText(converted.GetString());
        m_passwordField->Invalidate();
    }
}

CPage* CreateLoginScreen(SLoginOpening opening)
{
    return new CLoginScreen(opening);
}
