/*
 * Keeps a checked flag on top of a button, and reports a change to the owner's callback or else to
 * the parent.
 */
#include "ui/CheckBox.h"

void CCheckBox::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CButton::Paint(dc, clip, x, y);
    if (m_checked != 0) {
        const RECT box{x, y, x + GetWidth(), y + GetHeight()};
        dc->ExtTextOut(x, y, ETO_CLIPPED, &box, u"v", 1);
    }
}

void CCheckBox::Toggle()
{
    m_checked = m_checked != 0 ? 0 : 1;
    // The report follows the change, so a handler that reads IsChecked gets the new state.
    Report();
}

void CCheckBox::SetChecked(int checked, int notify)
{
    m_checked = checked;
    if (notify != 0) {
        Report();
    }
}

void CCheckBox::Report()
{
    if (!m_clicked.Call()) {
        NotifyParent(m_checked != 0 ? CHECKBOX_CHECKED : CHECKBOX_UNCHECKED, 0, 0);
    }
}
