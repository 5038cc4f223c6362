/*
 * Draws a picture, or a part of it, into a device context at the size of a destination rectangle.
 * Both DrawPicture overloads lead to DrawWholeOrPart, which checks the rectangles, crops, resizes
 * when the sizes differ and ends in BlendPicture. Pixels nobody needs afterwards go to the rvalue
 * BlendPicture, which premultiplies them in place.
 */
#include "imaging/PictureDrawing.h"

#include "imaging/PixelOps.h"
#include "imaging/PremultipliedBitmap.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The area must already lie inside the picture, as GetSourceRect ensures: rows are read here
// without a check.
bool CropPicture(const CPicture& picture, const RECT& area, CPicture* result)
{
    CPicture cropped;
    if (!cropped.Create(area.right - area.left, area.bottom - area.top)) {
        return false;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* in = picture.GetRow(y) + area.left;
        std::copy(in, in + cropped.GetWidth(), cropped.GetRow(y - area.top));
    }
    *result = std::move(cropped);
    return true;
}

// DrawPicture: disposable is the picture itself when the caller no longer needs it, else null.
HRESULT DrawWholeOrPart(const CPicture& picture, CPicture* disposable, HDC hdc, const RECT& destination,
                        const RECT* source)
{
    RECT area{};
    if (!IsDrawableRect(destination) || !GetSourceRect(picture, source, &area)) {
        return E_INVALIDARG;
    }
    const bool isWhole = area.left == 0 && area.top == 0 && area.right == picture.GetWidth() &&
                         area.bottom == picture.GetHeight();
    CPicture cropped;
    // Cropped before any resizing, so that pixels outside the source cannot mix into the edges of
    // the scaled result.
    if (!isWhole && !CropPicture(picture, area, &cropped)) {
        return E_OUTOFMEMORY;
    }
    const CPicture& shown = isWhole ? picture : cropped;
    const int width = destination.right - destination.left;
    const int height = destination.bottom - destination.top;
    if (width == shown.GetWidth() && height == shown.GetHeight()) {
        if (isWhole && disposable == nullptr) {
            return BlendPicture(picture, hdc, destination.left, destination.top);
        }
        // A whole picture gets here only with disposable set, since the branch above took the null
        // case. Both operands are lvalues, so the choice copies nothing.
        return BlendPicture(std::move(isWhole ? *disposable : cropped), hdc, destination.left,
                            destination.top);
    }
    CPicture scaled;
    if (!ResizeSmooth(shown, width, height, &scaled)) {
        return E_OUTOFMEMORY;
    }
    return BlendPicture(std::move(scaled), hdc, destination.left, destination.top);
}

} // namespace

bool IsDrawableRect(const RECT& rect)
{
    // Right and bottom are exclusive: left 5 with right 5 is zero wide and refused, as are
    // reversed edges.
    return rect.right > rect.left && rect.bottom > rect.top;
}

bool GetSourceRect(const CPicture& picture, const RECT* source, RECT* result)
{
    const RECT whole{0, 0, picture.GetWidth(), picture.GetHeight()};
    if (source == nullptr) {
        *result = whole;
        return !picture.IsEmpty();
    }
    // A source reaching outside is refused, not clipped: for a picture 100 wide, right may be 100
    // but not 101. The result is written even then, so it counts only when true is returned.
    const bool inside = source->left >= 0 && source->top >= 0 && source->right <= whole.right &&
                        source->bottom <= whole.bottom;
    *result = *source;
    return inside && IsDrawableRect(*source);
}

HRESULT BlendPicture(const CPicture& picture, HDC hdc, int x, int y)
{
    CPremultipliedBitmap bitmap;
    if (!bitmap.Create(picture, hdc)) {
        return E_OUTOFMEMORY;
    }
    return bitmap.Blend(hdc, x, y);
}

HRESULT BlendPicture(CPicture&& picture, HDC hdc, int x, int y)
{
    // The pixels move into a local, so the caller's picture ends up empty even when drawing fails.
    CPicture premultiplied = std::move(picture);
    PremultiplyPicture(&premultiplied);
    CPremultipliedBitmap bitmap; // over the pixels of premultiplied, so made after it
    if (!bitmap.CreateOver(premultiplied, false)) {
        return E_OUTOFMEMORY;
    }
    return bitmap.Blend(hdc, x, y);
}

HRESULT DrawPicture(const CPicture& picture, HDC hdc, const RECT& destination, const RECT* source)
{
    return DrawWholeOrPart(picture, nullptr, hdc, destination, source);
}

HRESULT DrawPicture(CPicture&& picture, HDC hdc, const RECT& destination, const RECT* source)
{
    CPicture disposable = std::move(picture);
    // The same object is passed twice: read through the const reference, and given up through the
    // pointer only in the last step, when no resizing is needed.
    return DrawWholeOrPart(disposable, &disposable, hdc, destination, source);
}

} // namespace platform
