// The application callback of the main window: what the program does beyond the window
// procedure's own handling. It opens the first screen when the window is made, takes a command
// line another program hands over, continues a launch after a login (WM_LAUNCH_CONTINUE), and
// takes the shell down when the window is destroyed.
//
// Shutdown, on the UI thread, when the window is destroyed (the done button, or WM_CLOSE from
// another program or the desktop): the window procedure has taken down the screens and the back
// buffer; then the run flag "RunMobileOrivo" becomes "False" and the settings are saved, the busy
// animation thread is stopped, and the singletons are deleted in this order: settings store,
// cache queue, image resource store, busy indicator, font table, notification launcher. The window
// procedure then posts WM_QUIT with 0.
#pragma once

#include "platform/Types.h"

// Returns 0 for every message, so no message of the main window reaches DefWindowProcW.
LRESULT HandleMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
