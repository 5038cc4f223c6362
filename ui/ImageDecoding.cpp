/*
 * Opens a picture from bytes or a file and renders it at the size a rule gives. The functions that
 * return a CImage each open an encoded image in their own way and meet in DecodeEncodedToSize,
 * which takes a thumbnail from it and wraps that. DecodeImageOntoColor instead draws into a
 * display bitmap that the caller then owns. DecodeCarriedThumbnailToSize starts with
 * ReadImageFileSize, since it judges the small picture against the photo's size. Failures come
 * back as null, or as 0 x 0 from ReadImageFileSize.
 */
#include "ui/ImageDecoding.h"

#include "ui/Image.h"
#include "ui/ImagingFactoryHolder.h"
#include "ui/ImagingImage.h"

#include "platform/ComPtr.h"

#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Dc.h"
#include "platform/Pen.h"

namespace {

// Rectangle outlines with the current pen and fills with the current brush, so both get the
// colour; otherwise the border pixels would keep the pen's own. The previous objects are selected
// back before the new brush and pen go out of scope, because GDI objects must not be deleted while
// selected.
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

// The size the rule gives, or the picture's own without a rule.
SIZE GetShownSize(const ImageInfo& info, const PictureSizeRule& shownSize)
{
    const SIZE own{static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
    // An empty std::function tests false, and calling it would throw.
    return shownSize ? shownSize(own) : own;
}

} // namespace

HBITMAP DecodeImageOntoColor(IImagingFactory* factory, const BYTE* bytes, int count, COLORREF color,
                             EPictureOrigin origin, const PictureSizeRule& shownSize)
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
        const SIZE shown = GetShownSize(info, shownSize);
        const int width = static_cast<int>(shown.cx);
        const int height = static_cast<int>(shown.cy);
        CDC display(CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr));
        CDC memory;
        // A rule that gives a zero or negative side ends here, before any bitmap is made, and the
        // result stays null.
        if (width > 0 && height > 0 && !display.IsNull() && memory.CreateCompatibleDC(display) != nullptr) {
            // Made compatible with the display, not with the memory context: a new memory context
            // holds a 1 x 1 monochrome bitmap, and a bitmap compatible with it would be monochrome
            // too.
            CBitmap bitmap(CreateCompatibleBitmap(display, width, height));
            if (!bitmap.IsNull()) {
                HBITMAP previous = memory.SelectBitmap(bitmap);
                // A JPEG has no transparency: drawn whole, it covers every pixel of the colour. A
                // picture drawn smaller is decoded at the smaller size.
                if (!IsEqualGUID(info.RawDataFormat, ImageFormatJPEG)) {
                    FillWithColor(memory, width, height, color);
                }
                const RECT destination{0, 0, width, height};
                const bool drawn = SUCCEEDED(image->Draw(memory, &destination, nullptr));
                // The bitmap has to leave the context before it is handed out or deleted: a bitmap
                // can be selected into only one context at a time.
                memory.SelectBitmap(previous);
                if (drawn) {
                    // Detach passes the handle to the caller. After a failed draw it stays with
                    // the local wrapper and null is returned.
                    result = bitmap.Detach();
                }
            }
        }
    }
    // The image is a plain pointer here, so each path after its creation has to come down to this
    // release; an early return above would leak it.
    image->Release();
    return result;
}

