/*
 * Runs the part of a text form that does not depend on the kind of field: title bar, option row,
 * ruled page and the way out. A derived screen attaches its field, calls SetUpTitleAndOptions
 * whenever its page is set up, and later adds the option row and moves the waiting initial text
 * into the field. Leaving gathers the field's text and the check box into a result, which goes out
 * through the derived HandBackInput. An address from the picker comes back as new initial text and
 * starts another set-up.
 */
#include "screens/writing/forms/InputFormScreen.h"

#include "screens/common/ScreenBox.h"
#include "screens/writing/forms/AddressPickerScreen.h"

#include "shell/Application.h"
#include "shell/ImageResourceStore.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/ControlDrawing.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageCheckBox.h"
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

namespace {

constexpr COLORREF kCaretColor = 0x969696;
constexpr COLORREF kCheckBoxBackground = 0xE7E7E7;
constexpr int kOptionNormalImage = 220;
constexpr int kOptionPressedImage = 221;
constexpr int kUncheckedImage = 655;
constexpr int kCheckedImage = 656;
constexpr RECT kOptionRect{124, 230, 358, 290};
constexpr RECT kCheckBoxRect{134, 240, 175, 281};
constexpr int kOptionHeight = kOptionRect.bottom - kOptionRect.top;
constexpr int kCheckBoxInset = kCheckBoxRect.top - kOptionRect.top;
constexpr int kCheckBoxSize = kCheckBoxRect.bottom - kCheckBoxRect.top;
// The extra space between the lines of a multi-line field: its lines are 64 pixels apart.
constexpr int kFieldLineSpacing = 36;

} // namespace

CImage* CInputFormScreen::GetResourceImage(int id, COLORREF color)
{
    return CImageResourceStore::GetInstance()->GetImage(id, color);
}

CInputFormScreen::CInputFormScreen(EHandBack handBack, const CString& title, EInputLines lines,
                                   EInputLanguage language, const CString& initialText, ESecretOption secret,
                                   ETextRequired required)
    : m_editInputMode(static_cast<int>(language)), m_lines(lines), m_title(title), m_handBack(handBack),
      m_initialText(initialText), m_secretOption(secret == ESecretOption::Shown ? 1 : 0),
      m_textRequired(required)
{
    // A single-line form keeps image 0, which makes Paint skip the rules. The pitch of 64 equals
    // the distance between the lines of a multi-line field, so the text keeps step with the rules.
    if (lines == EInputLines::Several) {
        m_ruledLineImage = kRuledLineImage;
        m_ruledLineX = 0;
        m_ruledLineY = 151;
        m_ruledLinePitch = 64;
    }
}

CInputFormScreen::~CInputFormScreen()
{
    delete m_checkBox;
    m_checkBox = nullptr;
}

void CInputFormScreen::SetInitialText(LPCWSTR text)
{
    // Null keeps the text already waiting, while an empty string clears it.
    if (text != nullptr) {
        m_initialText = text;
    }
}

// Call this from the derived constructor's body, when its member field exists. It must come before
// the form can be left or the picker opened, since both read m_editField. A maxChars of 0 or less
// keeps the field's own limit.
void CInputFormScreen::AttachEditField(CEditField* field, int maxChars)
{
    m_editField = field;
    if (maxChars > 0) {
        field->SetMaxChars(maxChars);
    }
    if (m_lines == EInputLines::Several) {
        field->SetLineHeight(kFieldLineSpacing);
    }
}

void CInputFormScreen::SetUpEditField(CEditField* field)
{
    field->SetMultiLine(m_lines == EInputLines::Several);
    SetUpFieldLook(field, CFontTable::GetInstance()->GetFont28());
    field->CreateFromRect(kEditFieldId, &m_editRect);
}

void CInputFormScreen::SetUpFieldLook(CEditField* field, HFONT font)
{
    field->SetFont(font);
    field->SetBackColor(kWhiteBackground);
    field->SetBorderColor(kWhiteBackground);
    field->SetTextColor(kDarkText);
    field->m_focusedTextColor = kDarkText;
    field->SetCaretColor(kCaretColor);
    // A transparent field lets the ruled lines, which the page paints beneath it, show through.
    field->SetTransparent(true);
}

// Both options use the same m_optionButton. If both are switched on, the secret option is made
// second, so its caption, id and action are the ones set last.
void CInputFormScreen::SetUpTitleAndOptions(const CImagePair* left)
{
    AddTitleBar(left);
    if (m_addressOption != 0) {
        PlaceOptionButton(kAddressButtonId, u"상용주소");
        m_optionButton.m_clicked.Bind(*this, &CInputFormScreen::OpenAddressPicker);
    }
    if (m_secretOption != 0) {
        CreateSecretOption();
    }
}

void CInputFormScreen::AddTitleBar(const CImagePair* left)
{
    // m_ownedControls owns the bar; the child list just refers to it. Each set-up makes a new one.
    auto* titleBar = m_ownedControls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, m_title.GetString(), left, &kDoneButtonImages);
    titleBar->SetButtonActions([this] { Leave(INPUT_RESULT_CANCELLED); },
                               [this] { Leave(INPUT_RESULT_CONFIRMED); });
    AddChild(titleBar);
}

