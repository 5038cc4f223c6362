// Operations on whole pictures: resizing, quarter-turn rotation, flattening onto a colour, and
// the conversion between straight and premultiplied alpha.
//
// Every operation that makes a new picture writes it to *result only when it succeeds, and fails
// for an empty source or a size outside the image limits.
#pragma once

#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstdint>

namespace platform {

// Nearest-neighbour resize: each destination pixel takes the source pixel under its centre.
bool ResizeNearest(const CPicture& source, int width, int height, CPicture* result);

// Smooth resize for thumbnails: area averaging along an axis that shrinks, bilinear
// interpolation along one that grows. Colours are averaged weighted by alpha, so transparent
// pixels lend no colour to their neighbours.
bool ResizeSmooth(const CPicture& source, int width, int height, CPicture* result);

// Rotates by quarterTurns x 90 degrees; positive turns are clockwise as seen on the screen, so
// one turn takes the top-left corner to the top-right. Any integer is accepted (-1 is three).
bool RotateQuarterTurns(const CPicture& source, int quarterTurns, CPicture* result);

// Flattens the picture onto a solid background: every pixel becomes opaque, its colour the
// alpha-weighted mix of its own and the background's.
void CompositeOverColor(CPicture* picture, COLORREF background);

// Straight to premultiplied alpha and back for one pixel; the round trip is exact for opaque
// pixels and loses precision only as alpha gets small. A pixel of alpha 0 becomes 0.
std::uint32_t PremultiplyArgb(std::uint32_t pixel);
std::uint32_t UnpremultiplyArgb(std::uint32_t pixel);

// PremultiplyArgb, or UnpremultiplyArgb, over every pixel of the picture, in place.
void PremultiplyPicture(CPicture* picture);
void UnpremultiplyPicture(CPicture* picture);
// Whether every pixel has alpha 0xFF: then its straight and premultiplied forms are the same.
bool IsOpaquePicture(const CPicture& picture);

} // namespace platform
