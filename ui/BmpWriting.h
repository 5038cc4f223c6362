// 24-bit BMP files of bitmaps: the file image in memory, with the headers it starts with.
//
// A BMP file: the 14-byte file header ("BM", the file size, the offset 54 of the pixels), the
// 40-byte information header (width, positive height, 1 plane, 24 bits, no compression, the size
// of the pixels, the resolution) and the rows bottom-up as blue, green, red bytes, each row filled
// with zero bytes to a multiple of 4.
#pragma once

#include "ui/AppendBuffer.h"

#include "platform/GdiBitmap.h"
#include "platform/Types.h"

// The resolution written into BMP images made in memory: 96 dots per inch.
inline constexpr LONG kBmpPixelsPerMetre = 3780;

// The bytes of one row of a 24-bit picture: 3 per pixel, filled up to a multiple of 4.
int GetBmpRowSize(int width);

// The two headers of a 24-bit BMP file of width x height pixels.
void MakeBmpHeaders(int width, int height, LONG pixelsPerMetre, BITMAPFILEHEADER* file,
                    BITMAPINFOHEADER* info);

// Appends the bitmap, which must be selected into the device context, to the buffer as a 24-bit
// BMP file image at kBmpPixelsPerMetre. 1 on success; 0 when the device context or the bitmap is
// null, or a bitmap or the buffer cannot be had (the buffer may then hold a part).
int WriteBitmapAsBmp(HDC dc, HBITMAP bitmap, CAppendBuffer* buffer);