void CInputFormScreen::PlaceOptionButton(int id, const WCHAR* caption)
{
    m_optionButton.m_caption = CString(caption);
    m_optionStyle.Set(kWhiteText, kCentredLine, false, 0);
    m_optionStyle.m_transparent = 1;
    m_optionButton.SetTextStyles(m_optionStyle, &m_optionStyle, nullptr, nullptr);
    m_optionButton.SetImages(GetResourceImage(kOptionNormalImage, kWhiteBackground),
                             GetResourceImage(kOptionPressedImage, kWhiteBackground), nullptr, nullptr);
    m_optionButton.Place(id, kOptionRect.left, kOptionRect.top, kOptionRect.right - kOptionRect.left,
                         kOptionRect.bottom - kOptionRect.top);
}

// The picked text waits in m_initialText until PutInitialText moves it into the field, which the
// line input screen does when it is activated.
void CInputFormScreen::TakeAddressResult(const SPickedAddress& picked)
{
    m_initialText = picked.text;
    SetUpPage();
}

void CInputFormScreen::CreateSecretOption()
{
    PlaceOptionButton(kSecretCaptionId, u"   비밀로 하기");
    // A tap on the caption toggles the box too. The lambda reads m_checkBox at the tap, so it
    // finds the box created below.
    m_optionButton.m_clicked.Set([this] { m_checkBox->Toggle(); });
    if (m_checkBox != nullptr) {
        m_checkBox->Release();
        delete m_checkBox;
    }
    m_checkBox = new CImageCheckBox;
    m_checkBox->SetImages(GetResourceImage(kUncheckedImage, kCheckBoxBackground),
                          GetResourceImage(kCheckedImage, kCheckBoxBackground), nullptr, nullptr);
    m_checkBox->Create(kSecretCheckBoxId, kCheckBoxRect.left, kCheckBoxRect.top,
                       kCheckBoxRect.right - kCheckBoxRect.left, kCheckBoxRect.bottom - kCheckBoxRect.top);
}

// The check box lies within the button's rectangle, so it is added after the button to lie above
// it.
void CInputFormScreen::AddOptionRow()
{
    AddChild(&m_optionButton);
    if (m_secretOption != 0 && m_checkBox != nullptr) {
        AddChild(m_checkBox);
    }
}

// Moves both rectangles by the same amount, keeping the box 10 pixels below the button's top. For
// top 500 the button spans 500 to 560 and the box 510 to 551; the x positions stay.
void CInputFormScreen::MoveSecretOption(int top)
{
    m_optionButton.m_rect = RECT{kOptionRect.left, top, kOptionRect.right, top + kOptionHeight};
    if (m_checkBox != nullptr) {
        const int boxTop = top + kCheckBoxInset;
        m_checkBox->m_rect = RECT{kCheckBoxRect.left, boxTop, kCheckBoxRect.right, boxTop + kCheckBoxSize};
    }
}

void CInputFormScreen::PutInitialText(CEditField* field)
{
    if (!m_initialText.IsEmpty()) {
        field->SetNativeText(m_initialText.GetString());
        // Emptied so that a later call, such as on the next activation, does not overwrite what
        // the member has typed since.
        m_initialText.Empty();
    }
}

void CInputFormScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT page{x, y, x + GetWidth(), y + GetHeight()};
    // The page colour comes first, then the rules, then the children, because each layer would
    // cover the one before it. Without a field the page is white.
    FillSolidRect(dc, &page, m_editField != nullptr ? m_editField->GetBackColor() : kWhiteBackground);
    if (m_ruledLineImage != 0) {
        if (CImage* line = GetResourceImage(m_ruledLineImage, kUndecodedColor)) {
            for (int i = 0; i < kRuledLineCount; ++i) {
                // The ten rules of a multi-line form run from y 151 to 151 + 9 * 64 = 727,
                // relative to the page.
                line->Draw(dc, x + m_ruledLineX, y + m_ruledLineY + i * m_ruledLinePitch, 0);
            }
        }
    }
    CContainer::Paint(dc, clip, x, y);
}

// With EHandBack::Nothing both title bar buttons do nothing, and the input panel stays as it is.
void CInputFormScreen::Leave(EInputResultCode left)
{
    if (m_handBack == EHandBack::Nothing) {
        return;
    }
    // A form without a check box reports 0.
    const int secret = (m_checkBox != nullptr && m_checkBox->IsChecked()) ? 1 : 0;
    if (m_hidesPanelBeforeLeaving) {
        m_editField->ShowInputPanel(false);
    }
    CString text = m_editField->GetText();
    // Cancelling skips this test, so a cancelled result can carry an empty text, as can a
    // confirmed one when the text is optional. The text is not trimmed: spaces alone count as
    // content.
    if (left == INPUT_RESULT_CONFIRMED && text.IsEmpty() && m_textRequired == ETextRequired::Required) {
        ShowNotice({u"내용을 입력하세요"});
        return;
    }
    m_lastResult = {.m_code = left, .m_text = std::move(text), .m_secret = secret};
    // The result is passed by value, so m_lastResult keeps its own copy for GetResult.
    HandBackInput(m_lastResult);
}

void CInputFormScreen::OpenAddressPicker()
{
    if (m_hidesPanelBeforeLeaving) {
        m_editField->ShowInputPanel(false);
    }
    CString text = m_editField->GetText();
    const int at = text.Find(u'@');
    // With the cut switched on, "user@host" goes to the picker as "user" and "@host" as an empty
    // text; a text without the sign goes whole.
    if (m_cutsAddressAtSign && at >= 0) {
        text = text.Left(at);
    }
    // The picker's answer arrives later in TakeAddressResult, which replaces the waiting text and
    // sets the page up again.
    m_results.OpenForResult(SAddressPickerOpening{.handBack = EHandBack::ToOpener, .text = text},
                            [this](const SPickedAddress& picked) { TakeAddressResult(picked); });
}
