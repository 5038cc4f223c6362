// A packed 2 x 2 bitmap of 8 bits per pixel with a four-colour table, for pattern brushes. Its
// top row is red, green and its bottom row blue, yellow, so pixel (x, y) of a brush tiled from the
// top-left takes the colour at (x mod 2, y mod 2).
#pragma once

#include "platform/GdiBitmap.h"

struct PackedDib8
{
    BITMAPINFOHEADER header;
    RGBQUAD colors[4];
    BYTE bits[8]; // two rows of 4 bytes, bottom-up
};

inline PackedDib8 MakeFourColourPattern()
{
    PackedDib8 packed{};
    packed.header.biSize = sizeof(BITMAPINFOHEADER);
    packed.header.biWidth = 2;
    packed.header.biHeight = 2;
    packed.header.biPlanes = 1;
    packed.header.biBitCount = 8;
    packed.header.biCompression = BI_RGB;
    packed.header.biClrUsed = 4;
    packed.colors[0] = RGBQUAD{0, 0, 255, 0};   // red
    packed.colors[1] = RGBQUAD{0, 255, 0, 0};   // green
    packed.colors[2] = RGBQUAD{255, 0, 0, 0};   // blue
    packed.colors[3] = RGBQUAD{0, 255, 255, 0}; // yellow
    // Bottom row first: blue, yellow; then the top row: red, green.
    packed.bits[0] = 2;
    packed.bits[1] = 3;
    packed.bits[4] = 0;
    packed.bits[5] = 1;
    return packed;
}
