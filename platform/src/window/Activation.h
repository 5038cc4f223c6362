// Bringing a top-level window to the front of the device: it becomes the foreground window,
// goes on top of the others, and both it and the window it replaces hear WM_ACTIVATE.
#pragma once

#include "platform/Types.h"

namespace platform {

bool ActivateWindow(HWND window);

} // namespace platform