namespace {

// The encoded picture's thumbnail at the size the rule gives.
std::unique_ptr<CImage> DecodeEncodedToSize(IImage* encoded, const PictureSizeRule& shownSize)
{
    ImageInfo info{};
    if (encoded == nullptr || FAILED(encoded->GetImageInfo(&info))) {
        return nullptr;
    }
    const SIZE shown = GetShownSize(info, shownSize);
    CComPtr<IImage> thumbnail;
    // The thumbnail decodes every pixel, so damaged data past the header is found here.
    if (shown.cx < 1 || shown.cy < 1 ||
        FAILED(encoded->GetThumbnail(static_cast<UINT>(shown.cx), static_cast<UINT>(shown.cy), &thumbnail))) {
        return nullptr;
    }
    return std::make_unique<CImage>(std::make_unique<CImagingImage>(static_cast<IImage*>(thumbnail)));
}

// The image of the picture file, null when the file holds none.
CComPtr<IImage> OpenImageFile(CImagingFactoryHolder& holder, const CString& path)
{
    CComPtr<IImage> encoded;
    if (holder.GetFactory() == nullptr || path.IsEmpty() ||
        FAILED(holder.GetFactory()->CreateImageFromFile(path.GetString(), &encoded))) {
        return nullptr;
    }
    return encoded;
}

// The same, for an image that decodes only when the file holds its picture whole.
CComPtr<IImage> OpenWholeImageFile(CImagingFactoryHolder& holder, const CString& path)
{
    CComPtr<IImage> encoded;
    // The factory is only tested, as a sign that the holder got COM and the imaging library; the
    // file is opened by the platform function.
    if (holder.GetFactory() == nullptr || path.IsEmpty() ||
        FAILED(platform::CreateWholeImageFromFile(path.GetString(), &encoded))) {
        return nullptr;
    }
    return encoded;
}

} // namespace

std::unique_ptr<CImage> DecodeImageToSize(const BYTE* bytes, int count, const PictureSizeRule& shownSize)
{
    CComPtr<IImage> encoded;
    CImagingFactoryHolder holder;
    if (!holder.CreateImageFromBuffer(bytes, count, &encoded)) {
        return nullptr;
    }
    return DecodeEncodedToSize(encoded, shownSize);
}

std::unique_ptr<CImage> DecodeImageFileToSize(const CString& path, const PictureSizeRule& shownSize)
{
    CImagingFactoryHolder holder;
    const CComPtr<IImage> encoded = OpenImageFile(holder, path);
    return DecodeEncodedToSize(encoded, shownSize);
}

std::unique_ptr<CImage> DecodeWholeImageFileToSize(const CString& path, const PictureSizeRule& shownSize)
{
    CImagingFactoryHolder holder;
    const CComPtr<IImage> encoded = OpenWholeImageFile(holder, path);
    return DecodeEncodedToSize(encoded, shownSize);
}

std::unique_ptr<CImage> DecodeCarriedThumbnailToSize(const CString& path, const PictureSizeRule& shownSize)
{
    const SIZE photo = ReadImageFileSize(path);
    CComPtr<IImage> carried;
    ImageInfo info{};
    // Without a rule there is no shown size to compare with, so the result is null instead of the
    // picture's own size.
    if (photo.cx < 1 || photo.cy < 1 || !shownSize || path.IsEmpty() ||
        FAILED(platform::CreateExifThumbnailFromFile(path.GetString(), &carried)) ||
        FAILED(carried->GetImageInfo(&info))) {
        return nullptr;
    }
    const SIZE shown = shownSize(photo);
    const SIZE own{static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
    // With a rule that fits pictures into 160 x 160, a 4000 x 3000 photo is shown at 160 x 120,
    // and a carried 160 x 120 picture passes. A 4000 x 2250 photo is shown at 160 x 90, while the
    // same carried picture would come out at 160 x 120: 30 rows apart, so it is refused.
    const SIZE ownShown = shownSize(own);
    // A camera may carry a picture of another shape (a wide photo's in a 4:3 frame with bars) or
    // smaller than the cell: the photo itself is decoded then.
    if (own.cx < shown.cx || own.cy < shown.cy || std::abs(ownShown.cx - shown.cx) > 1 ||
        std::abs(ownShown.cy - shown.cy) > 1) {
        return nullptr;
    }
    // The size is fixed to the photo's: the caller's rule, asked again with the carried picture's
    // size, could give a side one pixel off.
    return DecodeEncodedToSize(carried, [shown](SIZE) { return shown; });
}

SIZE ReadImageFileSize(const CString& path)
{
    CImagingFactoryHolder holder;
    const CComPtr<IImage> encoded = OpenImageFile(holder, path);
    ImageInfo info{};
    if (encoded == nullptr || FAILED(encoded->GetImageInfo(&info))) {
        return SIZE{0, 0};
    }
    return SIZE{static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
}
