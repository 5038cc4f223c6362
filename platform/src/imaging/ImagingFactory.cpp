#include "imaging/ImagingFactory.h"

#include "imaging/BitmapImage.h"
#include "imaging/ComObject.h"
#include "imaging/EncodedImage.h"
#include "imaging/ExifThumbnail.h"
#include "imaging/FileImageEncoder.h"
#include "imaging/ImageLimits.h"
#include "imaging/PictureSink.h"

#include "platform/AtlFile.h"

#include <new>
#include <vector>

namespace platform {

namespace {

// The image's pixels as straight ARGB, for a bitmap of width x height (0 x 0: the image's own
// size). An image of encoded bytes is decoded straight into the picture, a JPEG wanted smaller at
// the decoder's scale that covers the size, so a large photo shown small is never decoded whole;
// any other image gives its pixels through the sink protocol, which copies them once more.
HRESULT ReadPicture(IImage* image, UINT width, UINT height, CPicture* picture)
{
    if (const auto* encoded = dynamic_cast<const CEncodedImage*>(image)) {
        return width == 0
                   ? encoded->Decode(picture)
                   : encoded->DecodeCovering(static_cast<int>(width), static_cast<int>(height), picture);
    }
    return ReadPictureFromImage(image, picture);
}

// Reads a whole file; the file system's error when it cannot be read.
HRESULT ReadFileBytes(LPCWSTR fileName, std::vector<BYTE>* bytes)
{
    CAtlFile file;
    HRESULT result = file.Create(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (FAILED(result)) {
        return result;
    }
    ULONGLONG size = 0;
    result = file.GetSize(size);
    if (FAILED(result)) {
        return result;
    }
    if (size == 0 || size >= INVALID_FILE_SIZE) {
        return E_FAIL;
    }
    try {
        bytes->resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return file.Read(bytes->data(), static_cast<DWORD>(size));
}

// The first bytes of a file, up to the count; empty when it cannot be read.
std::vector<BYTE> ReadFileStart(LPCWSTR fileName, std::size_t count)
{
    std::vector<BYTE> bytes(count);
    CAtlFile file;
    DWORD read = 0;
    if (FAILED(file.Create(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)) ||
        FAILED(file.Read(bytes.data(), static_cast<DWORD>(count), read))) {
        read = 0;
    }
    bytes.resize(read);
    return bytes;
}

// Whether the file begins as a JPEG does; false when it cannot be read.
bool IsJpegFile(LPCWSTR fileName)
{
    CAtlFile file;
    BYTE start[3] = {};
    return SUCCEEDED(file.Create(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)) &&
           SUCCEEDED(file.Read(start, sizeof start)) &&
           DetectImageFormat(start, sizeof start) == ImageFormat::Jpeg;
}

// A JPEG, a camera's photo above all, is read from its file as it is decoded; the other formats
// are held whole.
HRESULT CreateEncodedImageFromFile(LPCWSTR fileName, IImage** image)
{
    if (IsJpegFile(fileName)) {
        return CEncodedImage::CreateOverJpegFile(fileName, image);
    }
    std::vector<BYTE> bytes;
    const HRESULT result = ReadFileBytes(fileName, &bytes);
    if (FAILED(result)) {
        return result;
    }
    return CEncodedImage::CreateOwning(std::move(bytes), image);
}

class CImagingFactory : public CComObject<IImagingFactory, &IID_IImagingFactory>
{
public:
    HRESULT CreateImageFromFile(LPCWSTR fileName, IImage** image) override
    {
        if (image == nullptr) {
            return E_POINTER;
        }
        *image = nullptr;
        if (fileName == nullptr) {
            return E_INVALIDARG;
        }
        return CreateEncodedImageFromFile(fileName, image);
    }

    HRESULT CreateImageFromBuffer(const void* buffer, UINT size, BufferDisposalFlag disposalFlag,
                                  IImage** image) override
    {
        if (image == nullptr) {
            return E_POINTER;
        }
        *image = nullptr;
        if (disposalFlag != BufferDisposalFlagNone) {
            return E_INVALIDARG;
        }
        return CEncodedImage::CreateOverBuffer(static_cast<const BYTE*>(buffer), size, image);
    }

    HRESULT CreateBitmapFromImage(IImage* image, UINT width, UINT height, PixelFormatID pixelFormat,
                                  InterpolationHint hints, IBitmapImage** bitmap) override
    {
        if (bitmap == nullptr) {
            return E_POINTER;
        }
        *bitmap = nullptr;
        if (image == nullptr) {
            return E_INVALIDARG;
        }
        if (pixelFormat == PixelFormatDontCare) {
            pixelFormat = PixelFormat32bppARGB;
        }
        if ((width == 0) != (height == 0) || (width != 0 && !IsImageSizeAllowed(width, height))) {
            return E_INVALIDARG;
        }
        CPicture picture;
        HRESULT result = ReadPicture(image, width, height, &picture);
        if (FAILED(result)) {
            return result;
        }
        const bool resized =
            static_cast<int>(width) != picture.GetWidth() || static_cast<int>(height) != picture.GetHeight();
        if (width != 0 && resized) {
            CPicture scaled;
            if (!ScalePicture(picture, static_cast<int>(width), static_cast<int>(height), hints, &scaled)) {
                return E_OUTOFMEMORY;
            }
            picture = std::move(scaled);
        }
        const auto* encoded = dynamic_cast<const CEncodedImage*>(image);
        return CBitmapImage::Create(std::move(picture), pixelFormat, IID_IBitmapImage,
                                    reinterpret_cast<void**>(bitmap),
                                    encoded != nullptr && encoded->IsOpaque());
    }

    HRESULT CreateImageEncoderToFile(const CLSID* clsid, LPCWSTR fileName, IImageEncoder** encoder) override
    {
        if (encoder == nullptr) {
            return E_POINTER;
        }
        *encoder = nullptr;
        EEncodedFormat format = EEncodedFormat::Bmp;
        if (clsid == nullptr || !FindEncoderFormat(*clsid, &format)) {
            return REGDB_E_CLASSNOTREG;
        }
        return CFileImageEncoder::Create(format, fileName, encoder);
    }

    HRESULT GetInstalledEncoders(UINT* count, ImageCodecInfo** encoders) override
    {
        return GetInstalledEncoderList(count, encoders);
    }
};

} // namespace

HRESULT CreateImagingFactory(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    auto* factory = new (std::nothrow) CImagingFactory;
    if (factory == nullptr) {
        return E_OUTOFMEMORY;
    }
    factory->AddRef();
    const HRESULT result = factory->QueryInterface(iid, object);
    factory->Release();
    return result;
}

HRESULT CreateResourceImageFromBuffer(const void* buffer, UINT size, IImage** image)
{
    if (image == nullptr) {
        return E_POINTER;
    }
    *image = nullptr;
    return CEncodedImage::CreateOverBuffer(static_cast<const BYTE*>(buffer), size, image,
                                           ImageOrigin::OwnResource);
}

HRESULT CreateWholeImageFromFile(LPCWSTR fileName, IImage** image)
{
    if (image == nullptr) {
        return E_POINTER;
    }
    *image = nullptr;
    if (fileName == nullptr) {
        return E_INVALIDARG;
    }
    const HRESULT made = CreateEncodedImageFromFile(fileName, image);
    if (SUCCEEDED(made)) {
        // Every image made from a file is one of encoded bytes.
        static_cast<CEncodedImage*>(*image)->DecodeOnlyWhole();
    }
    return made;
}

HRESULT CreateExifThumbnailFromFile(LPCWSTR fileName, IImage** thumbnail)
{
    if (thumbnail == nullptr) {
        return E_POINTER;
    }
    *thumbnail = nullptr;
    if (fileName == nullptr) {
        return E_INVALIDARG;
    }
    const std::vector<BYTE> start = ReadFileStart(fileName, kExifSearchBytes);
    const std::optional<SByteRange> found = FindExifThumbnail(start.data(), start.size());
    if (!found) {
        return E_FAIL;
    }
    const auto first = start.begin() + static_cast<std::ptrdiff_t>(found->offset);
    const HRESULT made = CEncodedImage::CreateOwning(
        std::vector<BYTE>(first, first + static_cast<std::ptrdiff_t>(found->size)), thumbnail);
    if (SUCCEEDED(made)) {
        static_cast<CEncodedImage*>(*thumbnail)->DecodeOnlyWhole();
    }
    return made;
}

} // namespace platform
