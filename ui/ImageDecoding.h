// Decoding a picture onto a solid background: transparent parts take the colour of the screen
// behind them, and the result is a bitmap compatible with the display that every paint copies
// with a plain BitBlt.
#pragma once

#include "ui/PictureOrigin.h"

#include "platform/Imaging.h"
#include "platform/Types.h"

// A new display-compatible bitmap of the picture's size filled with the colour, with the picture
// drawn over it. NULL when the bytes cannot be decoded or no bitmap can be had. The bytes are read
// in place while the call lasts, decoded with the checks their origin needs.
HBITMAP DecodeImageOntoColor(IImagingFactory* factory, const BYTE* bytes, int count, COLORREF color,
                             EPictureOrigin origin = EPictureOrigin::Outside);
