/*
 * Decides whether a pen event belongs to the device or goes on to the program's windows. The tests
 * run in a fixed order: a shown message box, a window's capture, the status bar, then the input
 * panel. The device's buttons act when the pen is lifted, but the touches before that are taken as
 * well.
 */
#include "device/DevicePen.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/Window.h"

#include "device/DeviceLayout.h"
#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "device/SystemMessageBoxes.h"
#include "window/RectMath.h"

namespace platform {

namespace {

bool TakeForMessageBox(EPenAction action, POINT point, const CSystemBox& box)
{
    if (action != EPenAction::Up) {
        return true;
    }
    auto& boxes = CSystemMessageBoxes::GetInstance();
    // An empty second text means one centred button. A lift outside the buttons leaves the box
    // unanswered but is still taken, so it cannot reach a window underneath.
    if (box.button2.empty()) {
        if (ContainsPoint(kBoxSingleButtonRect, point)) {
            boxes.Answer(EBoxAnswer::Button1);
        }
    } else if (ContainsPoint(kBoxFirstButtonRect, point)) {
        boxes.Answer(EBoxAnswer::Button1);
    } else if (ContainsPoint(kBoxSecondButtonRect, point)) {
        boxes.Answer(EBoxAnswer::Button2);
    }
    return true;
}

} // namespace

bool TakePenForDevice(EPenAction action, POINT point)
{
    if (auto box = CSystemMessageBoxes::GetInstance().GetShown()) {
        return TakeForMessageBox(action, point, *box);
    }
    // A drag begun in a window keeps its events even over the status bar. The box is tested
    // earlier, so it wins over a capture.
    if (GetCapture()) {
        return false;
    }
    if (ContainsPoint(kStatusBarRect, point)) {
        if (action == EPenAction::Up) {
            if (ContainsPoint(kSipButtonRect, point)) {
                ShowSip(!CDeviceState::GetInstance().IsSipShown());
            } else if (ContainsPoint(kDoneButtonRect, point)) {
                PressDoneButton();
            }
        }
        return true;
    }
    return CDeviceState::GetInstance().IsSipShown() && ContainsPoint(kSipRect, point);
}

bool PressDoneButton()
{
    const HWND window = GetForegroundWindow();
    if (!window) {
        return false;
    }
    switch (CDeviceState::GetInstance().GetDoneButton(window)) {
    case SHDB_SHOW:
        // The message is posted, so true means that it was queued, not that the window has acted
        // on it.
        return PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0) != FALSE;
    case SHDB_SHOWCANCEL:
        return PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0) != FALSE;
    default:
        return false;
    }
}

} // namespace platform
