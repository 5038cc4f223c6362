/*
 * Forwards drawing, sizing and saving to the one picture it owns, and answers 0 or null when it
 * has none. Loading and attaching replace that picture, and Release lets it go. An image made from
 * a null bitmap still has a picture object, so it is not empty in the sense of the m_impl checks
 * here.
 */
#include "ui/Image.h"

#include "ui/GdiImage.h"
#include "ui/ImagingImage.h"
#include "ui/PictureFit.h"

#include "platform/ShellBitmap.h"

CImage::CImage() = default;

CImage::CImage(HBITMAP bitmap) : m_impl(std::make_unique<CGdiImage>(bitmap))
{}

CImage::CImage(const BYTE* bytes, int count, EPictureOrigin origin)
    : m_impl(std::make_unique<CImagingImage>(bytes, count, origin))
{}

// The third argument's type picks the constructor: a COLORREF leads here, while an EPictureOrigin
// or no argument makes an imaging picture.
CImage::CImage(const BYTE* bytes, int count, COLORREF background)
    : m_impl(std::make_unique<CGdiImage>(bytes, count, background))
{}

CImage::CImage(std::unique_ptr<CImageImpl> impl) : m_impl(std::move(impl))
{}

CImage::CImage(const CImageFileName& file)
{
    LoadFile(file);
}

CImage::~CImage()
{
    Release();
}

void CImage::LoadFile(const CImageFileName& file)
{
    switch (file.GetKind()) {
    case kJpegFile:
    case kGifFile:
    case kPngFile:
        // The old picture goes before the file is read, so a failed load does not bring it back.
        Release();
        m_impl = std::make_unique<CImagingImage>(file.GetPath());
        break;
    case kBmpFile:
        Release();
        m_impl = std::make_unique<CGdiImage>(SHLoadDIBitmap(file.GetPath()));
        break;
    default:
        break;
    }
}

CImage* CImage::AttachBitmap(HBITMAP bitmap)
{
    // Deletes a bitmap still held, so to attach the same handle again, call DetachBitmap first.
    Release();
    m_impl = std::make_unique<CGdiImage>(bitmap);
    return this;
}

HBITMAP CImage::DetachBitmap()
{
    if (!m_impl) {
        return nullptr;
    }
    HBITMAP bitmap = m_impl->DetachBitmap();
    // The picture is dropped only once it has given up its bitmap; from then on the caller must
    // delete the handle.
    if (bitmap != nullptr) {
        m_impl.reset();
    }
    return bitmap;
}

int CImage::Draw(CDC* dc, int x, int y, int centred)
{
    return m_impl ? m_impl->Draw(dc, x, y, centred) : 0;
}

int CImage::DrawToDC(HDC dc, int x, int y, int centred)
{
    return m_impl ? m_impl->DrawOnHdc(dc, x, y, centred) : 0;
}

int CImage::DrawStretched(HDC dc, const RECT* destination, const RECT* source)
{
    return m_impl ? m_impl->DrawStretched(dc, destination, source) : 0;
}

int CImage::Resize(int width, int height)
{
    if (!m_impl) {
        return 0;
    }
    return m_impl->Resize(width, height) != 0 ? 1 : m_impl->ResizeThumbnail(width, height);
}

int CImage::FitToWidth(int width)
{
    SIZE size{};
    GetSize(&size);
    const SIZE fitted = FitSizeToWidth(size, width);
    // 0 means either that the width already fits or that Resize failed. A 960 x 700 picture fitted
    // to 480 becomes 480 x 350.
    if (fitted.cx == size.cx) {
        return 0;
    }
    return Resize(fitted.cx, fitted.cy);
}

int CImage::ResizeByThumbnail(int width, int height)
{
    if (!m_impl) {
        return 0;
    }
    return m_impl->ResizeThumbnail(width, height) != 0 ? 1 : m_impl->Resize(width, height);
}

SIZE* CImage::GetSize(SIZE* size)
{
    if (!m_impl) {
        *size = SIZE{0, 0};
    } else {
        m_impl->GetSize(size);
    }
    return size;
}

int CImage::ScaleTo(CImage* destination, int width, int height)
{
    if (!m_impl || destination == nullptr) {
        return 0;
    }
    // The copy is made before the destination lets go, so an image can be scaled into itself.
    std::unique_ptr<CImageImpl> copy = m_impl->ScaledCopy(width, height);
    destination->Release();
    destination->m_impl = std::move(copy);
    return 1;
}

int CImage::SaveScreenArea(const CString& path, int x, int y, int width, int height)
{
    return m_impl ? m_impl->SaveScreenArea(path, x, y, width, height) : 0;
}

int CImage::Save(const CString& path, const CString& mimeType)
{
    return m_impl ? m_impl->Save(path, mimeType) : 0;
}

void CImage::Release()
{
    // Does nothing on an empty image, so repeated calls are harmless.
    if (m_impl) {
        m_impl->Release();
        m_impl.reset();
    }
}
