/*
 * Fills rectangles of a draw target through pixman, with a solid colour or a brush. Both fills cut
 * the rectangle to the target's clip first, and FillWithBrush passes patternless brushes on to
 * FillSolid.
 */
#include "gdi/Raster.h"

#include <pixman.h>

namespace platform {

namespace {

// pixman takes 16-bit channels. Multiplying by 0x101 repeats the byte, so 0x80 becomes 0x8080 and
// 0xFF reaches the full 0xFFFF.
pixman_color_t ToPixmanColor(COLORREF color)
{
    auto widen = [](BYTE value) { return static_cast<uint16_t>(value * 0x101); };
    return pixman_color_t{widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)), 0xFFFF};
}

} // namespace

void FillSolid(const CDrawTarget& target, const RECT& rect, COLORREF color)
{
    const RECT clipped = IntersectRects(rect, target.clip);
    if (IsEmptyRect(clipped)) {
        return;
    }
    const pixman_color_t pixmanColor = ToPixmanColor(color);
    const pixman_box32_t box{clipped.left, clipped.top, clipped.right, clipped.bottom};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target.surface->GetImage(), &pixmanColor, 1, &box);
}

void FillWithBrush(const CDrawTarget& target, const RECT& rect, const CBrushObject& brush)
{
    if (brush.IsNull()) {
        return;
    }
    const auto& pattern = brush.GetPattern();
    if (!pattern) {
        FillSolid(target, rect, brush.GetColor());
        return;
    }
    const RECT clipped = IntersectRects(rect, target.clip);
    if (IsEmptyRect(clipped)) {
        return;
    }
    // The lock is held through the composite, because the repeat mode is set on the pattern's own
    // image and its pixels are then read.
    std::lock_guard lock(pattern->GetLock());
    pixman_image_t* tile = pattern->GetImage();
    pixman_image_set_repeat(tile, PIXMAN_REPEAT_NORMAL);
    const int width = pattern->GetWidth();
    const int height = pattern->GetHeight();
    // The remainder of a negative value is negative in C++, so size is added and the remainder
    // taken again: -3 with size 8 gives 5. This keeps the tiles anchored to the brush origin,
    // wherever the clip cuts the rectangle.
    auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
    pixman_image_composite32(PIXMAN_OP_SRC, tile, nullptr, target.surface->GetImage(),
                             wrap(clipped.left - target.brushOrigin.x, width),
                             wrap(clipped.top - target.brushOrigin.y, height), 0, 0, clipped.left,
                             clipped.top, clipped.right - clipped.left, clipped.bottom - clipped.top);
}

} // namespace platform
