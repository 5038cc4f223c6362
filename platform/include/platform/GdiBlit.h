// Copies between device contexts: plain copies, stretches, colour-key transparency and alpha
// blending.
//
// Source pixels that lie outside the source bitmap are not copied (the destination keeps its
// pixels there). Stretching takes the nearest source pixel: destination pixel i of an extent of
// d pixels takes source pixel floor((2i + 1) * s / 2d) of an extent of s pixels. A negative width
// or height names the rectangle from x + width to x (or y + height to y), so
// StretchBlt(dc, w, 0, -w, h, src, 0, 0, w, h, SRCCOPY) mirrors a w-pixel-wide picture onto
// 0..w-1; when the source and destination extents differ in sign the picture is mirrored.
#pragma once

#include "platform/Types.h"

// Raster operations.
#define SRCCOPY 0x00CC0020u

// Blend operation and alpha formats of BLENDFUNCTION.
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

struct BLENDFUNCTION
{
    BYTE BlendOp;
    BYTE BlendFlags;
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
};

// Only SRCCOPY is taken; other raster operations fail.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);

// Copies (stretching as StretchBlt) every source pixel whose colour differs from the key colour.
// source is a device context or a bitmap handle.
BOOL TransparentImage(HDC dest, int x, int y, int width, int height, HANDLE source, int sourceX, int sourceY,
                      int sourceWidth, int sourceHeight, COLORREF transparent);

// Blends the source over the destination: result = source x a + destination x (1 - a) with
// a = SourceConstantAlpha / 255. With AC_SRC_ALPHA the source must hold premultiplied alpha
// (a 32-bit DIB section); a source without an alpha channel counts as opaque. Extents must not
// be negative; different extents stretch as StretchBlt.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend);
