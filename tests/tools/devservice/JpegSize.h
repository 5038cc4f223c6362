// The width and height a JPEG's header gives, read with libjpeg.
#pragma once

#include <cstdio>
#include <string>

#include <jpeglib.h>

struct JpegSize
{
    int width = 0;
    int height = 0;
};

// Zero size when the bytes are not a JPEG.
inline JpegSize ReadJpegSize(const std::string& bytes)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return JpegSize();
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    JpegSize size;
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        size.width = static_cast<int>(info.image_width);
        size.height = static_cast<int>(info.image_height);
    }
    jpeg_destroy_decompress(&info);
    return size;
}
