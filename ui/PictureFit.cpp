#include "ui/PictureFit.h"

#include <algorithm>

namespace {

bool IsEmpty(SIZE size)
{
    return size.cx < 1 || size.cy < 1;
}

// side x limit / base in 64 bits; at least 1, so that a thin picture keeps a pixel.
LONG Scale(LONG side, LONG limit, LONG base)
{
    const long long scaled = static_cast<long long>(side) * limit / base;
    return static_cast<LONG>(std::max<long long>(scaled, 1));
}

} // namespace

SIZE FitSizeToWidth(SIZE picture, int width)
{
    if (IsEmpty(picture) || width < 1 || picture.cx <= width) {
        return picture;
    }
    return SIZE{width, Scale(picture.cy, width, picture.cx)};
}

SIZE FitSizeToScreen(SIZE picture, SIZE area)
{
    if (IsEmpty(picture) || IsEmpty(area)) {
        return picture;
    }
    if (picture.cx > picture.cy && picture.cx > area.cx) {
        return SIZE{area.cx, Scale(picture.cy, area.cx, picture.cx)};
    }
    if (picture.cy > area.cy) {
        // A picture brought to the height may still be wider than the area (a square one on a
        // portrait screen): it is then brought to the width too, so that it is seen whole.
        const SIZE byHeight{Scale(picture.cx, area.cy, picture.cy), area.cy};
        return FitSizeToWidth(byHeight, area.cx);
    }
    return picture;
}

SIZE FitSizeWithin(SIZE picture, SIZE area)
{
    if (IsEmpty(picture) || IsEmpty(area)) {
        return picture;
    }
    const bool wide = picture.cx > area.cx;
    const bool high = picture.cy > area.cy;
    if (!wide && !high) {
        return picture;
    }
    const double widthRatio = static_cast<double>(area.cx) / picture.cx;
    const double heightRatio = static_cast<double>(area.cy) / picture.cy;
    const bool byWidth = wide && (!high || widthRatio <= heightRatio);
    if (byWidth) {
        const double height = picture.cy * widthRatio;
        return SIZE{area.cx, std::clamp<LONG>(static_cast<LONG>(height), 1, area.cy)};
    }
    const double width = picture.cx * heightRatio;
    return SIZE{std::clamp<LONG>(static_cast<LONG>(width), 1, area.cx), area.cy};
}
