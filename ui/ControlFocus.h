// The program's input focus among its controls: the control that last took it hears
// CControl::SetFocus (true), the one it left hears CControl::SetFocus (false). UI thread only.
#pragma once

class CControl;

// Nothing when the control already has the focus; otherwise the previous one loses it, then this
// one gains it.
void SetFocusControl(CControl* control);
// The focused control, if any, loses the focus; no control has it then.
void ClearFocusControl();
CControl* GetFocusControl();
// Forgets the control without telling it when it holds the focus (a control that goes away).
void ForgetFocusControl(CControl* control);
