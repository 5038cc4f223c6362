// Bitmaps: device-compatible bitmaps and DIB sections, and the bitmap records (BITMAP, the DIB
// headers, the BMP file header).
//
// Pixel formats: a compatible bitmap, like the screen, holds 32 bits per pixel (8 bits each of
// red, green and blue and an unused byte), so every COLORREF is kept exactly. A DIB section keeps
// the layout it was asked for, 24 or 32 bits per pixel, BI_RGB, rows 4-byte aligned, bottom-up for
// a positive height and top-down for a negative one; the program writes to its bits directly.
#pragma once

#include "platform/GdiTypes.h"

#define BI_RGB 0L
#define BI_BITFIELDS 3L

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// The 14-byte header that starts a ".bmp" file.
#pragma pack(push, 2)
struct BITMAPFILEHEADER
{
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)

static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(BITMAPFILEHEADER) == 14);

// A 32-bit bitmap of width x height compatible with the device context (or the screen when hdc
// is NULL), filled with black. A width or height of 0 gives a 1 x 1 bitmap; negative sizes and
// sizes beyond the memory budget fail with NULL.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

// A DIB section of 24 or 32 bits per pixel (BI_RGB); *bits receives the pixel buffer, zeroed,
// which lives as long as the bitmap. hSection must be NULL. Fails with NULL (and *bits NULL) for
// other formats, a width or height of 0, or sizes beyond the memory budget.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE hSection,
                         DWORD offset);
