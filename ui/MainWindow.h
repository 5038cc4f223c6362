// The program's one main window as the toolkit reaches it, through the application object
// (shell/Application.h), which keeps the window, the client rectangle read when the window was
// created (every full-screen page is created with it) and the screen navigation manager.
#pragma once

#include "platform/Types.h"

class CScreenManager;

// Null before the main window exists.
HWND GetMainWindow();
RECT GetMainClientRect();
// The application object's screen navigation manager.
CScreenManager* GetScreenManager();

// Invalidates the whole client area of the main window without erasing; the screens are painted
// in the next WM_PAINT.
void InvalidateMainWindow();
