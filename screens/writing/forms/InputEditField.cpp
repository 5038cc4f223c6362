/*
 * Keeps the input panel, caret and text model in step with the field's focus. SetFocus treats the
 * field as active when it is focused or m_keepActive is set, and passes that state on to the
 * blinking and the model.
 */
#include "screens/writing/forms/InputEditField.h"

#include "ui/TextModel.h"

#include "platform/Sip.h"

namespace {

bool IsInputPanelShown()
{
    SIPINFO info{};
    info.cbSize = sizeof(SIPINFO);
    return SipGetInfo(&info) && (info.fdwFlags & SIPF_ON) != 0;
}

} // namespace

CInputEditField::~CInputEditField()
{
    m_nativeEdit.Destroy();
    m_keepActive = 0;
}

void CInputEditField::SetFocus(bool focused)
{
    const bool active = focused || m_keepActive != 0;
    const bool shown = IsInputPanelShown();
    // With keep-active set, losing focus leaves the panel as it is: a shown panel already matches
    // the active state, and a hidden one matches the lost focus, so neither case calls
    // ShowInputPanel.
    if (focused != shown && active != shown) {
        ShowInputPanel(active);
    }
    if (active) {
        m_nativeEdit.SetLimit(m_maxChars);
        StartBlink(kInputBlinkInterval);
    } else {
        StopBlink();
    }
    m_model->SetFocused(active);
    if (m_model->GetHintShown()) {
        m_model->SetHintShown(false);
        m_nativeEdit.SetText(m_model->GetText().GetString());
    }
    Invalidate();
}

void CInputEditField::Reactivate(bool on)
{
    CEditField::Reactivate(on);
}

void CInputEditField::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    PaintModel(dc, x, y, ECaretPlacement::FromFieldTop);
}
