/*
 * Turns the display upright, then fits the window to the work area and the back buffer to the
 * window. The order matters, since each step measures what the one before it changed.
 */
#include "shell/PortraitWindow.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"

#include "platform/DisplaySettings.h"
#include "platform/Window.h"

void RestorePortraitWindow(HWND window)
{
    DEVMODEW mode{};
    mode.dmSize = sizeof(DEVMODEW);
    // Names the orientation as the one field to change.
    mode.dmFields = DM_DISPLAYORIENTATION;
    mode.dmDisplayOrientation = DMDO_0;
    ChangeDisplaySettingsEx(nullptr, &mode, nullptr, 0, nullptr);
    if (window == nullptr) {
        return;
    }
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    MoveWindow(window, workArea.left, workArea.top, workArea.right - workArea.left,
               workArea.bottom - workArea.top, TRUE);
    CApplication::GetInstance()->GetScreenManager().ResizeBackBuffer(window);
}
