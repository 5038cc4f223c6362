/*
 * Keeps one picture in memory and serves it through COM interfaces for drawing, scaling, rotating
 * and queries. Create brings the pixels into the form their format calls for, and the picture
 * stays as it is from then on. Operations that need straight alpha read it through ReadStraight,
 * and those that produce a bitmap pass their straight result back to Create. Draw has two paths: a
 * whole, unscaled picture of at most the screen's area is blended from a form prepared on first
 * use and kept, and everything else goes to DrawPicture.
 */
#include "imaging/BitmapImage.h"

#include "imaging/ImageLimits.h"
#include "imaging/PictureDrawing.h"
#include "imaging/PictureSink.h"
#include "imaging/PixelOps.h"

#include "platform/DeviceMetrics.h"

#include <cmath>
#include <new>

namespace platform {

namespace {

bool IsSupportedFormat(PixelFormatID pixelFormat)
{
    return pixelFormat == PixelFormat24bppRGB || pixelFormat == PixelFormat32bppARGB ||
           pixelFormat == PixelFormat32bppPARGB;
}

void MakeOpaque(CPicture* picture)
{
    for (int y = 0; y < picture->GetHeight(); ++y) {
        std::uint32_t* row = picture->GetRow(y);
        for (int x = 0; x < picture->GetWidth(); ++x) {
            row[x] |= 0xFF000000u;
        }
    }
}

} // namespace

bool ScalePicture(const CPicture& source, int width, int height, InterpolationHint hints, CPicture* result)
{
    // Equal sizes need no resampling, so the pixels are copied exactly; an empty result counts as
    // failure.
    if (width == source.GetWidth() && height == source.GetHeight()) {
        *result = source;
        return !result->IsEmpty();
    }
    // Every hint other than nearest neighbour gets the smooth resize.
    return hints == InterpolationHintNearestNeighbor ? ResizeNearest(source, width, height, result)
                                                     : ResizeSmooth(source, width, height, result);
}

// Expects straight alpha whatever the format: PARGB pixels are premultiplied here, so passing
// premultiplied ones would darken them twice. With knownOpaque the caller vouches that every alpha
// is already 0xFF, which saves the pass over a 24-bit picture.
HRESULT CBitmapImage::Create(CPicture picture, PixelFormatID pixelFormat, REFIID iid, void** object,
                             bool knownOpaque)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (!IsSupportedFormat(pixelFormat) || picture.IsEmpty()) {
        return E_INVALIDARG;
    }
    if (pixelFormat == PixelFormat24bppRGB && !knownOpaque) {
        MakeOpaque(&picture);
    } else if (pixelFormat == PixelFormat32bppPARGB) {
        PremultiplyPicture(&picture);
    }
    auto* bitmap = new (std::nothrow) CBitmapImage(std::move(picture), pixelFormat);
    if (bitmap == nullptr) {
        return E_OUTOFMEMORY;
    }
    // Holds the bitmap during QueryInterface, which takes the caller's own reference on success.
    // When iid is not supported, the Release below is what frees the bitmap.
    bitmap->AddRef();
    const HRESULT result = bitmap->QueryInterface(iid, object);
    bitmap->Release();
    return result;
}

CBitmapImage::CBitmapImage(CPicture picture, PixelFormatID pixelFormat)
    : m_picture(std::move(picture)), m_pixelFormat(pixelFormat)
{}

