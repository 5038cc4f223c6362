// The program's one main window as the toolkit reaches it, through the screen host the shell
// installs (ui/ScreenHost.h): the window and the client rectangle read when the window was
// created (every full-screen page is created with it).
#pragma once

#include "platform/Types.h"

// Null before the main window exists.
HWND GetMainWindow();
RECT GetMainClientRect();

// Invalidates the whole client area of the main window without erasing; the screens are painted
// in the next WM_PAINT.
void InvalidateMainWindow();
