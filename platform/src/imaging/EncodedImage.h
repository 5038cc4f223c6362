// An image over encoded bytes (JPEG, PNG, GIF or BMP): it reads its header when asked for its
// size and decodes the bytes each time it needs the pixels. The bytes are the caller's, read in
// place (an image from a buffer), or its own copy (an image from a file).
#pragma once

#include "imaging/ComObject.h"
#include "imaging/ImageFormat.h"
#include "imaging/Picture.h"

#include "platform/Imaging.h"

#include <cstddef>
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
    // Whether every decoded pixel is opaque, as a JPEG's always are.
    bool IsOpaque() const { return m_header.format == ImageFormat::Jpeg; }

private:
    CEncodedImage(const BYTE* data, std::size_t size, std::vector<BYTE> owned, const ImageHeader& header,
                  ImageOrigin origin);
    static HRESULT Create(const BYTE* data, std::size_t size, std::vector<BYTE> owned, IImage** image,
                          ImageOrigin origin);

    std::vector<BYTE> m_owned; // the bytes of an image that owns them; empty otherwise
    const BYTE* m_data;        // not owned: the caller's bytes, or m_owned's
    std::size_t m_size;
    ImageHeader m_header;
    ImageOrigin m_origin;
};

} // namespace platform
