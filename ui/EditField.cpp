/*
 * Joins a drawn text model to a native edit window that exists while the field has the focus.
 * Typing reaches the model through MirrorNativeState, which also tells the owner; painting reads
 * only the model. SetFocus drives the rest: the input panel and its menu bar, the native window,
 * the blink timer and the text colour. Both the destructor and Release take down the window and
 * menu bar, but only the destructor deletes the model.
 */
#include "ui/EditField.h"

#include "ui/Container.h"
#include "ui/ControlFocus.h"
#include "ui/InputPanelData.h"
#include "ui/MainWindow.h"
#include "ui/MultiLineTextModel.h"
#include "ui/SingleLineTextModel.h"

#include "platform/Imm.h"
#include "platform/Shell.h"
#include "platform/Sip.h"
#include "platform/Window.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Task bar and start icon shown, input-panel button hidden.
constexpr DWORD kEditingFullScreen = SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON;
// Task bar and start icon shown.
constexpr DWORD kReactivatedFullScreen = SHFS_SHOWTASKBAR | SHFS_SHOWSTARTICON;

int PanelDataOf(int mode)
{
    switch (mode) {
    case INPUT_MODE_KOREAN:
        return 4;
    case INPUT_MODE_ENGLISH:
        return 2;
    default:
        return 0;
    }
}

} // namespace

CEditField::CEditField() : m_model(new CSingleLineTextModel)
{}

CEditField::~CEditField()
{
    // The native window was created with a pointer to this field, so it goes first, while the
    // model is still there.
    m_nativeEdit.Destroy();
    StopBlink();
    DestroyMenuBar();
    delete m_model;
    m_model = nullptr;
}

bool CEditField::OnCreate()
{
    m_model->SetRect(&m_rect);
    return true;
}

void CEditField::Release()
{
    m_nativeEdit.Destroy();
    DestroyMenuBar();
    m_multiLine = 0;
    m_notify = 0;
    // A field that was never created has id 0 and skips the base release.
    if (m_id != 0) {
        CWidget::Release();
    }
}

void CEditField::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    PaintModel(dc, x, y, ECaretPlacement::AsInParent);
}

void CEditField::PaintModel(CDC* dc, int x, int y, ECaretPlacement caret)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    m_model->DrawBackground(dc, &area);
    m_model->DrawFrame(dc, &area);
    m_model->DrawText(dc, &area);
    // During a composition the caret part is drawn whatever the blink phase, so the text being
    // composed does not flicker.
    if (m_blinkPhase == 0 && m_model->GetCompositionLength() <= 0) {
        return;
    }
    if (caret == ECaretPlacement::FromFieldTop) {
        m_model->DrawCaretAt(dc, &area);
    } else {
        m_model->DrawCaret(dc, &area);
    }
}

void CEditField::OnTimer(UINT id)
{
    // The phase stands still while something is being composed. Otherwise it flips on every tick,
    // so at 500 ms the caret shows for half of each second.
    if (id != m_blinkTimer || m_model->GetCompositionLength() > 0) {
        return;
    }
    Invalidate();
    m_blinkPhase = m_blinkPhase != 0 ? 0 : 1;
}

void CEditField::SetFocus(bool focused)
{
    // On gaining focus the panel and input mode come before the native window. On losing it, the
    // composition is settled in the model after the window is gone, and the unfocused state is set
    // before Recalc lays the text out again.
    ShowInputPanel(focused);
    if (focused) {
        CreateNativeWindow();
    } else {
        m_model->SetTextColor(m_unfocusedTextColor);
        m_nativeEdit.Destroy();
        StopBlink();
        m_blinkPhase = 0;
        m_model->SetHintShown(false);
        FinishComposition();
    }
    m_model->SetFocused(focused);
    if (!focused) {
        // A password's last character is hidden again.
        m_model->Recalc();
    }
    Invalidate();
}

namespace {

// The fields below the control that are shown, in the order they stand in it.
void CollectShownFields(CControl* control, std::vector<CEditField*>& fields)
{
    // A hidden or uncreated control ends the walk for its whole subtree, so a visible field inside
    // a hidden container is not collected.
    if (control->m_visible == 0 || control->m_id == 0) {
        return;
    }
    if (auto* field = dynamic_cast<CEditField*>(control)) {
        fields.push_back(field);
    }
    if (const auto* container = dynamic_cast<CContainer*>(control)) {
        const CControlPointerList& children = container->GetChildren();
        for (POSITION position = children.GetHeadPosition(); position != nullptr;) {
            CollectShownFields(children.GetNext(position), fields);
        }
    }
}

} // namespace

