#include "ui/ImageDecoding.h"

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Dc.h"
#include "platform/Pen.h"

namespace {

void FillWithColor(CDC& dc, int width, int height, COLORREF color)
{
    CBrush brush(CreateSolidBrush(color));
    CPen pen(CreatePen(PS_SOLID, 1, color));
    HBRUSH previousBrush = dc.SelectBrush(brush);
    HPEN previousPen = dc.SelectPen(pen);
    dc.Rectangle(0, 0, width, height);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

} // namespace

HBITMAP DecodeImageOntoColor(IImagingFactory* factory, const BYTE* bytes, int count, COLORREF color,
                             EPictureOrigin origin)
{
    if (factory == nullptr || bytes == nullptr || count <= 0) {
        return nullptr;
    }
    IImage* image = nullptr;
    const HRESULT made =
        origin == EPictureOrigin::ProgramResource
            ? platform::CreateResourceImageFromBuffer(bytes, static_cast<UINT>(count), &image)
            : factory->CreateImageFromBuffer(bytes, static_cast<UINT>(count), BufferDisposalFlagNone, &image);
    if (FAILED(made)) {
        return nullptr;
    }
    HBITMAP result = nullptr;
    ImageInfo info{};
    if (SUCCEEDED(image->GetImageInfo(&info))) {
        const int width = static_cast<int>(info.Width);
        const int height = static_cast<int>(info.Height);
        CDC display(CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr));
        CDC memory;
        if (!display.IsNull() && memory.CreateCompatibleDC(display) != nullptr) {
            CBitmap bitmap(CreateCompatibleBitmap(display, width, height));
            if (!bitmap.IsNull()) {
                HBITMAP previous = memory.SelectBitmap(bitmap);
                // A JPEG has no transparency: drawn whole, it covers every pixel of the colour.
                if (!IsEqualGUID(info.RawDataFormat, ImageFormatJPEG)) {
                    FillWithColor(memory, width, height, color);
                }
                const RECT destination{0, 0, width, height};
                const bool drawn = SUCCEEDED(image->Draw(memory, &destination, nullptr));
                memory.SelectBitmap(previous);
                if (drawn) {
                    result = bitmap.Detach();
                }
            }
        }
    }
    image->Release();
    return result;
}
