// Drawing a picture onto a device context the way IImage::Draw does: a part of the picture,
// scaled to the destination rectangle, blended by its alpha over the pixels already there.
#pragma once

#include "imaging/Picture.h"

#include "platform/Types.h"

namespace platform {

// The rectangle of the picture to draw: the whole picture for a null source. False when the
// source is empty, reversed or reaches outside the picture.
bool GetSourceRect(const CPicture& picture, const RECT* source, RECT* result);

// True for a rectangle with a positive width and height.
bool IsDrawableRect(const RECT& rect);

// Draws source (of the picture) scaled smoothly into destination. E_INVALIDARG for an empty or
// reversed rectangle, E_OUTOFMEMORY when the scaled picture is beyond the image limits, E_FAIL
// when the device context refuses it.
HRESULT DrawPicture(const CPicture& picture, HDC hdc, const RECT& destination, const RECT* source);
// The same for a picture not needed afterwards: its pixels may be premultiplied in place.
HRESULT DrawPicture(CPicture&& picture, HDC hdc, const RECT& destination, const RECT* source);

// Blends the picture, at its own size, with its top-left corner at (x, y): a premultiplied copy.
HRESULT BlendPicture(const CPicture& picture, HDC hdc, int x, int y);
// The same for a picture not needed afterwards: its own pixels are premultiplied and blended, with
// no copy; the picture is left empty.
HRESULT BlendPicture(CPicture&& picture, HDC hdc, int x, int y);

} // namespace platform
