// GIF pictures through giflib: the first frame only.
//
// The picture is the logical screen, grown when the first frame reaches past it. The frame is
// drawn at its position; the rest of the screen, and the frame's pixels of the transparent colour
// index its graphics control block names, have alpha 0. Interlaced frames are put back in row
// order. A pixel whose index lies past the colour table is opaque black. When the data ends or
// breaks off inside the frame, the rows that arrived are kept (the others stay transparent) and
// the report says the picture is incomplete; a break before the first row fails.
#pragma once

#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Types.h"

#include <cstddef>

namespace platform {

// The size the decoder would give the picture; reads the blocks up to the first frame's
// descriptor, no pixel data.
bool ReadGifSize(const BYTE* data, std::size_t size, int* width, int* height);

bool DecodeGif(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report = nullptr);

} // namespace platform
