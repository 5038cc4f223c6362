// The interactive display: a 480 x 800 desktop window that shows the device (status bar drawn by
// the device, the work area below), with the mouse as the pen and the desktop's keyboard and
// input method as the phone's. F1 or the status bar's keyboard button shows and hides the input
// panel; Escape answers the device's message box with Cancel, or else goes to the program as
// VK_ESCAPE; closing the window closes the foreground window. It lives in the platform_sdl
// module, opened on the first start, on a thread of its own.
#pragma once

#include <string>

namespace platform {

// Opens the window with the title the program gives (UTF-8); false (and a message on standard
// error) when no desktop display is there.
bool StartSdlDisplay(const std::string& title);
void StopSdlDisplay();
// Saves what the window shows now, as read back from it; for tests of the display.
bool SaveSdlDisplayPng(const std::string& path);

} // namespace platform
