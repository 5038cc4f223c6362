/*
 * Shows a box for the host and keeps its number until the callback, finding this object through
 * the live link, passes number and result on.
 */
#include "screens/common/OwnBox.h"

#include "screens/common/ScreenCalls.h"
#include "ui/MessageBoxes.h"

void COwnBox::Show(const char16_t* text, const char16_t* title, int buttons, int box)
{
    EndPendingTransition(EPending::Cancel);
    // Set before the box opens, because the callback brings only the result and OnClosed reads the
    // number from here.
    m_openBox = box;
    ShowMessageBox(&COwnBox::OnClosed, m_link.GetUserValue(), text, title, buttons);
}

void COwnBox::OnClosed(int result, void* link)
{
    if (auto* self = CLiveLink::FindAs<COwnBox>(link)) {
        self->m_host.OnOwnBoxClosed(self->m_openBox, result);
    }
}
