// An image over encoded bytes (JPEG, PNG, GIF or BMP): it reads its header when asked for its
// size and decodes the bytes each time it needs the pixels. The bytes are the caller's, read in
// place (an image from a buffer), or its own copy (an image from a file), or, for a JPEG file,
// the file's: each decoding opens the file and reads it a block at a time as the decoder asks, so
// a large photo is never held whole, neither its bytes nor, when it is wanted smaller, its pixels.
#pragma once

#include "imaging/ComObject.h"
#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Imaging.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class CEncodedImage : public CComObject<IImage, &IID_IImage>
{
public:
    // An image reading the caller's bytes, which must outlive it. E_FAIL when the bytes are not
    // a picture the device reads (an unknown format or a damaged header).
    // Bytes of the given origin are decoded with the checks that origin needs (ImageFormat.h).
    static HRESULT CreateOverBuffer(const BYTE* data, std::size_t size, IImage** image,
                                    ImageOrigin origin = ImageOrigin::Outside);
    // An image owning the bytes.
    static HRESULT CreateOwning(std::vector<BYTE> bytes, IImage** image);
    // An image of the JPEG file, read from it at each decoding (only its header now). E_FAIL when
    // the file cannot be read or holds no JPEG the device reads.
    static HRESULT CreateOverJpegFile(LPCWSTR fileName, IImage** image);

    CEncodedImage(const CEncodedImage&) = delete;
    CEncodedImage& operator=(const CEncodedImage&) = delete;

    HRESULT GetImageInfo(ImageInfo* info) override;
    HRESULT Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect) override;
    HRESULT PushIntoSink(IImageSink* sink) override;
    HRESULT GetThumbnail(UINT thumbWidth, UINT thumbHeight, IImage** thumbImage) override;

    // The pixels PushIntoSink pushes, decoded straight into the picture; E_FAIL when the bytes
    // cannot be decoded.
    HRESULT Decode(CPicture* picture) const;
    // The pixels for a bitmap of width x height: a JPEG larger than that decoded at the decoder's
    // smallest quick scale that covers it (DecodeImageCovering), anything else whole.
    HRESULT DecodeCovering(int width, int height, CPicture* picture) const;
    // From now on a decoding whose data ends before the picture's last row fails instead of
    // giving the rows that arrived.
    void DecodeOnlyWhole() { m_wholeOnly = true; }
    // Whether every decoded pixel is opaque, as a JPEG's always are.
    bool IsOpaque() const { return m_header.format == ImageFormat::Jpeg; }

private:
    CEncodedImage(const BYTE* data, std::size_t size, std::vector<BYTE> owned, const ImageHeader& header,
                  ImageOrigin origin);
    static HRESULT Create(const BYTE* data, std::size_t size, std::vector<BYTE> owned, IImage** image,
                          ImageOrigin origin);
    static HRESULT Hold(CEncodedImage* created, IImage** image);

    bool IsFile() const { return !m_file.empty(); }
    // The picture at least width x height (0 x 0: whole), from the bytes or the file.
    bool DecodePicture(int width, int height, CPicture* picture) const;
    // The picture at exactly width x height, from the bytes or the file.
    bool DecodeThumbnailPicture(int width, int height, CPicture* picture) const;
    // Whether a decoding that gave the report may be kept.
    bool IsWholeEnough(const ImageDecodeReport& report) const { return report.complete || !m_wholeOnly; }

    std::vector<BYTE> m_owned; // the bytes of an image that owns them; empty otherwise
    const BYTE* m_data;        // not owned: the caller's bytes, or m_owned's; null for a file
    std::size_t m_size;
    std::u16string m_file; // the JPEG file an image of a file reads; empty otherwise
    ImageHeader m_header;
    ImageOrigin m_origin;
    bool m_wholeOnly = false;
};

} // namespace platform
