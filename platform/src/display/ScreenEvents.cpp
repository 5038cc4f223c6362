/*
 * Passes each notice from the window system and the device to the one display set, and drops it
 * when none is set.
 */
#include "window/ScreenEvents.h"

#include "display/Display.h"

#include <mutex>

namespace platform {

namespace {

// Held during the display's call too, so SetDisplay(nullptr) waits out a running notice. The mutex
// is not recursive: a display must not call these functions from within a notice.
std::mutex g_mutex;
IDisplay* g_display = nullptr; // not owned

} // namespace

void SetDisplay(IDisplay* display)
{
    std::lock_guard lock(g_mutex);
    g_display = display;
}

void NotifyScreenChanged(const RECT& screenArea)
{
    std::lock_guard lock(g_mutex);
    if (g_display) {
        g_display->OnScreenChanged(screenArea);
    }
}

void NotifyWindowRaised()
{
    std::lock_guard lock(g_mutex);
    if (g_display) {
        g_display->OnWindowRaised();
    }
}

void NotifyDeviceDrawingChanged()
{
    std::lock_guard lock(g_mutex);
    if (g_display) {
        g_display->OnDeviceDrawingChanged();
    }
}

void NotifyCompositionEnded()
{
    std::lock_guard lock(g_mutex);
    if (g_display) {
        g_display->OnCompositionEnded();
    }
}

} // namespace platform
