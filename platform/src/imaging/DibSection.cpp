/*
 * Creates an uncompressed DIB section from a zeroed header with the needed fields set; the caller
 * must delete the bitmap, which is null on failure.
 */
#include "imaging/DibSection.h"

namespace platform {

HBITMAP CreateRgbDibSection(HDC hdc, int width, int height, WORD bitsPerPixel, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(hdc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace platform
