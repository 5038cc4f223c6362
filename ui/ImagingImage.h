// A picture held as an imaging image, together with a private copy of the encoded bytes it was
// made from: the image reads those bytes in place, so the copy lives as long as this object.
// Made from ".jpg", ".gif" and ".png" files and from encoded bytes.
//
// An imaging image over encoded bytes decodes them at every draw. The first draw at full size
// therefore keeps the decoded pixels (a bitmap of the same picture holding them premultiplied by
// their alpha, which draws the same pixels with no copy of its own) and later draws blend them.
// Only pictures up to a screenful are kept so; a larger one is decoded at each draw as before. Any
// change of the picture drops the kept pixels.
#pragma once

#include "ui/ImageImpl.h"
#include "ui/PictureOrigin.h"

#include "platform/ComPtr.h"
#include "platform/Imaging.h"

#include <memory>

class CImagingImage : public CImageImpl
{
public:
    // Decodes a copy of the bytes with the checks their origin needs; holds no image when the
    // bytes are missing, empty or not a picture.
    CImagingImage(const BYTE* bytes, int count, EPictureOrigin origin = EPictureOrigin::Outside);
    // Decodes the whole file at the path.
    explicit CImagingImage(const CString& path);
    // Holds an image made elsewhere (takes a reference of its own), without bytes.
    explicit CImagingImage(IImage* image);
    ~CImagingImage() override;

    int Rotate(int quarterTurns) override;
    int Zoom(int percent) override;
    int SaveScreenArea(CString path, int x, int y, int width, int height) override;
    int Resize(int width, int height) override;
    int ResizeThumbnail(int width, int height) override;
    int DrawStretched(HDC dc, const RECT* destination, const RECT* source) override;
    int DrawOnHdc(HDC dc, int x, int y, int centred) override;
    int Draw(CDC* dc, int x, int y, int centred) override;
    int Save(CString path, CString mimeType) override;
    void Release() override;
    void GetSize(SIZE* size) override;
    std::unique_ptr<CImageImpl> ScaledCopy(int width, int height) override;

    IImage* GetImage() const { return m_image; }
    const BYTE* GetBytes() const { return m_bytes.get(); }
    int GetByteCount() const { return m_byteCount; }

private:
    // Keeps a copy of the bytes and decodes it.
    void KeepBytes(const BYTE* bytes, int count, EPictureOrigin origin);
    // The image's pixels as a new 32-bit ARGB bitmap asked for the interface of its basic
    // operations; false when a step fails.
    bool GetBitmapOps(IBasicBitmapOps** ops);
    // The image's pixels as a new bitmap of width x height in the format, by nearest neighbour; a
    // JPEG over encoded bytes is decoded at the smallest scale that covers the size. False when a
    // step fails or no image is held.
    bool MakeScaledBitmap(int width, int height, PixelFormatID pixelFormat, IBitmapImage** bitmap);
    // Takes the image of a bitmap in place of the held one; false when it has none.
    bool TakeImageOf(IBitmapImage* bitmap);
    // Holds the image (null for none) in place of the old one, and forgets the kept pixels.
    void SetImage(IImage* image);
    // What a draw at full size draws: the kept pixels, made now when the picture is an encoded
    // one of at most a screenful, else the image itself.
    IImage* GetDrawnImage();

    CComPtr<IImage> m_image;
    CComPtr<IImage> m_decoded;       // the held image's pixels, once drawn at full size; else null
    std::unique_ptr<BYTE[]> m_bytes; // freed only by the destructor: the image reads it
    int m_byteCount = 0;
};
