/*
 * Wraps one COM image and swaps it for a new one as the picture is transformed. The constructors
 * either copy encoded bytes and have the imaging factory open them, or take a ready image. Rotate
 * and Resize build a new bitmap from m_image and pass it through TakeImageOf to SetImage, which
 * also drops the decoded copy in m_decoded. DrawOnHdc draws through GetDrawnImage, which fills
 * that copy on demand. A failed step returns 0, false or null and leaves the held image as it was.
 */
#include "ui/ImagingImage.h"

#include "ui/ImagingFactoryHolder.h"
#include "ui/ScreenCapture.h"

#include "platform/DeviceMetrics.h"
#include "platform/WholeFile.h"

#include "platform/WideString.h"

#include <cstring>
#include <new>

CImagingImage::CImagingImage(const BYTE* bytes, int count, EPictureOrigin origin)
{
    KeepBytes(bytes, count, origin);
}

CImagingImage::CImagingImage(const CString& path)
{
    char* whole = nullptr;
    const unsigned size = ReadWholeFile(&whole, path);
    // Owns the buffer from here on, so it is freed whether or not the size is accepted; KeepBytes
    // makes its own copy.
    const std::unique_ptr<char[]> file(whole);
    // KeepBytes counts in int, so a size above 0x7FFFFFFF could not be passed on.
    if (size > 0 && size <= 0x7FFFFFFFu) {
        KeepBytes(reinterpret_cast<const BYTE*>(file.get()), static_cast<int>(size), EPictureOrigin::Outside);
    }
}

CImagingImage::CImagingImage(IImage* image) : m_image(image)
{}

namespace {

// The largest picture whose decoded pixels are kept for drawing: a screenful.
constexpr long long kLargestKeptPixels =
    static_cast<long long>(platform::kScreenWidth) * platform::kScreenHeight;

bool IsBitmap(IImage* image)
{
    CComPtr<IBitmapImage> bitmap;
    return SUCCEEDED(image->QueryInterface(IID_IBitmapImage, reinterpret_cast<void**>(&bitmap)));
}

} // namespace

void CImagingImage::SetImage(IImage* image)
{
    // The kept pixels show the old picture; left in place, GetDrawnImage would go on returning
    // them.
    m_decoded.Release();
    m_image = image;
}

// Needs a held image, which DrawOnHdc tests first. The pointer returned is borrowed from a member.
// When decoding fails, m_decoded stays null, so this draw uses m_image and the next one tries
// again.
IImage* CImagingImage::GetDrawnImage()
{
    if (m_decoded) {
        return m_decoded;
    }
    SIZE size{};
    GetSize(&size);
    // Widened before multiplying: 65536 x 65536 is 2^32, which does not fit in 32 bits and could
    // pass as a small picture.
    if (static_cast<long long>(size.cx) * size.cy > kLargestKeptPixels || IsBitmap(m_image)) {
        return m_image;
    }
    CComPtr<IBitmapImage> bitmap;
    {
        CImagingFactoryHolder holder;
        if (!holder.CreateBitmapFromImage(m_image, &bitmap, PixelFormat32bppPARGB)) {
            return m_image;
        }
    }
    if (FAILED(bitmap.QueryInterface(IID_IImage, &m_decoded))) {
        return m_image;
    }
    return m_decoded;
}

// Members are destroyed in reverse order of declaration, so without this call m_bytes would be
// freed while m_image still referred to it.
CImagingImage::~CImagingImage()
{
    // The image goes before the bytes it reads.
    Release();
}

void CImagingImage::KeepBytes(const BYTE* bytes, int count, EPictureOrigin origin)
{
    if (bytes == nullptr || count <= 0) {
        return;
    }
    // When memory runs out this yields null instead of throwing, and the object simply holds no
    // image.
    m_bytes.reset(new (std::nothrow) BYTE[static_cast<std::size_t>(count)]);
    if (!m_bytes) {
        return;
    }
    std::memcpy(m_bytes.get(), bytes, static_cast<std::size_t>(count));
    m_byteCount = count;
    CImagingFactoryHolder holder;
    // Reads from the private copy, so the caller may free its own bytes once the constructor
    // returns.
    holder.CreateImageFromBuffer(m_bytes.get(), m_byteCount, &m_image, origin);
}

bool CImagingImage::GetBitmapOps(IBasicBitmapOps** ops)
{
    CComPtr<IBitmapImage> bitmap;
    {
        CImagingFactoryHolder holder;
        if (!holder.CreateBitmapFromImage(m_image, &bitmap)) {
            return false;
        }
    }
    return SUCCEEDED(bitmap.QueryInterface(IID_IBasicBitmapOps, ops));
}

bool CImagingImage::TakeImageOf(IBitmapImage* bitmap)
{
    CComPtr<IImage> image;
    if (bitmap == nullptr || FAILED(bitmap->QueryInterface(IID_IImage, reinterpret_cast<void**>(&image)))) {
        return false;
    }
    // m_image takes its own reference before the local one is released.
    SetImage(image);
    return true;
}

int CImagingImage::Rotate(int quarterTurns)
{
    CComPtr<IBasicBitmapOps> ops;
    CComPtr<IBitmapImage> rotated;
    // The tests run left to right, so ops is set by the time Rotate is called on it. Three quarter
    // turns ask for 270 degrees.
    if (!m_image || !GetBitmapOps(&ops) ||
        FAILED(ops->Rotate(static_cast<float>(quarterTurns) * 90.0f, InterpolationHintNearestNeighbor,
                           &rotated))) {
        return 0;
    }
    return TakeImageOf(rotated) ? 1 : 0;
}

