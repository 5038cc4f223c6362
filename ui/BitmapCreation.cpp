/*
 * Makes GDI bitmaps and leaves them in a CBitmap supplied by the caller. Both DIB functions share
 * one helper and differ in bit count, row order and whether the pixel pointer is handed out. The
 * compatible variant falls back to the 24-bit one.
 */
#include "ui/BitmapCreation.h"

#include "platform/DebugOutput.h"

namespace {

// A DIB section of the size (a negative height runs top-down) and bit count in the holder.
HBITMAP CreateDib(CBitmap& holder, HDC dc, int width, int height, WORD bitCount, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    holder.Attach(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0));
    return holder;
}

} // namespace

HBITMAP CreateDibSection24(CBitmap& holder, HDC dc, int width, int height)
{
    void* bits = nullptr;
    return CreateDib(holder, dc, width, height, 24, &bits);
}

HBITMAP CreateTopDownDib32(CBitmap& holder, int width, int height, DWORD** pixels)
{
    void* bits = nullptr;
    // The negated height puts the top row first. Rows of 32-bit pixels need no padding, so at
    // width 10 pixel (3, 2) is at index 2 * 10 + 3 = 23.
    CreateDib(holder, nullptr, width, -height, 32, &bits);
    *pixels = static_cast<DWORD*>(bits);
    // bits stays null when no section was made, so the result and *pixels are null together.
    return bits != nullptr ? holder.m_hBitmap : nullptr;
}

HBITMAP CreateCompatibleBitmapOrDib(CBitmap& holder, HDC dc, int width, int height)
{
    holder.Attach(::CreateCompatibleBitmap(dc, width, height));
    if (holder.IsNull()) {
        CreateDibSection24(holder, dc, width, height);
        OutputDebugStringW(u"☆★○☆★○☆★○☆★○CreateCompatibleBitmap Error☆★○☆★○☆★○\r\n");
    }
    return holder;
}
