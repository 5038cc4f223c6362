// The Imaging API: decoding, drawing, scaling and encoding pictures through COM objects made by
// the imaging factory (CoCreateInstance of CLSID_ImagingFactory for IID_IImagingFactory).
//
// The device reads JPEG, PNG, GIF (the first frame) and BMP pictures, and encodes BMP, JPEG and
// PNG files. Pictures are held as 32-bit ARGB with straight alpha; a 24-bit RGB bitmap is opaque.
//
// An image made from a buffer with BufferDisposalFlagNone reads the caller's bytes in place
// whenever it needs its pixels (GetImageInfo reads only the header; Draw, GetThumbnail and
// PushIntoSink decode), so the bytes must stay unchanged for as long as the image lives.
//
// Objects count their references safely from any thread; one object is used by one thread at a
// time.
#pragma once

#include "platform/Com.h"
#include "platform/Types.h"

// {327ABDA8-072B-11D3-9D7B-0000F81EF32E}
inline constexpr CLSID CLSID_ImagingFactory = {
    0x327ABDA8, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDA7-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IImagingFactory = {
    0x327ABDA7, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDA9-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IImage = {
    0x327ABDA9, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDAA-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IBitmapImage = {
    0x327ABDAA, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDAC-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IImageEncoder = {
    0x327ABDAC, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDAE-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IImageSink = {
    0x327ABDAE, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
// {327ABDAF-072B-11D3-9D7B-0000F81EF32E}
inline constexpr IID IID_IBasicBitmapOps = {
    0x327ABDAF, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// The formats of encoded pictures (ImageInfo::RawDataFormat, ImageCodecInfo::FormatID).
// {B96B3CAA-0728-11D3-9D7B-0000F81EF32E}: pixels held in memory, not an encoded file.
inline constexpr GUID ImageFormatMemoryBMP = {
    0xB96B3CAA, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
inline constexpr GUID ImageFormatBMP = {
    0xB96B3CAB, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
inline constexpr GUID ImageFormatJPEG = {
    0xB96B3CAE, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
inline constexpr GUID ImageFormatPNG = {
    0xB96B3CAF, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
inline constexpr GUID ImageFormatGIF = {
    0xB96B3CB0, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Pixel formats: bits 8-15 hold the bits per pixel.
using PixelFormatID = INT;
inline constexpr PixelFormatID PixelFormatDontCare = 0;
inline constexpr PixelFormatID PixelFormat24bppRGB = 0x00021808;
inline constexpr PixelFormatID PixelFormat32bppARGB = 0x0026200A;
// Colour channels premultiplied by alpha.
inline constexpr PixelFormatID PixelFormat32bppPARGB = 0x000E200B;

enum BufferDisposalFlag
{
    BufferDisposalFlagNone,          // the caller keeps and frees the bytes; the image reads them in place
    BufferDisposalFlagGlobalFree,    // not supported
    BufferDisposalFlagCoTaskMemFree, // not supported
    BufferDisposalFlagUnmapView,     // not supported
};

enum InterpolationHint
{
    InterpolationHintDefault,         // smooth scaling
    InterpolationHintNearestNeighbor, // each pixel takes the source pixel under its centre
    InterpolationHintBilinear,        // smooth scaling
    InterpolationHintAveraging,       // smooth scaling
    InterpolationHintBicubic,         // smooth scaling
};

struct ImageInfo
{
    GUID RawDataFormat;
    PixelFormatID PixelFormat;
    UINT Width;
    UINT Height;
    UINT TileWidth;
    UINT TileHeight;
    double Xdpi;
    double Ydpi;
    UINT Flags;
};

// Rows of pixels handed to a sink: Scan0 is the first (top) row, Stride the distance in bytes
// from one row to the next.
struct BitmapData
{
    UINT Width;
    UINT Height;
    INT Stride;
    PixelFormatID PixelFormat;
    void* Scan0;
    UINT_PTR Reserved;
};

// One installed encoder. GetInstalledEncoders returns an array of these in one block, the
// strings included, freed with one CoTaskMemFree.
struct ImageCodecInfo
{
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName;
    const WCHAR* FormatDescription;
    const WCHAR* FilenameExtension;
    const WCHAR* MimeType;
    DWORD Flags;
    DWORD Version;
};

struct IImageSink;

struct IImage : IUnknown
{
    // The size and pixel format; of an image read from bytes, from the header alone.
    virtual HRESULT GetImageInfo(ImageInfo* info) = 0;
    // Draws the part srcRect of the picture (the whole picture when srcRect is NULL; coordinates
    // in the picture's pixels) scaled into dstRect, blended by its alpha over what the device
    // context already holds. Rectangles must not be empty or reversed (E_INVALIDARG).
    virtual HRESULT Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect) = 0;
    // Pushes the whole picture into the sink as 32-bit ARGB rows: BeginSink, PushPixelData,
    // EndSink. The result is the sink's, or the decoder's failure.
    virtual HRESULT PushIntoSink(IImageSink* sink) = 0;
    // A new 32-bit ARGB bitmap image of exactly the size asked for; a JPEG is decoded scaled down
    // by the decoder itself, so a large photo is never decoded whole for a small thumbnail.
    virtual HRESULT GetThumbnail(UINT thumbWidth, UINT thumbHeight, IImage** thumbImage) = 0;
};

// A picture held in memory. It also answers IImage and IBasicBitmapOps.
struct IBitmapImage : IUnknown
{
    virtual HRESULT GetSize(SIZE* size) = 0;
    virtual HRESULT GetPixelFormatID(PixelFormatID* pixelFormat) = 0;
};

struct IBasicBitmapOps : IUnknown
{
    // A new bitmap of width x height in the pixel format asked for (24-bit RGB or 32-bit ARGB).
    virtual HRESULT Resize(UINT width, UINT height, PixelFormatID pixelFormat, InterpolationHint hints,
                           IBitmapImage** bitmap) = 0;
    // A new bitmap turned by a multiple of 90 degrees; positive angles turn clockwise as seen on
    // the screen. Other angles fail with E_INVALIDARG.
    virtual HRESULT Rotate(float angle, InterpolationHint hints, IBitmapImage** bitmap) = 0;
};

// Where an image pushes its pixels. BeginSink may change info->PixelFormat to the format the
// sink wants; the image then pushes rows in that format (24-bit RGB or 32-bit ARGB).
struct IImageSink : IUnknown
{
    virtual HRESULT BeginSink(ImageInfo* info, RECT* subarea) = 0;
    virtual HRESULT EndSink(HRESULT status) = 0;
    virtual HRESULT PushPixelData(const RECT* rect, BitmapData* bitmapData, BOOL lastPass) = 0;
};

// An encoder writing to a file: its sink takes one picture, which is encoded and written when
// the sink ends. TerminateEncoder closes the file; a file into which no picture was written is
// removed again.
struct IImageEncoder : IUnknown
{
    virtual HRESULT GetEncodeSink(IImageSink** sink) = 0;
    virtual HRESULT TerminateEncoder() = 0;
};

struct IImagingFactory : IUnknown
{
    // An image of a file. A JPEG file is read again at each decoding, a block at a time as the
    // decoder asks (only its header when the image is made), so neither the file nor, when it is
    // wanted smaller (GetThumbnail, a smaller bitmap), its whole picture is ever held; the file
    // must stay as it is while the image lives. Any other file is read whole when the image is
    // made.
    virtual HRESULT CreateImageFromFile(LPCWSTR fileName, IImage** image) = 0;
    // An image over the caller's encoded bytes; only BufferDisposalFlagNone is taken.
    virtual HRESULT CreateImageFromBuffer(const void* buffer, UINT size, BufferDisposalFlag disposalFlag,
                                          IImage** image) = 0;
    // A bitmap of the image's pixels at width x height (0 x 0 for the image's own size) in the
    // pixel format asked for (24-bit RGB or 32-bit ARGB), scaled by the hint. A JPEG read from
    // bytes and asked for smaller is decoded scaled down by the decoder itself (to 1/2, 1/4 or 1/8
    // of its size, the smallest that still covers the size asked for) before it is scaled.
    virtual HRESULT CreateBitmapFromImage(IImage* image, UINT width, UINT height, PixelFormatID pixelFormat,
                                          InterpolationHint hints, IBitmapImage** bitmap) = 0;
    // An encoder of the class an ImageCodecInfo names, writing to a file that it creates (or
    // empties) at once; fails when the file cannot be created.
    virtual HRESULT CreateImageEncoderToFile(const CLSID* clsid, LPCWSTR fileName,
                                             IImageEncoder** encoder) = 0;
    virtual HRESULT GetInstalledEncoders(UINT* count, ImageCodecInfo** encoders) = 0;
};

namespace platform {

// This platform's own addition for the program's resource pictures (written by its build into its
// image resource file): CreateImageFromBuffer with BufferDisposalFlagNone, except that a PNG's
// zlib stream checksum over the inflated rows is not computed. The chunk checksums, which cover
// every compressed byte, are checked as for any picture. Pictures from anywhere else go through
// the factory, whose images refuse a PNG whose rows do not match that checksum.
HRESULT CreateResourceImageFromBuffer(const void* buffer, UINT size, IImage** image);

// This platform's own addition for the photos a member chooses: the factory's CreateImageFromFile,
// except that the image's decodings (drawing, thumbnails, pixels) fail where the picture's data
// ends before its last row, a JPEG or a GIF cut short, instead of giving the rows that arrived
// with the rest filled in.
HRESULT CreateWholeImageFromFile(LPCWSTR fileName, IImage** image);

// This platform's own addition for the thumbnails of the phone's photos: an image of the small JPEG
// picture that a photo file carries in its EXIF block (the APP1 segment a camera writes before the
// picture), read from the file's first segments without decoding the photo. Its decodings fail
// unless that small picture is whole. E_FAIL when the file carries none, or its EXIF block is
// damaged; the EXIF block is read as the outside input it is.
HRESULT CreateExifThumbnailFromFile(LPCWSTR fileName, IImage** thumbnail);

} // namespace platform
