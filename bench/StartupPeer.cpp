// The peer of the start-up benchmark: a process that does the least work the first screen needs
// and nothing else. It opens the program's font with FreeType and renders the glyphs of the login
// form's texts at their sizes, decodes the same thirteen PNG pictures and the one JPEG picture the
// program decodes for that screen, and fills a surface of the screen's size. The pictures' bytes
// come from one file the benchmark wrote before timing (each a 4-byte length and the bytes); the
// PNG rows are read as the program reads its own resource pictures (to BGRA, the stream's
// checksum unchecked), the JPEG straight into the surface's rows.
//
// Usage: bench_startup_peer FONT PICTURES
#include <freetype/freetype.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 800;

// The texts of the first screen and the pixel sizes they are drawn at.
struct SText
{
    const char32_t* text;
    int pixels;
};
constexpr SText kTexts[] = {{U"오리보 로그인", 28}, {U"터치하세요", 21}};

bool RenderTexts(const char* fontPath)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath, 0, &face) != 0) {
        return false;
    }
    bool rendered = true;
    for (const SText& text : kTexts) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(text.pixels));
        for (const char32_t* code = text.text; *code != 0; ++code) {
            rendered = rendered && FT_Load_Char(face, *code, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) == 0;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return rendered;
}

struct SPngSource
{
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t offset;
};

void ReadPngBytes(png_structp png, png_bytep out, std::size_t count)
{
    auto* source = static_cast<SPngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) {
        png_error(png, "short");
    }
    std::memcpy(out, source->bytes + source->offset, count);
    source->offset += count;
}

bool DecodePng(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint32_t>& pixels)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    SPngSource source{bytes, size, 0};
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadPngBytes);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * width);
    }
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct SJpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void LeaveJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegError*>(info->err)->jump, 1);
}

// Decodes the JPEG straight into the surface's rows (the picture is no larger than the screen).
bool DecodeJpegInto(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint32_t>& surface)
{
    jpeg_decompress_struct info{};
    SJpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    if (info.output_width > kScreenWidth || info.output_height > kScreenHeight) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            surface.data() + static_cast<std::size_t>(info.output_scanline) * kScreenWidth);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup_peer FONT PICTURES\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> pack((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    if (!RenderTexts(argv[1])) {
        return 1;
    }
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xFFF3F3F3u);
    std::vector<std::uint32_t> pixels;
    int pngs = 0;
    int jpegs = 0;
    for (std::size_t at = 0; at + 4 <= pack.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, pack.data() + at, 4);
        at += 4;
        if (length > pack.size() - at) {
            return 1;
        }
        const std::uint8_t* bytes = pack.data() + at;
        at += length;
        const bool isPng = length > 4 && bytes[0] == 0x89 && bytes[1] == 'P';
        if (isPng ? !DecodePng(bytes, length, pixels) : !DecodeJpegInto(bytes, length, surface)) {
            return 1;
        }
        ++(isPng ? pngs : jpegs);
    }
    return pngs == 13 && jpegs == 1 ? 0 : 1;
}
