/*
 * Answers device queries from fixed constants describing a 32-bit, single-plane screen; hdc is not
 * examined, so the answer depends on the index alone, and an index not listed yields 0.
 */
#include "platform/DeviceMetrics.h"

int GetDeviceCaps(HDC hdc, int index)
{
    switch (index) {
    case HORZRES:
        return platform::kScreenWidth;
    case VERTRES:
        return platform::kScreenHeight;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return platform::kScreenDpi;
    default:
        return 0;
    }
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
        return platform::kScreenWidth;
    case SM_CYSCREEN:
        return platform::kScreenHeight;
    default:
        return 0;
    }
}
