// The program's entry.
#pragma once

#include "platform/Types.h"

// Start-up: the check for memory-hungry applications, the check of a notification command line,
// the image resource file, the single-copy rule (a running copy is brought to the front), the
// run flag in the settings, the URL cache reset; then the main window and its message loop.
// 0 when the program ends before the loop, else the wParam of WM_QUIT. The instance handles and
// the show command are handed on but not used.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
