/*
 * Carries whole pictures across the sink protocol in both directions. For reading, a collecting
 * sink is handed to the image; it sizes its picture in BeginSink, copies pushed rows in through
 * CopyPixelDataToPicture, and gives the picture up only once EndSink has brought a success status.
 * For writing, the code plays the image's part and converts its pixels to whichever of two formats
 * the sink left in the ImageInfo.
 */
#include "imaging/PictureSink.h"

#include "imaging/ComObject.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

// A sink that keeps the picture pushed into it.
class CPictureCollector : public CComObject<IImageSink, &IID_IImageSink>
{
public:
    // The picture must be created here, before the first push, because CopyPixelDataToPicture
    // checks each rectangle against its size.
    HRESULT BeginSink(ImageInfo* info, RECT* subarea) override
    {
        if (info == nullptr) {
            return E_POINTER;
        }
        if (subarea != nullptr) {
            *subarea = RECT{0, 0, static_cast<LONG>(info->Width), static_cast<LONG>(info->Height)};
        }
        info->PixelFormat = PixelFormat32bppARGB;
        return m_picture.Create(static_cast<int>(info->Width), static_cast<int>(info->Height))
                   ? S_OK
                   : E_OUTOFMEMORY;
    }
    // Keeps the image's own verdict on the transfer and returns it unchanged, so a failed push
    // stays a failure.
    HRESULT EndSink(HRESULT status) override
    {
        m_complete = SUCCEEDED(status);
        return status;
    }
    // Each call may bring just a band of the picture, placed by rect. The rows are copied before
    // returning, so the caller may reuse its buffer.
    HRESULT PushPixelData(const RECT* rect, BitmapData* bitmapData, BOOL) override
    {
        if (rect == nullptr || bitmapData == nullptr) {
            return E_POINTER;
        }
        return CopyPixelDataToPicture(*rect, *bitmapData, &m_picture);
    }

    bool IsComplete() const { return m_complete; }
    CPicture& GetPicture() { return m_picture; }

private:
    CPicture m_picture;
    bool m_complete = false;
};

// 24-bit rows of blue, green, red bytes, padded to 4 bytes, made from a picture.
std::vector<BYTE> MakeRgbRows(const CPicture& picture, int stride)
{
    // Widening before the multiplication keeps the byte count out of int arithmetic. The vector
    // starts zeroed, so the padding bytes are zero.
    std::vector<BYTE> rows(static_cast<std::size_t>(stride) * picture.GetHeight());
    for (int y = 0; y < picture.GetHeight(); ++y) {
        BYTE* out = rows.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const std::uint32_t pixel = picture.GetPixel(x, y);
            *out++ = ArgbBlue(pixel);
            *out++ = ArgbGreen(pixel);
            *out++ = ArgbRed(pixel);
        }
    }
    return rows;
}

} // namespace

HRESULT CopyPixelDataToPicture(const RECT& rect, const BitmapData& data, CPicture* picture)
{
    // Right and bottom are exclusive, so they may equal the picture's width and height.
    const bool inside = rect.left >= 0 && rect.top >= 0 && rect.right <= picture->GetWidth() &&
                        rect.bottom <= picture->GetHeight() && rect.left < rect.right &&
                        rect.top < rect.bottom;
    // The short circuit matters: the differences are cast to UINT only after inside has shown them
    // to be positive.
    if (!inside || data.Scan0 == nullptr || data.Width != static_cast<UINT>(rect.right - rect.left) ||
        data.Height != static_cast<UINT>(rect.bottom - rect.top)) {
        return E_INVALIDARG;
    }
    const bool isArgb = data.PixelFormat == PixelFormat32bppARGB;
    if (!isArgb && data.PixelFormat != PixelFormat24bppRGB) {
        return E_INVALIDARG;
    }
    const auto* scan0 = static_cast<const BYTE*>(data.Scan0);
    for (UINT row = 0; row < data.Height; ++row) {
        // Stride is signed, and a negative one walks up through memory. The cast keeps the product
        // signed: row 1 with stride -16 lies 16 bytes before Scan0, where unsigned arithmetic
        // would wrap.
        const BYTE* in = scan0 + static_cast<std::ptrdiff_t>(row) * data.Stride;
        std::uint32_t* out = picture->GetRow(rect.top + static_cast<int>(row)) + rect.left;
        for (UINT x = 0; x < data.Width; ++x) {
            if (isArgb) {
                out[x] = MakeArgb(in[3], in[2], in[1], in[0]);
                in += 4;
            } else {
                out[x] = MakeArgb(0xFF, in[2], in[1], in[0]);
                in += 3;
            }
        }
    }
    return S_OK;
}

HRESULT PushPictureIntoSink(const CPicture& picture, IImageSink* sink)
{
    if (sink == nullptr) {
        return E_POINTER;
    }
    // Refused before BeginSink, so the sink never sees a transfer without pixels.
    if (picture.IsEmpty()) {
        return E_FAIL;
    }
    const auto width = static_cast<UINT>(picture.GetWidth());
    const auto height = static_cast<UINT>(picture.GetHeight());
    ImageInfo info{ImageFormatMemoryBMP, PixelFormat32bppARGB, width, height, width, height, 96.0, 96.0, 0};
    HRESULT result = sink->BeginSink(&info, nullptr);
    if (FAILED(result)) {
        return result;
    }
    RECT rect{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    // Filled in after BeginSink, because the sink may have replaced info.PixelFormat there.
    BitmapData data{width, height, 0, info.PixelFormat, nullptr, 0};
    std::vector<BYTE> rgbRows;
    if (info.PixelFormat == PixelFormat32bppARGB) {
        // One pointer and a stride of exactly width * 4 describe the picture, which relies on its
        // rows following each other without gaps.
        data.Stride = static_cast<INT>(width * 4);
        // The sink reads the rows and never writes them.
        data.Scan0 = const_cast<BYTE*>(picture.GetRowBytes(0));
        result = sink->PushPixelData(&rect, &data, TRUE);
    } else if (info.PixelFormat == PixelFormat24bppRGB) {
        // Rounds the row up to a multiple of 4 bytes: width 5 needs 15, and (15 + 3) & ~3 gives
        // 16.
        data.Stride = static_cast<INT>((width * 3 + 3) & ~3u);
        rgbRows = MakeRgbRows(picture, data.Stride);
        data.Scan0 = rgbRows.data();
        result = sink->PushPixelData(&rect, &data, TRUE);
    } else {
        result = E_INVALIDARG;
    }
    // Once BeginSink has succeeded, EndSink is called even after a failed push or an unsupported
    // format, so the sink learns the outcome.
    const HRESULT ended = sink->EndSink(result);
    return FAILED(result) ? result : ended;
}

HRESULT ReadPictureFromImage(IImage* image, CPicture* picture)
{
    if (image == nullptr || picture == nullptr) {
        return E_POINTER;
    }
    auto* collector = new CPictureCollector;
    // This reference keeps the collector alive after the image drops its own, so the picture can
    // still be taken out below.
    collector->AddRef();
    HRESULT result = image->PushIntoSink(collector);
    // An image that reports success without a successful EndSink has not delivered a finished
    // picture.
    if (SUCCEEDED(result) && !collector->IsComplete()) {
        result = E_FAIL;
    }
    // The move must come before Release, which may destroy the collector and its picture. On
    // failure the caller's picture is left as it was.
    if (SUCCEEDED(result)) {
        *picture = std::move(collector->GetPicture());
    }
    collector->Release();
    return result;
}

} // namespace platform
