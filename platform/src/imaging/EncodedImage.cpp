/*
 * Offers an encoded picture as an IImage, decoding it anew for each draw, thumbnail or push into a
 * sink. The source is the caller's buffer, a vector the image owns, or a JPEG file that is
 * reopened for each decoding. Creation reads only the header, so an image that was created can
 * still fail when it is first decoded. DecodePicture and DecodeThumbnailPicture choose the decoder
 * for the source and run it through DecodeTakingTurns, and Draw chooses between them after trying
 * a shorter way for a JPEG at its own size. A buffer given to CreateOverBuffer must outlive the
 * image.
 */
#include "imaging/EncodedImage.h"

#include "imaging/BitmapImage.h"
#include "imaging/DibSection.h"
#include "imaging/ImageDecoder.h"
#include "imaging/ImageLimits.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureDrawing.h"
#include "imaging/PictureSink.h"

#include "platform/AtlFile.h"
#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"

#include <algorithm>
#include <new>
#include <utility>

namespace platform {

namespace {

GUID GetRawDataFormat(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Jpeg:
        return ImageFormatJPEG;
    case ImageFormat::Png:
        return ImageFormatPNG;
    case ImageFormat::Gif:
        return ImageFormatGIF;
    case ImageFormat::Bmp:
    case ImageFormat::Unknown:
        break;
    }
    return ImageFormatBMP;
}

// Pictures of formats that carry transparency report 32-bit ARGB, the others 24-bit RGB.
PixelFormatID GetStoredPixelFormat(ImageFormat format)
{
    // Judged by the file format alone, so a PNG with only opaque pixels reports ARGB as well.
    return format == ImageFormat::Png || format == ImageFormat::Gif ? PixelFormat32bppARGB
                                                                    : PixelFormat24bppRGB;
}

// Rows of a JPEG decoded at a time before they are copied onto the target: few enough to stay in
// the cache, many enough that the copies cost little.
constexpr int kJpegStripRows = 16;

// A JPEG has no transparency: drawn whole at its size, its rows are decoded a strip at a time into
// a small bitmap that is copied onto the target. Blending opaque pixels gives exactly those
// pixels, so the picture, its premultiplied copy and the blend are left out. False when the file
// is not one this path takes (CMYK, damaged before its first row), with nothing drawn.
bool CopyOpaqueJpeg(const BYTE* data, std::size_t size, HDC hdc, int x, int y, int width, int height)
{
    const int stripRows = std::min(height, kJpegStripRows);
    void* bits = nullptr;
    // The negative height stores the rows top-down, so the strip's first row lies at bits, where
    // the decoder starts writing.
    HBITMAP section = CreateRgbDibSection(hdc, width, -stripRows, 32, &bits);
    if (section == nullptr) {
        return false;
    }
    bool copied = false;
    HDC memory = CreateCompatibleDC(hdc);
    if (memory != nullptr) {
        HGDIOBJ previous = SelectObject(memory, section);
        const CJpegRows strip{static_cast<BYTE*>(bits), static_cast<std::size_t>(width) * 4, width,
                              stripRows};
        copied = DecodeJpegInStrips(data, size, width, height, strip, [&](int firstRow, int rowCount) {
            // Each strip is written over the last one, so the source corner stays 0, 0 and only
            // the target moves: the strip from row 16 lands at y + 16.
            return BitBlt(hdc, x, y + firstRow, width, rowCount, memory, 0, 0, SRCCOPY) != FALSE;
        });
        // The section must leave the device context before DeleteObject, as GDI does not delete a
        // bitmap that is still selected.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    DeleteObject(section);
    return copied;
}

// Runs the decoding over a reader of the file, open for the call; false when it cannot be opened.
template <typename TDecode>
bool DecodeFromFile(const std::u16string& fileName, const TDecode& decode)
{
    CAtlFile file;
    if (FAILED(file.Create(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))) {
        return false;
    }
    // The reader refers to the local file object, so the decoding must not keep it past this call.
    // A failed read answers 0 bytes, just like the end of the file.
    const JpegByteReader read = [&file](BYTE* buffer, std::size_t size) -> std::size_t {
        DWORD count = 0;
        return SUCCEEDED(file.Read(buffer, static_cast<DWORD>(size), count)) ? count : 0;
    };
    return decode(read);
}

} // namespace

HRESULT CEncodedImage::CreateOverBuffer(const BYTE* data, std::size_t size, IImage** image,
                                        ImageOrigin origin)
{
    // The empty vector means that the image owns nothing and only points at the caller's bytes.
    return Create(data, size, std::vector<BYTE>(), image, origin);
}

HRESULT CEncodedImage::CreateOwning(std::vector<BYTE> bytes, IImage** image)
{
    // Pointer and size are taken before the move, which leaves the vector without them.
    const BYTE* data = bytes.data();
    const std::size_t size = bytes.size();
    return Create(data, size, std::move(bytes), image, ImageOrigin::Outside);
}

HRESULT CEncodedImage::Create(const BYTE* data, std::size_t size, std::vector<BYTE> owned, IImage** image,
                              ImageOrigin origin)
{
    if (image == nullptr) {
        return E_POINTER;
    }
    *image = nullptr;
    if (data == nullptr || size == 0) {
        return E_INVALIDARG;
    }
    ImageHeader header;
    if (!ReadImageHeader(data, size, &header)) {
        return E_FAIL;
    }
    // Moving the vector keeps its buffer, so data still points into it.
    return Hold(new (std::nothrow) CEncodedImage(data, size, std::move(owned), header, origin), image);
}

HRESULT CEncodedImage::CreateOverJpegFile(LPCWSTR fileName, IImage** image)
{
    if (image == nullptr) {
        return E_POINTER;
    }
    *image = nullptr;
    if (fileName == nullptr) {
        return E_INVALIDARG;
    }
    ImageHeader header;
    // The format is taken as given here; the size reader then fills in both dimensions, or fails
    // for a file it cannot read.
    header.format = ImageFormat::Jpeg;
    const std::u16string file(fileName);
    if (!DecodeFromFile(file, [&header](const JpegByteReader& read) {
            return ReadJpegSizeFrom(read, &header.width, &header.height);
        })) {
        return E_FAIL;
    }
    auto* created =
        new (std::nothrow) CEncodedImage(nullptr, 0, std::vector<BYTE>(), header, ImageOrigin::Outside);
    // A failed allocation skips the file name and is turned into E_OUTOFMEMORY by Hold.
    if (created != nullptr) {
        created->m_file = file;
    }
    return Hold(created, image);
}

HRESULT CEncodedImage::Hold(CEncodedImage* created, IImage** image)
{
    if (created == nullptr) {
        return E_OUTOFMEMORY;
    }
    // This reference belongs to the caller, who ends it with Release.
    created->AddRef();
    *image = created;
    return S_OK;
}

// A width of 0 asks for the picture at its full size, otherwise for one decoded to cover the given
// size. After false the picture's content must not be used, as a decoding may have written to it
// before it was judged.
bool CEncodedImage::DecodePicture(int width, int height, CPicture* picture) const
{
    ImageDecodeReport report;
    const bool decoded = DecodeTakingTurns(
        [&](ImageDecodeReport* attempt) {
            // The file is opened inside the decoding passed on, so whenever that runs it reads
            // from the file's beginning.
            if (IsFile()) {
                return DecodeFromFile(m_file, [&](const JpegByteReader& read) {
                    return DecodeJpegScaledFrom(read, width, height, picture, attempt);
                });
            }
            if (width == 0) {
                return DecodeImage(m_data, m_size, picture, attempt, m_origin);
            }
            return DecodeImageCovering(m_data, m_size, width, height, picture, attempt, m_origin);
        },
        &report);
    // A decoder may succeed on a damaged file, so its report must pass as well.
    return decoded && IsWholeEnough(report);
}

bool CEncodedImage::DecodeThumbnailPicture(int width, int height, CPicture* picture) const
{
    ImageDecodeReport report;
    const bool decoded = DecodeTakingTurns(
        [&](ImageDecodeReport* attempt) {
            if (IsFile()) {
                return DecodeFromFile(m_file, [&](const JpegByteReader& read) {
                    return DecodeJpegThumbnailFrom(read, width, height, picture, attempt);
                });
            }
            return DecodeImageThumbnail(m_data, m_size, width, height, picture, attempt, m_origin);
        },
        &report);
    return decoded && IsWholeEnough(report);
}

CEncodedImage::CEncodedImage(const BYTE* data, std::size_t size, std::vector<BYTE> owned,
                             const ImageHeader& header, ImageOrigin origin)
    : m_owned(std::move(owned)), m_data(data), m_size(size), m_header(header), m_origin(origin)
{}

HRESULT CEncodedImage::GetImageInfo(ImageInfo* info)
{
    if (info == nullptr) {
        return E_POINTER;
    }
    // The pixel size is given twice, and the resolution is a fixed 96 in both directions, whatever
    // the file says.
    const auto width = static_cast<UINT>(m_header.width);
    const auto height = static_cast<UINT>(m_header.height);
    *info = ImageInfo{GetRawDataFormat(m_header.format),
                      GetStoredPixelFormat(m_header.format),
                      width,
                      height,
                      width,
                      height,
                      96.0,
                      96.0,
                      0};
    return S_OK;
}

HRESULT CEncodedImage::Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect)
{
    if (dstRect == nullptr) {
        return E_POINTER;
    }
    // Comes before the width and height are worked out, so that they are taken only from a
    // rectangle that passed.
    if (!IsDrawableRect(*dstRect)) {
        return E_INVALIDARG;
    }
    const int width = dstRect->right - dstRect->left;
    const int height = dstRect->bottom - dstRect->top;
    CPicture picture;
    // A whole picture drawn smaller is decoded at the smaller size, which a JPEG does cheaply.
    const bool shrinks = srcRect == nullptr && width <= m_header.width && height <= m_header.height &&
                         (width < m_header.width || height < m_header.height);
    // For an 800 by 600 picture, a target of 400 by 600 counts as shrinking, while 400 by 900 is
    // neither case and goes through the full decoding and DrawPicture.
    const bool atItsSize = srcRect == nullptr && width == m_header.width && height == m_header.height;
    // The strip copy needs the bytes in memory, so an image over a file is left out. When it
    // answers false, the ordinary decoding below draws the picture.
    if (atItsSize && m_header.format == ImageFormat::Jpeg && !IsFile() && !m_wholeOnly &&
        CopyOpaqueJpeg(m_data, m_size, hdc, dstRect->left, dstRect->top, width, height)) {
        return S_OK;
    }
    if (shrinks) {
        if (!DecodeThumbnailPicture(width, height, &picture)) {
            return E_FAIL;
        }
        // The thumbnail was decoded for the target's size, so only the corner is passed on.
        return BlendPicture(std::move(picture), hdc, dstRect->left, dstRect->top);
    }
    // A source rectangle needs the picture undiminished, so the full size is decoded here.
    if (!DecodePicture(0, 0, &picture)) {
        return E_FAIL;
    }
    return DrawPicture(std::move(picture), hdc, *dstRect, srcRect);
}

