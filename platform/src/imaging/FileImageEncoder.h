// The device's installed encoders (BMP, JPEG, PNG) and an encoder that writes one picture to a
// file: the encoder is its own sink; the picture pushed into it is encoded and written when the
// sink ends.
#pragma once

#include "imaging/Picture.h"

#include "platform/CString.h"
#include "platform/Imaging.h"

#include <atomic>

namespace platform {

enum class EEncodedFormat
{
    Bmp,
    Jpeg,
    Png,
};

// The installed encoders as one block of ImageCodecInfo records and their strings, made with
// CoTaskMemAlloc.
HRESULT GetInstalledEncoderList(UINT* count, ImageCodecInfo** encoders);

// The format of an installed encoder's class; false for a class that is not an encoder.
bool FindEncoderFormat(const CLSID& clsid, EEncodedFormat* format);

class CFileImageEncoder : public IImageEncoder, public IImageSink
{
public:
    // Creates (or empties) the file and an encoder writing to it. The result of a file that
    // cannot be created is the file system's error.
    static HRESULT Create(EEncodedFormat format, LPCWSTR fileName, IImageEncoder** encoder);

    CFileImageEncoder(const CFileImageEncoder&) = delete;
    CFileImageEncoder& operator=(const CFileImageEncoder&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetEncodeSink(IImageSink** sink) override;
    HRESULT TerminateEncoder() override;

    HRESULT BeginSink(ImageInfo* info, RECT* subarea) override;
    HRESULT EndSink(HRESULT status) override;
    HRESULT PushPixelData(const RECT* rect, BitmapData* bitmapData, BOOL lastPass) override;

private:
    CFileImageEncoder(EEncodedFormat format, HANDLE file, const CString& path);
    ~CFileImageEncoder() override;

    HRESULT WritePicture();

    std::atomic<ULONG> m_references{0};
    EEncodedFormat m_format;
    HANDLE m_file; // owned: closed by TerminateEncoder
    CString m_path;
    CPicture m_picture;
    bool m_begun = false;
    bool m_written = false;
    bool m_terminated = false;
};

} // namespace platform
