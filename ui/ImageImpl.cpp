/*
 * Size and position arithmetic shared by the picture classes.
 */
#include "ui/ImageImpl.h"

#include <cstdlib>

int CImageImpl::ZoomByResizing(int percent)
{
    if (percent == 0) {
        return 1;
    }
    SIZE size{};
    GetSize(&size);
    const int sign = percent > 0 ? 1 : -1;
    // Worked in 64 bits so that large sides do not overflow: 200 x 100 at -25 becomes 200 - 50 =
    // 150 by 100 - 25 = 75.
    const long long magnitude = std::llabs(static_cast<long long>(percent));
    return Resize(static_cast<int>(size.cx + size.cx * magnitude / 100 * sign),
                  static_cast<int>(size.cy + size.cy * magnitude / 100 * sign));
}

POINT CImageImpl::GetDrawCorner(SIZE size, int x, int y, int centred)
{
    if (centred == 1) {
        return POINT{x - size.cx / 2, y - size.cy / 2};
    }
    return POINT{x, y};
}