HRESULT CEncodedImage::PushIntoSink(IImageSink* sink)
{
    if (sink == nullptr) {
        return E_POINTER;
    }
    CPicture picture;
    const HRESULT decoded = Decode(&picture);
    return FAILED(decoded) ? decoded : PushPictureIntoSink(picture, sink);
}

HRESULT CEncodedImage::Decode(CPicture* picture) const
{
    if (picture == nullptr) {
        return E_POINTER;
    }
    return DecodePicture(0, 0, picture) ? S_OK : E_FAIL;
}

HRESULT CEncodedImage::DecodeCovering(int width, int height, CPicture* picture) const
{
    if (picture == nullptr) {
        return E_POINTER;
    }
    // DecodePicture takes a width of 0 as a wish for the full size, so sizes from callers are
    // checked first.
    if (!IsImageSizeAllowed(width, height)) {
        return E_FAIL;
    }
    return DecodePicture(width, height, picture) ? S_OK : E_FAIL;
}

HRESULT CEncodedImage::GetThumbnail(UINT thumbWidth, UINT thumbHeight, IImage** thumbImage)
{
    if (thumbImage == nullptr) {
        return E_POINTER;
    }
    *thumbImage = nullptr;
    // Checked as unsigned values, before the casts to int.
    if (!IsImageSizeAllowed(thumbWidth, thumbHeight)) {
        return E_INVALIDARG;
    }
    CPicture thumbnail;
    if (!DecodeThumbnailPicture(static_cast<int>(thumbWidth), static_cast<int>(thumbHeight), &thumbnail)) {
        return E_FAIL;
    }
    // The thumbnail is an image of its own with its own pixels, so it may outlive this one. It is
    // 32-bit ARGB even when the source is a JPEG.
    return CBitmapImage::Create(std::move(thumbnail), PixelFormat32bppARGB, IID_IImage,
                                reinterpret_cast<void**>(thumbImage));
}

} // namespace platform
