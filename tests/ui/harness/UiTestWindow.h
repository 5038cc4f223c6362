// A main window for whole-screen tests of the toolkit: a window over the work area whose
// procedure hands paint, the pen, timers, clicks and the transition message to the application's
// screen navigation manager, and tells the top page of the input panel, as the program's main
// window does. It needs a CTestDriver (manual
// clock, headless display) on the same thread. Destroying it shuts the manager down (every page
// deleted) and forgets the busy count.
#pragma once

#include "shell/ScreenManager.h"

#include "platform/Types.h"

#include <utility>
#include <vector>

class CUiTestWindow
{
public:
    CUiTestWindow();
    ~CUiTestWindow();
    CUiTestWindow(const CUiTestWindow&) = delete;
    CUiTestWindow& operator=(const CUiTestWindow&) = delete;

    HWND Handle() const { return m_window; }
    CScreenManager& Manager();

    // How many WM_PAINT messages the window handled.
    int GetPaintCount() const { return m_paints; }
    // The WM_LAUNCH_CONTINUE messages the window got, {wParam, lParam} each, since it was made.
    static const std::vector<std::pair<WPARAM, LPARAM>>& GetLaunchContinues() { return m_launchContinues; }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static void TellInputPanel(CScreenManager& manager, WPARAM wParam);

    HWND m_window = nullptr;
    static int m_paints;
    static std::vector<std::pair<WPARAM, LPARAM>> m_launchContinues;
};

// Raises and lowers the program's busy count in tests.
void StartBusyCount();
void StopBusyCount();
LONG GetBusyCount();
