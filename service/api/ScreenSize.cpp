#include "service/api/ScreenSize.h"

#include "platform/DeviceMetrics.h"

ScreenSize GetScreenSize()
{
    // Asked at each call, so a rotated screen is reported as it stands now.
    return ScreenSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
