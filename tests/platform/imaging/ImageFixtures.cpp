/*
 * Writes test pictures as JPEG, PNG and GIF files into byte vectors with libjpeg, libpng and
 * giflib, and can alter a PNG chunk afterwards. Each writer takes a plain source struct and drives
 * its library in the order that library needs: open, describe the picture, write the rows, finish,
 * release. libjpeg fills a buffer of its own that is then copied, while the other two hand their
 * output to callbacks that append to the vector. Sizes in a source are taken as given, so the
 * caller must supply as many samples, rows or indices as width and height call for.
 */
#include "ImageFixtures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace fixtures {

platform::CPicture MakePicture(int width, int height,
                               const std::function<std::uint32_t(int x, int y)>& pixelAt)
{
    platform::CPicture picture;
    // Create can refuse a size. Throwing stops the running test there instead of letting it go on
    // with a picture that was not made.
    if (!picture.Create(width, height)) {
        throw std::runtime_error("test picture too large");
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, pixelAt(x, y));
        }
    }
    return picture;
}

Pixels PixelsOf(const platform::CPicture& picture)
{
    Pixels rows;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        // The pixels are copied, so the result stays valid after the picture is gone.
        rows.emplace_back(picture.GetRow(y), picture.GetRow(y) + picture.GetWidth());
    }
    return rows;
}

Bytes WriteJpeg(const JpegSource& source)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on an error instead of returning.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer and replaces it as the file grows, so buffer and size are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(source.width);
    info.image_height = static_cast<JDIMENSION>(source.height);
    info.input_components = source.components;
    info.in_color_space = source.colorSpace;
    // The defaults depend on in_color_space, so they come after it; quality and progression then
    // change what the defaults set and must follow them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, source.quality, TRUE);
    if (source.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride =
        static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.components);
    while (info.next_scanline < info.image_height) {
        // next_scanline moves on with each row written, so it both picks the row's offset and ends
        // the loop. The const_cast is for libjpeg's parameter type; compression just reads the
        // samples.
        JSAMPROW row = const_cast<BYTE*>(source.samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    // jpeg_destroy_compress does not release the memory destination's buffer, so it is freed here,
    // after the copy.
    std::free(buffer);
    return bytes;
}

JpegSource DetailedJpegSource(int width, int height)
{
    JpegSource source;
    source.width = width;
    source.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adds 0 or 40, changing at each multiple of 8. The sums fit a byte without wrapping:
            // red stays below 20 + 180 + 40 = 240, green below 30 + 160 + 40 = 230, and blue falls
            // from 200 but stays above 50.
            const int checker = ((x / 8 + y / 8) % 2) * 40;
            source.samples.push_back(static_cast<BYTE>(20 + x * 180 / width + checker));
            source.samples.push_back(static_cast<BYTE>(30 + y * 160 / height + checker));
            source.samples.push_back(static_cast<BYTE>(200 - (x + y) * 150 / (width + height)));
        }
    }
    return source;
}

std::function<std::size_t(BYTE* buffer, std::size_t size)> SChunkReader::AsReader()
{
    // The function holds a pointer to this object, which must therefore outlive it and stay in
    // place. Copies of the function share one position.
    return [this](BYTE* buffer, std::size_t size) {
        ++calls;
        largestAsk = std::max(largestAsk, size);
        // With chunk 100, an ask for 4096 and 30 bytes left this gives 30, then 0 on later calls,
        // which means the end.
        const std::size_t count = std::min({size, chunk, bytes->size() - at});
        if (count > 0) {
            std::memcpy(buffer, bytes->data() + at, count);
        }
        // Moved before afterBlock runs, so the callback sees a position that includes this block.
        at += count;
        if (count > 0 && afterBlock) {
            afterBlock(*this);
        }
        return count;
    };
}

Bytes WriteJpeg(const platform::CPicture& picture, int quality)
{
    JpegSource source;
    source.width = picture.GetWidth();
    source.height = picture.GetHeight();
    source.quality = quality;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            std::uint32_t pixel = picture.GetPixel(x, y);
            // Alpha is dropped, not blended: a transparent pixel goes in with its colour channels
            // as they are.
            source.samples.insert(source.samples.end(), {platform::ArgbRed(pixel), platform::ArgbGreen(pixel),
                                                         platform::ArgbBlue(pixel)});
        }
    }
    return WriteJpeg(source);
}

namespace {

void AppendPngBytes(png_structp png, png_bytep data, std::size_t length)
{
    // The pointer that WritePng gave to png_set_write_fn, its output vector.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Appending to a vector leaves nothing to flush. Passed a null pointer instead, libpng would use
// its own flush function, which takes the output pointer for a FILE.
void FlushNothing(png_structp)
{}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    // giflib takes any other count as a failed write.
    return length;
}

} // namespace

