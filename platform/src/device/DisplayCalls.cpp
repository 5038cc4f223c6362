// The display mode and the work area.
#include "platform/DisplaySettings.h"
#include "platform/Error.h"
#include "platform/Shell.h"
#include "platform/Sip.h"

#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "window/DeviceGeometry.h"

static_assert(sizeof(DEVMODEW) == 192, "the device mode has the phone's size");

LONG ChangeDisplaySettingsEx(LPCWSTR, LPDEVMODEW mode, HWND, DWORD, LPVOID)
{
    // The caller must fill in dmSize beforehand; any size but the 192 bytes asserted above is
    // refused.
    if (!mode || mode->dmSize != sizeof(DEVMODEW)) {
        return DISP_CHANGE_BADPARAM;
    }
    // Only the orientation is looked at. A mode without this flag succeeds and changes nothing,
    // whatever else it asks for.
    if (mode->dmFields & DM_DISPLAYORIENTATION) {
        // The screen is portrait only; asking for portrait is recorded and succeeds.
        if (mode->dmDisplayOrientation != DMDO_0) {
            return DISP_CHANGE_BADMODE;
        }
        platform::CDeviceState::GetInstance().SetOrientation(mode->dmDisplayOrientation);
    }
    return DISP_CHANGE_SUCCESSFUL;
}

BOOL SystemParametersInfoW(UINT action, UINT param, PVOID info, UINT winIni)
{
    switch (action) {
    case SPI_GETWORKAREA:
        // A null buffer leaves the switch and fails with ERROR_INVALID_PARAMETER, like an unknown
        // action.
        if (!info) {
            break;
        }
        *static_cast<RECT*>(info) = platform::kWorkArea;
        return TRUE;
    case SPI_GETSIPINFO:
    case SPI_SETSIPINFO:
        // The input panel's actions are passed on whole, so the result is the one SHSipInfo gives.
        return SHSipInfo(action, param, info, winIni);
    default:
        break;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
