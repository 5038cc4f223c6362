/*
 * Turns a bitmap of a device context into a BMP file image in memory. The picture is first copied
 * into a 24-bit bottom-up DIB section, whose memory has the same row order and padding as the
 * file, so its pixels can be appended in one piece. The file header, information header and pixels
 * must be appended in that order.
 */
#include "ui/BmpWriting.h"

#include "ui/BitmapCreation.h"

#include "platform/Dc.h"

int GetBmpRowSize(int width)
{
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: width 5 gives 15, then
    // 18, then 16; width 4 stays at 12.
    return (width * 3 + 3) & ~3;
}

void MakeBmpHeaders(int width, int height, LONG pixelsPerMetre, BITMAPFILEHEADER* file,
                    BITMAPINFOHEADER* info)
{
    const DWORD pixelBytes = static_cast<DWORD>(GetBmpRowSize(width)) * static_cast<DWORD>(height);
    *file = BITMAPFILEHEADER{};
    file->bfType = 0x4D42;
    file->bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // For 5 x 2 pixels this is 54 + 16 * 2 = 86 bytes.
    file->bfSize = file->bfOffBits + pixelBytes;
    *info = BITMAPINFOHEADER{};
    info->biSize = sizeof(BITMAPINFOHEADER);
    info->biWidth = width;
    info->biHeight = height;
    info->biPlanes = 1;
    info->biBitCount = 24;
    info->biCompression = BI_RGB;
    info->biSizeImage = pixelBytes;
    info->biXPelsPerMeter = pixelsPerMetre;
    info->biYPelsPerMeter = pixelsPerMetre;
}

int WriteBitmapAsBmp(HDC dc, HBITMAP bitmap, CAppendBuffer* buffer)
{
    BITMAP size{};
    // GetObjectW returns the number of bytes it stored, so a handle that is not a bitmap fails the
    // comparison too.
    if (dc == nullptr || bitmap == nullptr || buffer == nullptr ||
        GetObjectW(bitmap, sizeof(BITMAP), &size) != sizeof(BITMAP)) {
        return 0;
    }
    const int width = size.bmWidth;
    const int height = size.bmHeight;
    CBitmap section;
    if (CreateDibSection24(section, dc, width, height) == nullptr) {
        return 0;
    }
    CDC memory;
    if (memory.CreateCompatibleDC(dc) == nullptr) {
        return 0;
    }
    HBITMAP previous = memory.SelectBitmap(section);
    // The source is dc, not the bitmap handle, which serves only for the size. A bitmap can be
    // selected into one device context at a time, so it cannot be selected into memory as well.
    const BOOL copied = memory.BitBlt(0, 0, width, height, dc, 0, 0, SRCCOPY);
    // The section must be out of the device context before it is destroyed, as GDI does not delete
    // a selected bitmap.
    memory.SelectBitmap(previous);
    if (!copied) {
        return 0;
    }
    BITMAP pixels{};
    section.GetBitmap(pixels);
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER infoHeader{};
    MakeBmpHeaders(width, height, kBmpPixelsPerMetre, &fileHeader, &infoHeader);
    const bool appended =
        buffer->Append(reinterpret_cast<const BYTE*>(&fileHeader), sizeof(fileHeader)) &&
        buffer->Append(reinterpret_cast<const BYTE*>(&infoHeader), sizeof(infoHeader)) &&
        buffer->Append(static_cast<const BYTE*>(pixels.bmBits), static_cast<int>(infoHeader.biSizeImage));
    return appended ? 1 : 0;
}
