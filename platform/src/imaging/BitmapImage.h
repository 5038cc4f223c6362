// A picture held in memory as a COM object: IBitmapImage, IImage and IBasicBitmapOps on one
// reference count. Bitmaps of the 24-bit RGB format hold opaque pixels only; bitmaps of the
// premultiplied 32-bit format hold their pixels premultiplied, and give them straight (as exactly
// as premultiplied pixels allow) to everything but a plain draw.
//
// The pixels never change once made. A bitmap of at most a screenful drawn whole at its own size
// keeps its premultiplied form from the first such draw, so later draws only blend: a section over
// its own pixels when they are all opaque, else a premultiplied copy.
#pragma once

#include "imaging/Picture.h"
#include "imaging/PremultipliedBitmap.h"

#include "platform/Imaging.h"

#include <atomic>
#include <mutex>

namespace platform {

class CBitmapImage : public IBitmapImage, public IImage, public IBasicBitmapOps
{
public:
    // Makes a bitmap of the (straight) picture in the pixel format (24-bit RGB, 32-bit ARGB or
    // PARGB) and answers the interface asked for. E_INVALIDARG for another format or an empty
    // picture. A caller that knows every pixel to be opaque already (a JPEG's) says so, and a
    // 24-bit bitmap then takes the pixels as they are.
    static HRESULT Create(CPicture picture, PixelFormatID pixelFormat, REFIID iid, void** object,
                          bool knownOpaque = false);

    CBitmapImage(const CBitmapImage&) = delete;
    CBitmapImage& operator=(const CBitmapImage&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetSize(SIZE* size) override;
    HRESULT GetPixelFormatID(PixelFormatID* pixelFormat) override;

    HRESULT GetImageInfo(ImageInfo* info) override;
    HRESULT Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect) override;
    HRESULT PushIntoSink(IImageSink* sink) override;
    HRESULT GetThumbnail(UINT thumbWidth, UINT thumbHeight, IImage** thumbImage) override;

    HRESULT Resize(UINT width, UINT height, PixelFormatID pixelFormat, InterpolationHint hints,
                   IBitmapImage** bitmap) override;
    HRESULT Rotate(float angle, InterpolationHint hints, IBitmapImage** bitmap) override;

private:
    CBitmapImage(CPicture picture, PixelFormatID pixelFormat);
    ~CBitmapImage() override = default;

    // Whether a draw is of the whole picture at its own size, one a kept copy serves.
    bool IsPlainDraw(const RECT& destination, const RECT* source) const;
    HRESULT BlendKeptCopy(HDC hdc, int x, int y);
    bool KeepCopyForBlend(HDC hdc);
    // The pixels straight: the picture itself, or for premultiplied ones a copy made in storage.
    const CPicture& ReadStraight(CPicture* storage) const;

    std::atomic<ULONG> m_references{0};
    CPicture m_picture;
    PixelFormatID m_pixelFormat;
    std::mutex m_keptMutex;              // drawing threads share the kept copy
    CPremultipliedBitmap m_keptForBlend; // empty until the first plain draw; may read m_picture
};

// Scales a picture by the interpolation hint: nearest neighbour, or smooth for every other hint.
bool ScalePicture(const CPicture& source, int width, int height, InterpolationHint hints, CPicture* result);

} // namespace platform
