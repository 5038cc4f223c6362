/*
 * Turns PNG or JPEG bytes into RGBA pixels, so that tests can inspect encoded images. DecodeImage
 * picks the decoder by the leading bytes, and data of neither kind gives nullopt. libpng's
 * simplified interface reports failure by return value, while libjpeg calls an error handler,
 * which here jumps back into DecodeJpeg.
 */
#include "DecodedImage.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// The base must stay the first member: libjpeg keeps a pointer to it, and OnJpegError casts that
// pointer back to the whole struct.
struct SJpegErrors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this handler does not return, and its default one ends the process.
[[noreturn]] void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegErrors*>(info->err)->jump, 1);
}

std::optional<SDecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    SDecodedImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    // Must be read before the format is overwritten below, or every PNG would seem to have alpha.
    decoded.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

std::optional<SDecodedImage> DecodeJpeg(const std::vector<std::uint8_t>& bytes)
{
    jpeg_decompress_struct info{};
    SJpegErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    SDecodedImage decoded;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    decoded.width = static_cast<int>(info.output_width);
    decoded.height = static_cast<int>(info.output_height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (std::size_t x = 0; x < info.output_width; ++x) {
            // JPEG has no alpha, so each pixel gets 255.
            decoded.rgba.insert(decoded.rgba.end(), {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255});
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

} // namespace

bool IsPng(const std::vector<std::uint8_t>& bytes)
{
    // Compares four bytes of the eight-byte signature; the decoder judges the rest.
    return bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

bool IsJpeg(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<SDecodedImage> DecodeImage(const std::vector<std::uint8_t>& bytes)
{
    if (IsPng(bytes)) {
        return DecodePng(bytes);
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes);
    }
    return std::nullopt;
}
