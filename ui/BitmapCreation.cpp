#include "ui/BitmapCreation.h"

#include "platform/DebugOutput.h"

HBITMAP CreateDibSection24(CBitmap& holder, HDC dc, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    holder.Attach(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    return holder;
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
