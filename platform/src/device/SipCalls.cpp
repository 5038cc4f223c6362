// The soft input panel.
#include "platform/DisplaySettings.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Sip.h"

#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "window/ScreenEvents.h"
#include "window/WindowManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

// Reports the input panel's state and switches it. SipShowIM goes through ShowSip, which stores
// the state and broadcasts only a real change; SipGetInfo goes through FillSipInfo, which derives
// flags and rectangles from that state. While the panel is shown, the visible desktop ends at its
// top edge.
void FillSipInfo(SIPINFO* info, bool shown)
{
    info->fdwFlags = SIPF_DOCKED | (shown ? SIPF_ON : SIPF_OFF);
    info->rcSipRect = kSipRect;
    info->rcVisibleDesktop =
        shown ? RECT{kWorkArea.left, kWorkArea.top, kWorkArea.right, kSipRect.top} : kWorkArea;
}

void BroadcastSipChange()
{
    std::vector<HWND> windows;
    {
        // The live windows are collected under the manager's lock and posted to after its release,
        // so PostMessageW does not run with the lock held.
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        for (HWND window : manager.GetTopLevelLocked()) {
            if (manager.FindLiveLocked(window)) {
                windows.push_back(window);
            }
        }
    }
    for (HWND window : windows) {
        PostMessageW(window, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0);
    }
    NotifyDeviceDrawingChanged();
}

bool ShowSip(bool shown)
{
    // SetSipShown tells whether the state changed; showing a shown panel again sends nothing.
    if (CDeviceState::GetInstance().SetSipShown(shown)) {
        BroadcastSipChange();
    }
    return true;
}

} // namespace platform

BOOL SipShowIM(DWORD flags)
{
    return platform::ShowSip((flags & SIPF_ON) != 0) ? TRUE : FALSE;
}

BOOL SipGetInfo(PSIPINFO info)
{
    if (!info || info->cbSize != sizeof(SIPINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    platform::FillSipInfo(info, platform::CDeviceState::GetInstance().IsSipShown());
    return TRUE;
}
