/*
 * Compresses a canvas in memory with libpng or libjpeg and returns the file's bytes. Both
 * libraries report errors by a long jump back into the encoding function, which then releases the
 * library's state and returns an empty vector. PNG output grows in the result vector through a
 * write callback, while JPEG output collects in a buffer that libjpeg allocates and that is copied
 * at the end.
 */
#include "ImageEncoding.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

namespace resgen {

namespace {

// libpng calls this for each piece of output; the pointer is the vector that EncodePng registered
// with png_set_write_fn.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing is buffered between libpng and the vector, so there is nothing to flush.
void FlushNothing(png_structp)
{}

struct SJpegErrorManager
{
    // Must stay the first member: libjpeg hands back a pointer to base, and OnJpegError casts it
    // to the whole structure to reach jump.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. An error_exit handler must not
// return to the library, hence the jump.
[[noreturn]] void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegErrorManager*>(info->err)->jump, 1);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const CCanvas& canvas, bool keepAlpha)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return out;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    const std::vector<std::uint8_t> pixels = keepAlpha ? canvas.GetRgba() : canvas.GetRgb();
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.GetWidth()) * (keepAlpha ? 4u : 3u);
    std::vector<png_bytep> rows(static_cast<std::size_t>(canvas.GetHeight()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row points into pixels, without a copy, so pixels must live until png_write_png is
        // done. The cast is there because libpng's row type is not const.
        rows[row] = const_cast<png_bytep>(pixels.data() + row * rowBytes);
    }
    // Errors raised by the libpng calls below land here. The bytes already appended to out are
    // dropped, so a caller never gets half a file.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.GetWidth()),
                 static_cast<png_uint_32>(canvas.GetHeight()), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    // The program decodes these pictures at every start. Rows filtered by Paeth or Average cost the
    // decoder most per pixel, and leaving them out makes the file no larger.
    png_set_filter(png, 0, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const CCanvas& canvas, int quality)
{
    jpeg_compress_struct info{};
    SJpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const std::vector<std::uint8_t> pixels = canvas.GetRgb();
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.GetWidth());
    info.image_height = static_cast<JDIMENSION>(canvas.GetHeight());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Has to follow the colour space, from which it derives its settings, and precede the quality,
    // which it would otherwise reset.
    jpeg_set_defaults(&info);
    // TRUE keeps the quantization values within 8 bits, as baseline JPEG requires even at low
    // quality.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(canvas.GetWidth()) * 3u;
    // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and size are complete only after jpeg_finish_compress. The buffer belongs to the
    // caller and jpeg_destroy_compress does not release it, so it is copied first and freed
    // separately.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

} // namespace resgen
