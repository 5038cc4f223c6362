/*
 * Saves a surface, the screen or a bitmap handle's picture as a PNG file. The entry points all
 * lead to SaveSurfacePng, which copies the pixels to a packed RGB buffer under the surface's lock
 * and then hands row pointers to WriteRows for libpng to encode.
 */
#include "gdi/BitmapObject.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/ScreenSurface.h"
#include "platform/GdiExtras.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

// Lets unique_ptr close the file on every way out of SaveSurfacePng.
struct CFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes the rows with libpng; false when libpng reports an error.
bool WriteRows(std::FILE* file, int width, int height, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so nothing with a destructor is created after
    // this point; the rows belong to the caller. png and info are set before the jump point and
    // not changed until they are destroyed, so both are valid here.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool SaveSurfacePng(const CSurface& surface, const std::string& path)
{
    const int width = surface.GetWidth();
    const int height = surface.GetHeight();
    std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height * 3);
    {
        // The lock covers only the copy, so drawing on the surface does not wait for compression
        // and disk.
        std::lock_guard lock(surface.GetLock());
        std::size_t at = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = surface.ReadPixel(x, y);
                // The casts keep the low byte of each shift: 0xFF112233 is stored as 11, 22, 33
                // and the top byte is dropped.
                pixels[at++] = static_cast<png_byte>(pixel >> 16);
                pixels[at++] = static_cast<png_byte>(pixel >> 8);
                pixels[at++] = static_cast<png_byte>(pixel);
            }
        }
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * width * 3;
    }
    std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    return WriteRows(file.get(), width, height, rows);
}

bool SaveScreenPng(const char* path)
{
    // The path is tested first because making a std::string from a null pointer is undefined.
    return path != nullptr && SaveSurfacePng(*GetScreenSurface(), path);
}

bool SaveBitmapPng(HBITMAP bitmap, const char* path)
{
    auto object = CGdiHandleTable::GetInstance().FindAs<CBitmapObject>(bitmap, EGdiKind::Bitmap);
    return object && path != nullptr && SaveSurfacePng(*object->GetSurface(), path);
}

} // namespace platform
