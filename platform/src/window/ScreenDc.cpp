#include "window/ScreenDc.h"

namespace platform {

HDC CreateScreenDC(POINT, const RECT&)
{
    static int dummy[64];
    static int next = 0;
    return reinterpret_cast<HDC>(&dummy[next++ % 64]);
}

void ReleaseScreenDC(HDC)
{}

void FillWithBrush(HDC, const RECT&, HBRUSH)
{}

} // namespace platform
