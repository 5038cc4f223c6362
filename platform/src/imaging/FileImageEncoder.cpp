/*
 * Lists the installed encoders and implements the object that turns pushed pixels into one file on
 * disk. Creation opens the target file at once; BeginSink then allocates a picture in memory,
 * PushPixelData copies pixels into it, and EndSink encodes the whole picture and writes it in a
 * single call. Encoder and sink are one object with one reference count, and its flags enforce
 * that order of calls. Ending the encoder before a successful write deletes the file, so a failed
 * encoding leaves no empty or partial picture behind.
 */
#include "imaging/FileImageEncoder.h"

#include "imaging/BmpCodec.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureSink.h"
#include "imaging/PngCodec.h"

#include "platform/AtlFile.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/WideString.h"

#include <cstring>
#include <new>
#include <vector>

namespace platform {

namespace {

struct CEncoderEntry
{
    EEncodedFormat format;
    CLSID clsid;
    GUID formatId;
    const WCHAR* codecName;
    const WCHAR* description;
    const WCHAR* extensions;
    const WCHAR* mimeType;
};

// Resolution of BMP files the encoder writes: 72 dots per inch.
constexpr LONG kBmpPixelsPerMetre = 2835;

// The one source for both the encoder list and the class lookup, so the two cannot disagree. A
// format added here also needs its case in WritePicture.
const CEncoderEntry kEncoders[] = {
    {EEncodedFormat::Bmp,
     {0x557CF400, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}},
     ImageFormatBMP,
     u"BMP Encoder",
     u"BMP",
     u"*.BMP;*.DIB",
     u"image/bmp"},
    {EEncodedFormat::Jpeg,
     {0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}},
     ImageFormatJPEG,
     u"JPEG Encoder",
     u"JPEG",
     u"*.JPG;*.JPEG;*.JPE;*.JFIF",
     u"image/jpeg"},
    {EEncodedFormat::Png,
     {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}},
     ImageFormatPNG,
     u"PNG Encoder",
     u"PNG",
     u"*.PNG",
     u"image/png"},
};

// The terminating zero is counted, since each string is copied with it: "PNG" takes (3 + 1) * 2 =
// 8 bytes.
std::size_t GetTextBytes(const WCHAR* text)
{
    return (wcslen(text) + 1) * sizeof(WCHAR);
}

// Copies the text to the string area of the block and moves the area on.
const WCHAR* PlaceText(const WCHAR* text, BYTE*& area)
{
    // Does no bounds check: the area must have been sized with the same GetTextBytes sums.
    const std::size_t bytes = GetTextBytes(text);
    std::memcpy(area, text, bytes);
    const auto* placed = reinterpret_cast<const WCHAR*>(area);
    area += bytes;
    return placed;
}

} // namespace

// Works in two passes over the table: the first adds up the size of the records and strings, the
// second fills them in. On failure neither output is touched.
HRESULT GetInstalledEncoderList(UINT* count, ImageCodecInfo** encoders)
{
    if (count == nullptr || encoders == nullptr) {
        return E_POINTER;
    }
    std::size_t bytes = sizeof(kEncoders) / sizeof(kEncoders[0]) * sizeof(ImageCodecInfo);
    for (const CEncoderEntry& entry : kEncoders) {
        bytes += GetTextBytes(entry.codecName) + GetTextBytes(entry.description) +
                 GetTextBytes(entry.extensions) + GetTextBytes(entry.mimeType);
    }
    auto* block = static_cast<BYTE*>(CoTaskMemAlloc(bytes));
    if (block == nullptr) {
        return E_OUTOFMEMORY;
    }
    auto* records = reinterpret_cast<ImageCodecInfo*>(block);
    // Strings start right behind the last record. As records and strings share one allocation, a
    // single CoTaskMemFree of the returned pointer releases them all.
    BYTE* area = block + std::size(kEncoders) * sizeof(ImageCodecInfo);
    for (std::size_t i = 0; i < std::size(kEncoders); ++i) {
        const CEncoderEntry& entry = kEncoders[i];
        ImageCodecInfo& record = records[i];
        record.Clsid = entry.clsid;
        record.FormatID = entry.formatId;
        record.CodecName = PlaceText(entry.codecName, area);
        record.FormatDescription = PlaceText(entry.description, area);
        record.FilenameExtension = PlaceText(entry.extensions, area);
        record.MimeType = PlaceText(entry.mimeType, area);
        record.Flags = 0;
        record.Version = 1;
    }
    *count = static_cast<UINT>(std::size(kEncoders));
    *encoders = records;
    return S_OK;
}

// Leaves the format untouched when no entry matches.
bool FindEncoderFormat(const CLSID& clsid, EEncodedFormat* format)
{
    for (const CEncoderEntry& entry : kEncoders) {
        if (IsEqualGUID(entry.clsid, clsid)) {
            *format = entry.format;
            return true;
        }
    }
    return false;
}

