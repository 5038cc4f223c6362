/*
 * Paints a plain box by state and sends a click to the owner's callback, or to the parent when
 * none is set.
 */
#include "ui/Button.h"

#include "platform/Brush.h"

void CButton::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    if (m_state == WIDGET_DISABLED) {
        return;
    }
    CBrush brush;
    brush.CreateSolidBrush(m_state == WIDGET_PRESSED ? RGB(0, 0, 0) : RGB(255, 255, 255));
    const HBRUSH previous = dc->SelectBrush(brush);
    dc->Rectangle(x, y, x + GetWidth(), y + GetHeight());
    // The old brush goes back before the local one is destroyed, which must not happen while it is
    // selected.
    dc->SelectBrush(previous);
}

void CButton::OnClick()
{
    // A notify flag of 0 silences the callback as well as the parent.
    if (m_notify != 0 && !m_clicked.Call()) {
        NotifyParent(0, 0, 0);
    }
}

void CButton::NotifyParentCode1()
{
    if (m_notify != 0) {
        NotifyParent(1, 0, 0);
    }
}

void CButton::NotifyParent(int code, std::intptr_t a, std::intptr_t b)
{
    if (m_parent != nullptr) {
        m_parent->OnCommand(this, code, a, b);
    }
}
