// A JPEG decoded with libjpeg from memory into 32-bit pixels (BGRA, the display's order), the
// decoder's work at its best: no scaling, no copy of the bytes.
#pragma once

#include <jpeglib.h>

#include <cstddef>
#include <vector>

// The number of pixels decoded into `pixels` (resized to hold them); 0 for bytes that are no JPEG.
inline long DecodeJpegPixels(const unsigned char* bytes, std::size_t length,
                             std::vector<unsigned char>& pixels)
{
    if (length < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return 0;
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    pixels.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[static_cast<std::size_t>(info.output_scanline) * info.output_width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    const long count = static_cast<long>(info.output_width) * info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return count;
}