HRESULT CFileImageEncoder::Create(EEncodedFormat format, LPCWSTR fileName, IImageEncoder** encoder)
{
    if (encoder == nullptr) {
        return E_POINTER;
    }
    *encoder = nullptr;
    if (fileName == nullptr) {
        return E_INVALIDARG;
    }
    // CREATE_ALWAYS empties an existing file here, before any pixel has arrived, so its earlier
    // content is lost even if encoding fails later. The share mode 0 keeps others from opening it
    // meanwhile.
    HANDLE file =
        CreateFileW(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A failure must never come back as success, which an error code of 0 would convert to.
        return error != 0 ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    auto* created = new (std::nothrow) CFileImageEncoder(format, file, CString(fileName));
    if (created == nullptr) {
        CloseHandle(file);
        // No encoder exists to clean up, so the file just created is removed here.
        DeleteFileW(fileName);
        return E_OUTOFMEMORY;
    }
    // The count starts at 0; this makes it 1, the reference the caller must release.
    created->AddRef();
    *encoder = created;
    return S_OK;
}

CFileImageEncoder::CFileImageEncoder(EEncodedFormat format, HANDLE file, const CString& path)
    : m_format(format), m_file(file), m_path(path)
{}

// Releasing the last reference without calling TerminateEncoder still closes the file, and deletes
// it if no picture was written.
CFileImageEncoder::~CFileImageEncoder()
{
    TerminateEncoder();
}

HRESULT CFileImageEncoder::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    // IUnknown is answered through the IImageEncoder base each time, because COM identifies an
    // object by that pointer and this class has two bases that could supply it.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IImageEncoder)) {
        *object = static_cast<IImageEncoder*>(this);
    } else if (IsEqualIID(iid, IID_IImageSink)) {
        *object = static_cast<IImageSink*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CFileImageEncoder::AddRef()
{
    return ++m_references;
}

ULONG CFileImageEncoder::Release()
{
    // Kept in a local because the member is gone once the object deletes itself.
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

// The sink is this same object, so the reference handed out also keeps the encoder and its file
// alive until it is released.
HRESULT CFileImageEncoder::GetEncodeSink(IImageSink** sink)
{
    if (sink == nullptr) {
        return E_POINTER;
    }
    *sink = nullptr;
    if (m_terminated) {
        return E_FAIL;
    }
    return QueryInterface(IID_IImageSink, reinterpret_cast<void**>(sink));
}

HRESULT CFileImageEncoder::TerminateEncoder()
{
    if (m_terminated) {
        return S_OK;
    }
    // Set first and checked above, so the handle is closed once even though the destructor calls
    // this again after an explicit call.
    m_terminated = true;
    CloseHandle(m_file);
    m_file = nullptr;
    // Runs after the handle is closed, since the file was opened without sharing and could not be
    // deleted while open.
    if (!m_written) {
        DeleteFileW(m_path);
    }
    return S_OK;
}

HRESULT CFileImageEncoder::BeginSink(ImageInfo* info, RECT* subarea)
{
    if (info == nullptr) {
        return E_POINTER;
    }
    if (m_terminated || m_begun) {
        return E_FAIL;
    }
    if (!m_picture.Create(static_cast<int>(info->Width), static_cast<int>(info->Height))) {
        return E_INVALIDARG;
    }
    // Set only once the picture exists, so a refused size leaves the encoder ready for another
    // BeginSink; after a success, a second one fails.
    m_begun = true;
    // Tells the source which pixel format to push.
    info->PixelFormat = PixelFormat32bppARGB;
    if (subarea != nullptr) {
        *subarea = RECT{0, 0, m_picture.GetWidth(), m_picture.GetHeight()};
    }
    return S_OK;
}

HRESULT CFileImageEncoder::PushPixelData(const RECT* rect, BitmapData* bitmapData, BOOL)
{
    if (rect == nullptr || bitmapData == nullptr) {
        return E_POINTER;
    }
    // May be called many times, for instance once per band of rows, until EndSink has written the
    // picture.
    if (!m_begun || m_written) {
        return E_FAIL;
    }
    return CopyPixelDataToPicture(*rect, *bitmapData, &m_picture);
}

HRESULT CFileImageEncoder::EndSink(HRESULT status)
{
    if (!m_begun || m_written || m_terminated) {
        return E_FAIL;
    }
    // The source gave up: its own error is passed back and nothing is written, so the file is
    // deleted when the encoder ends.
    if (FAILED(status)) {
        return status;
    }
    return WritePicture();
}

// Encodes completely in memory before touching the file, so a failing codec writes nothing to it.
HRESULT CFileImageEncoder::WritePicture()
{
    std::vector<BYTE> encoded;
    bool made = false;
    switch (m_format) {
    case EEncodedFormat::Bmp:
        made = EncodeBmp24(m_picture, kBmpPixelsPerMetre, &encoded);
        break;
    case EEncodedFormat::Jpeg:
        made = EncodeJpeg(m_picture, kDefaultJpegQuality, &encoded);
        break;
    case EEncodedFormat::Png:
        made = EncodePng(m_picture, PngChannels::Rgba, &encoded);
        break;
    }
    if (!made) {
        return E_FAIL;
    }
    DWORD written = 0;
    if (!WriteFile(m_file, encoded.data(), static_cast<DWORD>(encoded.size()), &written, nullptr) ||
        written != encoded.size()) {
        // The part written goes with the file when the encoder ends.
        return E_FAIL;
    }
    // From here on TerminateEncoder keeps the file, and further pushes are refused, which is why
    // the pixels can be freed now.
    m_written = true;
    m_picture.Clear();
    return S_OK;
}

} // namespace platform
