#include "ui/ImageImpl.h"

#include <cstdlib>

SIZE CImageImpl::GetZoomedSize(SIZE size, int percent)
{
    const int sign = percent > 0 ? 1 : -1;
    const long long magnitude = std::llabs(static_cast<long long>(percent));
    return SIZE{static_cast<LONG>(size.cx + size.cx * magnitude / 100 * sign),
                static_cast<LONG>(size.cy + size.cy * magnitude / 100 * sign)};
}

POINT CImageImpl::GetDrawCorner(SIZE size, int x, int y, int centred)
{
    if (centred == 1) {
        return POINT{x - size.cx / 2, y - size.cy / 2};
    }
    return POINT{x, y};
}
