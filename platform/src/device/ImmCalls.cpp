// The input method's context: one for the whole device.
#include "platform/Error.h"
#include "platform/Imm.h"
#include "platform/Window.h"

#include "device/DeviceState.h"

namespace {

// The address of the static serves as the handle: it is never null and stays the same for the life
// of the process. The integer's value is not used.
HIMC DeviceContext()
{
    static int context = 0;
    return reinterpret_cast<HIMC>(&context);
}

} // namespace

HIMC ImmGetContext(HWND window)
{
    // The window only has to exist. Each one gets the same context, so a conversion mode set
    // through one window is read back through another.
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return DeviceContext();
}

BOOL ImmReleaseContext(HWND, HIMC context)
{
    // Nothing is counted or freed; the context stays valid after its release.
    return context == DeviceContext() ? TRUE : FALSE;
}

BOOL ImmSetConversionStatus(HIMC context, DWORD conversion, DWORD sentence)
{
    if (context != DeviceContext()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    platform::CDeviceState::GetInstance().SetConversion(conversion, sentence);
    return TRUE;
}

BOOL ImmGetConversionStatus(HIMC context, LPDWORD conversion, LPDWORD sentence)
{
    if (context != DeviceContext()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    platform::CDeviceState::GetInstance().GetConversion(conversion, sentence);
    return TRUE;
}