void CEditField::FocusNextField()
{
    // The search starts from the topmost parent, so fields in other containers of the same screen
    // are found too.
    CControl* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    std::vector<CEditField*> fields;
    CollectShownFields(root, fields);
    const auto at = std::find(fields.begin(), fields.end(), this);
    if (at == fields.end() || fields.size() < 2) {
        return;
    }
    // With fields A, B and C, focus goes from A to B and from C back to A.
    const auto next = std::next(at) != fields.end() ? std::next(at) : fields.begin();
    SetFocusControl(*next);
}

// What the input method was composing stays as typed text, the caret behind it.
void CEditField::FinishComposition()
{
    // The composed characters are already in the text, starting at the caret, so only the caret
    // has to move. With 5 characters, caret 3 and composition 1 it goes to 4. The clamps keep
    // caret plus composition within the text.
    const int length = m_model->GetText().GetLength();
    const int caret = std::clamp(m_model->GetCaretIndex(), 0, length);
    const int composed = std::clamp(m_model->GetCompositionLength(), 0, length - caret);
    if (composed > 0) {
        m_model->SetCaret(caret + composed, 0);
        m_model->Recalc();
    }
}

void CEditField::CreateNativeWindow()
{
    // Used both on gaining focus and by Reactivate. The character limit is set before the text is
    // put in, and an empty model leaves the new window untouched.
    m_nativeEdit.Create(this);
    m_nativeEdit.SetLimit(m_maxChars);
    if (m_blinkEnabled != 0) {
        StartBlink(kBlinkInterval);
    } else {
        // A caret that does not blink stays shown while the field has the focus.
        m_blinkPhase = 1;
    }
    m_model->SetTextColor(m_focusedTextColor);
    // Whatever the model holds goes back into the window, a text equal to the hint included.
    const CString text = m_model->GetText();
    if (!text.IsEmpty()) {
        m_nativeEdit.SetText(text.GetString());
    }
}

int CEditField::OnPenDown(const POINT* point)
{
    m_pressed = 1;
    return CWidget::OnPenDown(point);
}

int CEditField::OnPenUp(const POINT* point)
{
    // Clearing the flag means that a pen-up without a press on this field before it does not open
    // the panel.
    if (m_pressed != 0) {
        m_pressed = 0;
        ShowInputPanel(true);
    }
    return CWidget::OnPenUp(point);
}

void CEditField::Reactivate(bool on)
{
    if (on) {
        // A field without a native window does not get one here; only an existing one is rebuilt,
        // which also restarts the blink that the call with false had stopped.
        if (m_nativeEdit.GetWindow() != nullptr) {
            m_nativeEdit.Destroy();
            CreateNativeWindow();
        }
        DestroyMenuBar();
        ::SHFullScreen(GetMainWindow(), kReactivatedFullScreen);
    } else {
        StopBlink();
    }
    Invalidate();
}

void CEditField::SetMultiLine(bool multiLine)
{
    m_multiLine = multiLine ? 1 : 0;
    // The model's own kind is compared, not m_multiLine, because Release clears the flag but
    // leaves the model as it was.
    if (m_model->IsMultiLine() == multiLine) {
        return;
    }
    // The new model copies from the old one, so the old one is deleted afterwards. Pointers taken
    // earlier from GetModel are invalid from then on.
    CTextModel* replacement = multiLine ? static_cast<CTextModel*>(new CMultiLineTextModel(*m_model))
                                        : static_cast<CTextModel*>(new CSingleLineTextModel(*m_model));
    delete m_model;
    m_model = replacement;
}

void CEditField::SetHintText(LPCWSTR text)
{
    m_model->SetPlaceholder(text);
}

void CEditField::SetFont(HFONT font)
{
    m_model->SetFont(font);
}

void CEditField::SetTextColor(COLORREF color)
{
    // The colour is kept because focus switches the model to m_focusedTextColor, and losing focus
    // has to bring this one back.
    m_unfocusedTextColor = color;
    m_model->SetTextColor(color);
}

