/*
 * Passes window drawing on to the surface and shape code; a context from CreateScreenDC is given
 * back through ReleaseScreenDC.
 */
#include "window/ScreenDc.h"

#include "platform/GdiShapes.h"

#include "gdi/ScreenSurface.h"

namespace platform {

HDC CreateScreenDC(POINT origin, const RECT& clip)
{
    return CreateWindowSurfaceDC(origin, clip);
}

void ReleaseScreenDC(HDC dc)
{
    ReleaseWindowSurfaceDC(dc);
}

void FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush)
{
    FillRect(dc, &rect, brush);
}

} // namespace platform
