// The mobile shell's calls: full-screen flags, done button, menu bar and input panel settings.
#include "platform/Error.h"
#include "platform/Shell.h"
#include "platform/Sip.h"
#include "platform/Window.h"

#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "window/BuiltInClasses.h"
#include "window/ScreenEvents.h"

#include <algorithm>
#include <cstring>
#include <vector>

using platform::CDeviceState;

// Checks the shell calls' arguments, then carries settings between the caller's structures and the
// single CDeviceState. A bad argument sets the last error and returns FALSE before any state
// changes. The full-screen and done-button calls store the new state first and announce the redraw
// after it, so whoever redraws on that notice finds the new value. The panel settings go through
// FillSipInfo and ShowSip.
BOOL SHFullScreen(HWND window, DWORD state)
{
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    CDeviceState::GetInstance().RecordFullScreen(window, state);
    platform::NotifyDeviceDrawingChanged();
    return TRUE;
}

BOOL SHDoneButton(HWND window, DWORD state)
{
    // The states are compared as whole values, so a combination of them is refused.
    if (!IsWindow(window) || (state != SHDB_SHOW && state != SHDB_HIDE && state != SHDB_SHOWCANCEL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CDeviceState::GetInstance().SetDoneButton(window, state);
    platform::NotifyDeviceDrawingChanged();
    return TRUE;
}

BOOL SHCreateMenuBar(PSHMENUBARINFO info)
{
    if (!info || info->cbSize != sizeof(SHMENUBARINFO) || !IsWindow(info->hwndParent)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // An empty bar: the panel's buttons are the device's; the program only keeps the handle.
    info->hwndMB = CreateWindowExW(0, platform::kMenuBarClassName, nullptr, 0, 0, platform::kSipRect.top, 480,
                                   0, nullptr, nullptr, info->hInstRes, nullptr);
    return info->hwndMB ? TRUE : FALSE;
}

BOOL SHSipInfo(UINT action, UINT, PVOID info, UINT)
{
    auto* sip = static_cast<SIPINFO*>(info);
    // Past this check, an action other than SPI_GETSIPINFO must be SPI_SETSIPINFO.
    if (!sip || sip->cbSize != sizeof(SIPINFO) || (action != SPI_GETSIPINFO && action != SPI_SETSIPINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (sip->dwImDataSize > 0 && !sip->pvImData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& device = CDeviceState::GetInstance();
    if (action == SPI_GETSIPINFO) {
        platform::FillSipInfo(sip, device.IsSipShown());
        const std::vector<BYTE> data = device.GetImData();
        // Copies what fits: of 10 stored bytes, a buffer of 4 gets the first 4, and one of 16 gets
        // all 10 with its last 6 left untouched.
        const std::size_t count = std::min<std::size_t>(data.size(), sip->dwImDataSize);
        std::memcpy(sip->pvImData, data.data(), count);
        return TRUE;
    }
    // A size of 0 keeps the stored data, so a caller can switch the panel alone.
    if (sip->dwImDataSize > 0) {
        const auto* bytes = static_cast<const BYTE*>(sip->pvImData);
        device.SetImData(std::vector<BYTE>(bytes, bytes + sip->dwImDataSize));
    }
    // A set without SIPF_ON hides the panel, even when it also brings data.
    platform::ShowSip((sip->fdwFlags & SIPF_ON) != 0);
    return TRUE;
}
