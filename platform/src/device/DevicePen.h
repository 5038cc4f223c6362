// The pen on the device's own parts: a message box it shows takes every touch until answered;
// the status bar's input-panel and done buttons, and the input panel itself, take the touches
// that land on them unless a window holds the pen capture.
#pragma once

#include "window/InputRouter.h"

namespace platform {

// Returns true when the device took the event.
bool TakePenForDevice(EPenAction action, POINT screenPoint);
// The done button of the foreground window: posts WM_COMMAND with IDOK or IDCANCEL to it as
// its SHDoneButton state asks; false when the window shows none.
bool PressDoneButton();

} // namespace platform
