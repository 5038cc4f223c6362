/*
 * Keeps one shared pointer to the capturing control in step with the main window's system capture.
 */
#include "ui/PenCapture.h"

#include "ui/MainWindow.h"

#include "platform/Window.h"

namespace {

CControl* g_captureControl = nullptr; // not owned

} // namespace

bool SetCaptureControl(CControl* control)
{
    ::SetCapture(GetMainWindow());
    g_captureControl = control;
    return true;
}

bool ReleaseCaptureControl(CControl* /*control*/)
{
    ::ReleaseCapture();
    g_captureControl = nullptr;
    return true;
}

CControl* GetCaptureControl()
{
    return g_captureControl;
}

void ForgetCaptureControl(CControl* control)
{
    // Only the holder itself ends the capture, so another control going away leaves it alone.
    if (control != nullptr && g_captureControl == control) {
        ::ReleaseCapture();
        g_captureControl = nullptr;
    }
}
