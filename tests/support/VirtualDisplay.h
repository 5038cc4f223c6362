// A virtual X server (Xvfb) for the length of a test, so that the program can open its desktop
// window without a screen; its display name is handed to the program through DISPLAY.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

class CVirtualDisplay
{
public:
    CVirtualDisplay();
    ~CVirtualDisplay();
    CVirtualDisplay(const CVirtualDisplay&) = delete;
    CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;

    // Whether Xvfb is on the PATH.
    static bool IsInstalled();
    // ":N", or empty when no server could be started.
    const std::string& GetName() const { return m_name; }
    // Asks the top-level window of the process to close, as a window manager's close button does
    // (WM_DELETE_WINDOW); false when the process shows no such window.
    bool CloseWindowOf(pid_t process) const;
    // The colour (0xRRGGBB) the X server holds at a point of the process's top-level window, as
    // drawn into it; none when the process shows no such window.
    std::optional<std::uint32_t> ReadWindowPixelOf(pid_t process, int x, int y) const;

private:
    pid_t m_server = -1;
    std::string m_name;
};
