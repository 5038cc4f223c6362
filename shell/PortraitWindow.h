// RestorePortraitWindow: the display set upright, the main window moved and sized to the work area
// and the screen manager's back buffer fitted to the window's new client area. The program does it
// when its window is created, and the photo screen when a photo comes back from a screen that may
// have turned the phone or the window.
#pragma once

#include "platform/Types.h"

void RestorePortraitWindow(HWND window);