void CEditField::SetBackColor(COLORREF color)
{
    m_model->SetBackColor(color);
}

COLORREF CEditField::GetBackColor() const
{
    return m_model->GetBackColor();
}

void CEditField::SetBorderColor(COLORREF color)
{
    m_model->SetFrameColor(color);
}

void CEditField::SetCaretColor(COLORREF color)
{
    m_model->SetCaretColor(color);
}

void CEditField::SetTransparent(bool transparent)
{
    m_model->SetTransparent(transparent);
}

void CEditField::SetLineHeight(int spacing)
{
    m_model->SetLineSpacing(spacing);
}

void CEditField::SetPasswordMode(bool password)
{
    m_model->SetPasswordMode(password);
}

void CEditField::SetHintShown(bool shown)
{
    m_model->SetHintShown(shown);
}

void CEditField::SetInputMode(int mode)
{
    m_inputMode = mode;
    HWND window = GetMainWindow();
    if (HIMC context = ::ImmGetContext(window)) {
        // The mode goes into the high word and bit 0 is set for all but English: Korean gives
        // 0x10001, English 0x20000, the default 1.
        const DWORD conversion = (static_cast<DWORD>(mode) << 16) | (mode != INPUT_MODE_ENGLISH ? 1u : 0u);
        ::ImmSetConversionStatus(context, conversion, 0);
        ::ImmReleaseContext(window, context);
    }
    SetSipImData(PanelDataOf(mode));
}

void CEditField::SetText(LPCWSTR text)
{
    m_model->SetText(text);
    if (!m_model->IsMultiLine()) {
        m_model->SetDisplayText(text);
    }
}

CString CEditField::GetText() const
{
    return m_model->GetText();
}

int CEditField::SetNativeText(LPCWSTR text)
{
    if (text != nullptr) {
        m_nativeEdit.SetText(text);
    }
    return 0;
}

void CEditField::NotifyChanged()
{
    if (m_notify != 0) {
        m_changed.Call();
    }
}

void CEditField::MirrorNativeState(const CString& text, int selectionStart, int selectionEnd)
{
    m_limitedText = text;
    SetText(text.GetString());
    // SetCaret takes a start and a length, so a selection from 2 to 5 becomes 2 and 3. The owner
    // is notified only after text, caret and layout are updated, so GetText in its callback
    // returns the new text.
    m_model->SetCaret(selectionStart, selectionEnd - selectionStart);
    m_model->Recalc();
    NotifyChanged();
    Invalidate();
}

void CEditField::ShowInputPanel(bool show)
{
    if (!show) {
        ::SipShowIM(SIPF_OFF);
        HideInputMenuBar();
        return;
    }
    // The mode is applied each time the panel opens, as the input context belongs to the main
    // window and another field may have changed it.
    SetInputMode(m_inputMode);
    // An existing menu bar is reused. If creation fails the handle stays null and the next call
    // tries again.
    if (m_menuBar == nullptr) {
        SHMENUBARINFO info{};
        info.cbSize = sizeof(SHMENUBARINFO);
        info.hwndParent = GetMainWindow();
        if (::SHCreateMenuBar(&info)) {
            m_menuBar = info.hwndMB;
        }
    }
    ::SipShowIM(SIPF_ON);
}

void CEditField::HideInputMenuBar()
{
    DestroyMenuBar();
    ::SHFullScreen(GetMainWindow(), kEditingFullScreen);
}

void CEditField::DestroyMenuBar()
{
    // Clearing the handle lets Release, the destructor and hiding the panel each call this without
    // destroying a bar twice.
    if (m_menuBar != nullptr) {
        ::DestroyWindow(m_menuBar);
        m_menuBar = nullptr;
    }
}

void CEditField::StartBlink(UINT interval)
{
    // A running timer is stopped first, otherwise its id would be overwritten and it could no
    // longer be killed. The id returned may be above 6000 when another control holds that one, so
    // OnTimer compares with m_blinkTimer, not with the base.
    StopBlink();
    m_blinkTimer = SetTimer(kBlinkTimerBase, interval);
}

void CEditField::StopBlink()
{
    if (m_blinkTimer != 0) {
        KillTimer(m_blinkTimer);
        m_blinkTimer = 0;
    }
}
