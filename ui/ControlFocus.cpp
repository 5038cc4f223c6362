#include "ui/ControlFocus.h"

#include "ui/Control.h"

namespace {

CControl* g_focusControl = nullptr; // not owned

} // namespace

void SetFocusControl(CControl* control)
{
    if (control == g_focusControl) {
        return;
    }
    if (g_focusControl != nullptr) {
        g_focusControl->SetFocus(false);
    }
    g_focusControl = control;
    if (control != nullptr) {
        control->SetFocus(true);
    }
}

void ClearFocusControl()
{
    CControl* focused = g_focusControl;
    if (focused == nullptr) {
        return;
    }
    focused->SetFocus(false);
    // SetFocus (false) may already have moved the focus on; only the old holder is cleared.
    if (g_focusControl == focused) {
        g_focusControl = nullptr;
    }
}

CControl* GetFocusControl()
{
    return g_focusControl;
}

void ForgetFocusControl(CControl* control)
{
    if (control != nullptr && g_focusControl == control) {
        g_focusControl = nullptr;
    }
}