int CImagingImage::Zoom(int percent)
{
    if (!m_image) {
        return 0;
    }
    return ZoomByResizing(percent);
}

int CImagingImage::SaveScreenArea(CString path, int x, int y, int width, int height)
{
    // The held image only decides whether the call goes ahead; it is not passed to the capture.
    if (!m_image) {
        return 0;
    }
    return SaveScreenAreaToFile(path, x, y, width, height) ? 1 : 0;
}

bool CImagingImage::MakeScaledBitmap(int width, int height, PixelFormatID pixelFormat, IBitmapImage** bitmap)
{
    if (!m_image) {
        return false;
    }
    CImagingFactoryHolder holder;
    return holder.CreateScaledBitmapFromImage(m_image, width, height, pixelFormat, bitmap);
}

// The result is 24-bit RGB and so carries no alpha, unlike the 32-bit ARGB bitmap ScaledCopy asks
// for.
int CImagingImage::Resize(int width, int height)
{
    CComPtr<IBitmapImage> resized;
    if (!MakeScaledBitmap(width, height, PixelFormat24bppRGB, &resized)) {
        return 0;
    }
    return TakeImageOf(resized) ? 1 : 0;
}

int CImagingImage::ResizeThumbnail(int width, int height)
{
    if (!m_image) {
        return 0;
    }
    CComPtr<IImage> thumbnail;
    // Tested before the casts, as -1 would turn into a huge UINT. If no thumbnail can be had,
    // Resize scales the image itself.
    if (width > 0 && height > 0 &&
        SUCCEEDED(m_image->GetThumbnail(static_cast<UINT>(width), static_cast<UINT>(height), &thumbnail))) {
        SetImage(thumbnail);
        return 1;
    }
    return Resize(width, height);
}

// Draws m_image directly, neither using nor making the decoded copy. A null source means the whole
// picture.
int CImagingImage::DrawStretched(HDC dc, const RECT* destination, const RECT* source)
{
    if (!m_image || destination == nullptr) {
        return 0;
    }
    return SUCCEEDED(m_image->Draw(dc, destination, source)) ? 1 : 0;
}

int CImagingImage::DrawOnHdc(HDC dc, int x, int y, int centred)
{
    if (dc == nullptr || !m_image) {
        return 0;
    }
    SIZE size{};
    GetSize(&size);
    const POINT corner = GetDrawCorner(size, x, y, centred);
    // A 100 x 50 picture with its corner at (10, 20) fills the rectangle from (10, 20) to (110,
    // 70).
    const RECT destination{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
    return SUCCEEDED(GetDrawnImage()->Draw(dc, &destination, nullptr)) ? 1 : 0;
}

int CImagingImage::Draw(CDC* dc, int x, int y, int centred)
{
    if (dc == nullptr) {
        return 0;
    }
    return DrawOnHdc(dc->m_hDC, x, y, centred);
}

int CImagingImage::Save(CString path, CString mimeType)
{
    if (!m_image) {
        return 0;
    }
    CImagingFactoryHolder holder;
    IImagingFactory* factory = holder.GetFactory();
    UINT count = 0;
    ImageCodecInfo* encoders = nullptr;
    if (factory == nullptr || FAILED(factory->GetInstalledEncoders(&count, &encoders))) {
        return 0;
    }
    CLSID encoderClass{};
    bool found = false;
    for (UINT i = 0; i < count && !found; ++i) {
        // The comparison is exact, so the MIME type must match the encoder's in letter case too.
        if (encoders[i].MimeType != nullptr && wcscmp(encoders[i].MimeType, mimeType) == 0) {
            encoderClass = encoders[i].Clsid;
            found = true;
        }
    }
    // The class id was copied out above, so the array can be freed before the encoder is created.
    CoTaskMemFree(encoders);
    CComPtr<IImageEncoder> encoder;
    if (!found || FAILED(factory->CreateImageEncoderToFile(&encoderClass, path, &encoder))) {
        return 0;
    }
    bool pushed = false;
    {
        // The scope releases the sink before TerminateEncoder, which runs even if the push failed.
        CComPtr<IImageSink> sink;
        pushed = SUCCEEDED(encoder->GetEncodeSink(&sink)) && SUCCEEDED(m_image->PushIntoSink(sink));
    }
    encoder->TerminateEncoder();
    return pushed ? 1 : 0;
}

void CImagingImage::Release()
{
    // Only the images go; m_bytes and its count stay.
    SetImage(nullptr);
}

void CImagingImage::GetSize(SIZE* size)
{
    ImageInfo info{};
    if (!m_image || FAILED(m_image->GetImageInfo(&info))) {
        *size = SIZE{0, 0};
        return;
    }
    *size = SIZE{static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
}

std::unique_ptr<CImageImpl> CImagingImage::ScaledCopy(int width, int height)
{
    CComPtr<IBitmapImage> scaled;
    CComPtr<IImage> image;
    if (!MakeScaledBitmap(width, height, PixelFormat32bppARGB, &scaled) ||
        FAILED(scaled.QueryInterface(IID_IImage, &image))) {
        return nullptr;
    }
    // The copy takes its own reference and has no encoded bytes, so its GetBytes is null; this
    // object keeps its picture.
    return std::make_unique<CImagingImage>(static_cast<IImage*>(image));
}
