#include "imaging/PngCodec.h"

#include "imaging/ImageLimits.h"

#include <png.h>

#include <cstring>
#include <new>

// libpng reports errors through the error function, which leaves through longjmp back to the
// setjmp of the step that called the library. Each step is a member function whose frame holds
// no object with a destructor, so the jump skips only the library's C frames.

namespace platform {

namespace {

constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Text and profile chunks are decompressed into memory; none of ours needs more than this.
constexpr png_alloc_size_t kMaxChunkBytes = 4 * 1024 * 1024;

[[noreturn]] void LeaveOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{}

DWORD ReadBigEndian32(const BYTE* bytes)
{
    return (static_cast<DWORD>(bytes[0]) << 24) | (static_cast<DWORD>(bytes[1]) << 16) |
           (static_cast<DWORD>(bytes[2]) << 8) | bytes[3];
}

class CPngDecoder
{
public:
    CPngDecoder(const BYTE* data, std::size_t size, ImageOrigin origin)
        : m_data(data), m_size(size), m_origin(origin)
    {}
    ~CPngDecoder() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    CPngDecoder(const CPngDecoder&) = delete;
    CPngDecoder& operator=(const CPngDecoder&) = delete;

    // Reads the chunks up to the pixel data and sets the transformations to 8-bit BGRA.
    bool ReadInfo()
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LeaveOnError, IgnoreWarning);
        if (m_png == nullptr) {
            return false;
        }
        m_info = png_create_info_struct(m_png);
        if (m_info == nullptr) {
            return false;
        }
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return false;
        }
        png_set_read_fn(m_png, this, ReadBytes);
        png_set_user_limits(m_png, kMaxImageSide, kMaxImageSide);
        png_set_chunk_malloc_max(m_png, kMaxChunkBytes);
        if (m_origin == ImageOrigin::OwnResource) {
            // The program's own pictures: the chunk checksums, still checked, cover every byte
            // of the compressed rows; the stream's checksum over the inflated rows adds only time.
            png_set_option(m_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        }
        png_read_info(m_png, m_info);
        if (!IsImageSizeAllowed(png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info))) {
            return false;
        }
        png_set_expand(m_png);
        png_set_scale_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_bgr(m_png);
        png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER); // opaque alpha where the file has none
        png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        return png_get_bit_depth(m_png, m_info) == 8 && png_get_channels(m_png, m_info) == 4 &&
               png_get_rowbytes(m_png, m_info) == 4 * static_cast<std::size_t>(GetWidth());
    }

    int GetWidth() const { return static_cast<int>(png_get_image_width(m_png, m_info)); }
    int GetHeight() const { return static_cast<int>(png_get_image_height(m_png, m_info)); }

    // rows holds a pointer to each row of the picture.
    bool ReadImage(png_bytep* rows)
    {
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return false;
        }
        png_read_image(m_png, rows);
        return true;
    }

private:
    static void ReadBytes(png_structp png, png_bytep buffer, std::size_t count)
    {
        auto* decoder = static_cast<CPngDecoder*>(png_get_io_ptr(png));
        if (count > decoder->m_size - decoder->m_offset) {
            png_error(png, "the data ends early");
        }
        std::memcpy(buffer, decoder->m_data + decoder->m_offset, count);
        decoder->m_offset += count;
    }

    const BYTE* m_data; // not owned
    std::size_t m_size;
    std::size_t m_offset = 0;
    ImageOrigin m_origin;
    png_structp m_png = nullptr; // owned, with m_info
    png_infop m_info = nullptr;
};

class CPngEncoder
{
public:
    explicit CPngEncoder(std::vector<BYTE>* output) : m_output(output) {}
    ~CPngEncoder() { png_destroy_write_struct(&m_png, &m_info); }
    CPngEncoder(const CPngEncoder&) = delete;
    CPngEncoder& operator=(const CPngEncoder&) = delete;

    // rows holds a pointer to each row of the picture.
    bool Encode(const CPicture& picture, PngChannels channels, png_bytep* rows)
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, LeaveOnError, IgnoreWarning);
        if (m_png == nullptr) {
            return false;
        }
        m_info = png_create_info_struct(m_png);
        if (m_info == nullptr) {
            return false;
        }
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return false;
        }
        png_set_write_fn(m_png, this, WriteBytes, FlushNothing);
        const int colorType = channels == PngChannels::Rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
        png_set_IHDR(m_png, m_info, static_cast<png_uint_32>(picture.GetWidth()),
                     static_cast<png_uint_32>(picture.GetHeight()), 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_info);
        png_set_bgr(m_png);
        if (channels == PngChannels::Rgb) {
            png_set_filler(m_png, 0, PNG_FILLER_AFTER); // the alpha byte of each pixel is skipped
        }
        png_write_image(m_png, rows);
        png_write_end(m_png, nullptr);
        return true;
    }

private:
    static void WriteBytes(png_structp png, png_bytep bytes, std::size_t count)
    {
        auto* encoder = static_cast<CPngEncoder*>(png_get_io_ptr(png));
        bool appended = true;
        try {
            encoder->m_output->insert(encoder->m_output->end(), bytes, bytes + count);
        } catch (const std::bad_alloc&) {
            appended = false;
        }
        if (!appended) {
            png_error(png, "out of memory");
        }
    }
    static void FlushNothing(png_structp) {}

    std::vector<BYTE>* m_output; // not owned
    png_structp m_png = nullptr; // owned, with m_info
    png_infop m_info = nullptr;
};

} // namespace

bool ReadPngSize(const BYTE* data, std::size_t size, int* width, int* height)
{
    // Signature, then the IHDR chunk: length 13, type, width and height.
    constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;
    if (data == nullptr || size < kHeaderBytes || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
        ReadBigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    const DWORD headerWidth = ReadBigEndian32(data + 16);
    const DWORD headerHeight = ReadBigEndian32(data + 20);
    if (!IsImageSizeAllowed(headerWidth, headerHeight)) {
        return false;
    }
    *width = static_cast<int>(headerWidth);
    *height = static_cast<int>(headerHeight);
    return true;
}

bool DecodePng(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report,
               ImageOrigin origin)
{
    if (data == nullptr) {
        return false;
    }
    CPngDecoder decoder(data, size, origin);
    CPicture decoded;
    if (!decoder.ReadInfo() || !decoded.CreateUnfilled(decoder.GetWidth(), decoder.GetHeight())) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(decoded.GetHeight()));
    for (int y = 0; y < decoded.GetHeight(); ++y) {
        rows[static_cast<std::size_t>(y)] = decoded.GetRowBytes(y);
    }
    if (!decoder.ReadImage(rows.data())) {
        return false;
    }
    if (report != nullptr) {
        report->decodedWidth = decoded.GetWidth();
        report->decodedHeight = decoded.GetHeight();
        report->complete = true;
    }
    *picture = std::move(decoded);
    return true;
}

bool EncodePng(const CPicture& picture, PngChannels channels, std::vector<BYTE>* encoded)
{
    if (picture.IsEmpty()) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.GetHeight()));
    for (int y = 0; y < picture.GetHeight(); ++y) {
        // The library takes non-const rows but only reads them.
        rows[static_cast<std::size_t>(y)] = const_cast<BYTE*>(picture.GetRowBytes(y));
    }
    std::vector<BYTE> output;
    CPngEncoder encoder(&output);
    if (!encoder.Encode(picture, channels, rows.data())) {
        return false;
    }
    encoded->insert(encoded->end(), output.begin(), output.end());
    return true;
}

} // namespace platform
