// Device contexts on the screen for windows: drawing lands at the window's client origin and
// only inside the clip (screen coordinates).
#pragma once

#include "platform/Types.h"

namespace platform {

HDC CreateScreenDC(POINT origin, const RECT& clip);
void ReleaseScreenDC(HDC dc);
void FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush);

} // namespace platform