Bytes WritePng(const PngSource& source)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(source.width), static_cast<png_uint_32>(source.height),
                 source.bitDepth, source.colorType,
                 source.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency must be set before png_write_info, which writes their chunks ahead
    // of the pixel data.
    if (!source.palette.empty()) {
        png_set_PLTE(png, info, source.palette.data(), static_cast<int>(source.palette.size()));
    }
    if (!source.paletteAlpha.empty()) {
        png_set_tRNS(png, info, source.paletteAlpha.data(), static_cast<int>(source.paletteAlpha.size()),
                     nullptr);
    }
    if (source.transparentColor) {
        png_color_16 color = *source.transparentColor;
        png_set_tRNS(png, info, nullptr, 0, &color);
    }
    png_set_compression_level(png, source.compressionLevel);
    png_write_info(png, info);
    // png_write_image needs pointers to all rows at once, because for an interlaced file it goes
    // over them once per pass.
    std::vector<png_bytep> rows;
    for (const auto& row : source.rows) {
        rows.push_back(const_cast<BYTE*>(row.data()));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::size_t FindPngChunk(const Bytes& bytes, const char* type)
{
    // Skips the 8-byte signature. i stands for a chunk's length field with the type 4 bytes
    // further on, so the header chunk is found at 8, and the bound keeps the comparison inside the
    // bytes.
    for (std::size_t i = 8; i + 8 <= bytes.size(); ++i) {
        if (std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(i) + 4)) {
            return i;
        }
    }
    return bytes.size();
}

Bytes ChangePngChunkData(Bytes bytes, std::size_t chunkOffset, std::size_t index, BYTE value)
{
    // The length is stored high byte first and counts the data alone; the chunk also has 4 bytes
    // each of length, type and CRC.
    const std::size_t length = (static_cast<std::size_t>(bytes[chunkOffset]) << 24) |
                               (static_cast<std::size_t>(bytes[chunkOffset + 1]) << 16) |
                               (static_cast<std::size_t>(bytes[chunkOffset + 2]) << 8) |
                               bytes[chunkOffset + 3];
    bytes[chunkOffset + 8 + index] = value;
    // The CRC covers type and data but not the length field. For the 13 data bytes of a header
    // chunk at 8 it runs over bytes 12 to 28.
    const uLong crc = crc32(0, bytes.data() + chunkOffset + 4, static_cast<uInt>(length + 4));
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[chunkOffset + 8 + length + i] = static_cast<BYTE>(crc >> (24 - 8 * i));
    }
    return bytes;
}

Bytes WriteGif(const GifSource& source)
{
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendGifBytes, &error);
    int bits = 1;
    // Finds the smallest table that holds the colours, with at least 1 bit: 2 colours need 1 bit,
    // 3 or 4 need 2, and 5 need 3.
    while ((1 << bits) < static_cast<int>(source.colors.size())) {
        ++bits;
    }
    std::vector<GifColorType> table = source.colors;
    // GifMakeMapObject accepts only counts that are a power of two.
    table.resize(std::size_t{1} << bits, GifColorType{0, 0, 0});
    ColorMapObject* colors = GifMakeMapObject(1 << bits, table.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, source.screenWidth, source.screenHeight, bits, 0, colors);
    // A graphics control extension applies to the image after it, so it has to be written before
    // the image descriptor.
    if (source.transparentIndex != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{};
        control.TransparentColor = source.transparentIndex;
        GifByteType block[4];
        std::size_t length = EGifGCBToExtension(&control, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block);
    }
    EGifPutImageDesc(gif, source.left, source.top, source.width, source.height, source.interlaced, nullptr);
    std::vector<int> order;
    // giflib just sets the interlace flag and writes lines in the order given, so the rows are put
    // in pass order here. Eleven rows go out as 0 8, then 4, then 2 6 10, then 1 3 5 7 9.
    if (source.interlaced) {
        const int starts[] = {0, 4, 2, 1};
        const int steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = starts[pass]; y < source.height; y += steps[pass]) {
                order.push_back(y);
            }
        }
    } else {
        for (int y = 0; y < source.height; ++y) {
            order.push_back(y);
        }
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(source.width));
    for (int y : order) {
        auto first = source.indices.begin() + static_cast<std::ptrdiff_t>(y) * source.width;
        // EGifPutLine takes a line it may change, so it gets a copy of the row.
        line.assign(first, first + source.width);
        EGifPutLine(gif, line.data(), source.width);
    }
    // Closing writes the end of the file, so out is complete only after this. giflib made its own
    // copy of the colour map, which leaves this one to be freed separately.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(colors);
    return out;
}

} // namespace fixtures