HRESULT CBitmapImage::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    // IUnknown gets the same pointer as IBitmapImage on every call, as COM identity requires. The
    // casts matter because each interface is a base of its own and may sit at a different address
    // within the object.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IBitmapImage)) {
        *object = static_cast<IBitmapImage*>(this);
    } else if (IsEqualIID(iid, IID_IImage)) {
        *object = static_cast<IImage*>(this);
    } else if (IsEqualIID(iid, IID_IBasicBitmapOps)) {
        *object = static_cast<IBasicBitmapOps*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CBitmapImage::AddRef()
{
    return ++m_references;
}

ULONG CBitmapImage::Release()
{
    // The count is kept in a local because members may not be read after delete.
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT CBitmapImage::GetSize(SIZE* size)
{
    if (size == nullptr) {
        return E_POINTER;
    }
    *size = SIZE{m_picture.GetWidth(), m_picture.GetHeight()};
    return S_OK;
}

HRESULT CBitmapImage::GetPixelFormatID(PixelFormatID* pixelFormat)
{
    if (pixelFormat == nullptr) {
        return E_POINTER;
    }
    *pixelFormat = m_pixelFormat;
    return S_OK;
}

HRESULT CBitmapImage::GetImageInfo(ImageInfo* info)
{
    if (info == nullptr) {
        return E_POINTER;
    }
    const auto width = static_cast<UINT>(m_picture.GetWidth());
    const auto height = static_cast<UINT>(m_picture.GetHeight());
    *info = ImageInfo{ImageFormatMemoryBMP, m_pixelFormat, width, height, width, height, 96.0, 96.0, 0};
    return S_OK;
}

HRESULT CBitmapImage::Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect)
{
    if (dstRect == nullptr) {
        return E_POINTER;
    }
    if (IsPlainDraw(*dstRect, srcRect)) {
        return BlendKeptCopy(hdc, dstRect->left, dstRect->top);
    }
    CPicture straight;
    // The local picture must live until DrawPicture returns, since ReadStraight may return a
    // reference to it.
    return DrawPicture(ReadStraight(&straight), hdc, *dstRect, srcRect);
}

// True when the draw neither crops, scales nor mirrors; a mirrored destination has a negative
// extent and fails the comparison. The size limit compares areas, not sides, so a picture wider
// than the screen still passes if it is low enough.
bool CBitmapImage::IsPlainDraw(const RECT& destination, const RECT* source) const
{
    const int width = m_picture.GetWidth();
    const int height = m_picture.GetHeight();
    const bool wholeSource = source == nullptr || (source->left == 0 && source->top == 0 &&
                                                   source->right == width && source->bottom == height);
    return wholeSource && destination.right - destination.left == width &&
           destination.bottom - destination.top == height &&
           static_cast<long long>(width) * height <= static_cast<long long>(kScreenWidth) * kScreenHeight;
}

HRESULT CBitmapImage::BlendKeptCopy(HDC hdc, int x, int y)
{
    // Held for the blend as well as the preparation, because concurrent draws share
    // m_keptForBlend. The first draw fills it and later ones reuse it.
    std::lock_guard lock(m_keptMutex);
    if (m_keptForBlend.IsEmpty() && !KeepCopyForBlend(hdc)) {
        return E_OUTOFMEMORY;
    }
    return m_keptForBlend.Blend(hdc, x, y);
}

bool CBitmapImage::KeepCopyForBlend(HDC hdc)
{
    // Premultiplied pixels, and opaque ones, which are their own premultiplied form, are blended
    // through a section over the picture's pixels, which never change; opaque ones (every pixel of
    // a 24-bit bitmap is) are copied. Translucent straight ones need a premultiplied copy beside
    // them.
    if (m_pixelFormat == PixelFormat24bppRGB || IsOpaquePicture(m_picture)) {
        return m_keptForBlend.CreateOver(m_picture, true);
    }
    // Tested after opacity, so a PARGB picture without translucent pixels takes the opaque route
    // above.
    if (m_pixelFormat == PixelFormat32bppPARGB) {
        return m_keptForBlend.CreateOver(m_picture, false);
    }
    return m_keptForBlend.Create(m_picture, hdc);
}

// Returns the bitmap's own picture when it is already straight, and otherwise converts a copy in
// storage. The reference is therefore valid only while both the bitmap and storage exist.
const CPicture& CBitmapImage::ReadStraight(CPicture* storage) const
{
    if (m_pixelFormat != PixelFormat32bppPARGB) {
        return m_picture;
    }
    *storage = m_picture;
    UnpremultiplyPicture(storage);
    return *storage;
}

HRESULT CBitmapImage::PushIntoSink(IImageSink* sink)
{
    CPicture straight;
    return PushPictureIntoSink(ReadStraight(&straight), sink);
}

HRESULT CBitmapImage::GetThumbnail(UINT thumbWidth, UINT thumbHeight, IImage** thumbImage)
{
    if (thumbImage == nullptr) {
        return E_POINTER;
    }
    *thumbImage = nullptr;
    // Checked before the sizes are cast to int; a refused size leaves the caller's pointer null.
    if (!IsImageSizeAllowed(thumbWidth, thumbHeight)) {
        return E_INVALIDARG;
    }
    CPicture straight;
    CPicture thumbnail;
    if (!ResizeSmooth(ReadStraight(&straight), static_cast<int>(thumbWidth), static_cast<int>(thumbHeight),
                      &thumbnail)) {
        return E_OUTOFMEMORY;
    }
    // The thumbnail is 32-bit with straight alpha whatever this bitmap's format is. The iid must
    // match the type of thumbImage, because the pointer is written through void**.
    return Create(std::move(thumbnail), PixelFormat32bppARGB, IID_IImage,
                  reinterpret_cast<void**>(thumbImage));
}

HRESULT CBitmapImage::Resize(UINT width, UINT height, PixelFormatID pixelFormat, InterpolationHint hints,
                             IBitmapImage** bitmap)
{
    if (bitmap == nullptr) {
        return E_POINTER;
    }
    *bitmap = nullptr;
    if (!IsImageSizeAllowed(width, height) || !IsSupportedFormat(pixelFormat)) {
        return E_INVALIDARG;
    }
    CPicture straight;
    CPicture resized;
    // Scaling works on straight pixels; Create then converts the result to the requested format,
    // which may differ from this bitmap's.
    if (!ScalePicture(ReadStraight(&straight), static_cast<int>(width), static_cast<int>(height), hints,
                      &resized)) {
        return E_OUTOFMEMORY;
    }
    return Create(std::move(resized), pixelFormat, IID_IBitmapImage, reinterpret_cast<void**>(bitmap));
}

HRESULT CBitmapImage::Rotate(float angle, InterpolationHint, IBitmapImage** bitmap)
{
    if (bitmap == nullptr) {
        return E_POINTER;
    }
    *bitmap = nullptr;
    const float turns = angle / 90.0f;
    // Only whole quarter turns pass: 90 gives 1 and -180 gives -2, but 45 gives 0.5 and is
    // refused. The bound of a million turns keeps the cast to int below within range, and NaN and
    // infinity are refused first.
    if (!std::isfinite(turns) || turns != std::round(turns) || std::fabs(turns) > 1.0e6f) {
        return E_INVALIDARG;
    }
    CPicture straight;
    CPicture rotated;
    if (!RotateQuarterTurns(ReadStraight(&straight), static_cast<int>(turns), &rotated)) {
        return E_OUTOFMEMORY;
    }
    // The rotated pixels are straight, so Create premultiplies them again for a PARGB bitmap and
    // the format is kept.
    return Create(std::move(rotated), m_pixelFormat, IID_IBitmapImage, reinterpret_cast<void**>(bitmap));
}

} // namespace platform
