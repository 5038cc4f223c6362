/*
 * Loads a BMP file into a 24-bit GDI bitmap. SHLoadDIBitmap reads the whole file into memory,
 * decodes it to a picture and copies that into a new DIB section, which then belongs to the
 * caller. Each stage runs only when the one before it succeeded, and a failure in any of them
 * returns null.
 */
#include "platform/ShellBitmap.h"

#include "imaging/BmpCodec.h"
#include "imaging/DibSection.h"

#include "platform/AtlFile.h"
#include "platform/Error.h"
#include "platform/GdiBitmap.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

bool ReadBmpFile(LPCWSTR fileName, std::vector<BYTE>* bytes)
{
    CAtlFile file;
    if (FAILED(file.Create(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))) {
        return false;
    }
    ULONGLONG size = 0;
    if (FAILED(file.GetSize(size))) {
        return false;
    }
    // An empty file holds no bitmap, and the upper limit keeps the size within the DWORD that Read
    // is given.
    if (size == 0 || size >= INVALID_FILE_SIZE) {
        SetLastError(ERROR_BAD_FORMAT);
        return false;
    }
    bytes->resize(static_cast<std::size_t>(size));
    return SUCCEEDED(file.Read(bytes->data(), static_cast<DWORD>(size)));
}

HBITMAP MakeDib24(const platform::CPicture& picture)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    void* bits = nullptr;
    HBITMAP bitmap = platform::CreateRgbDibSection(nullptr, width, height, 24, &bits);
    if (bitmap == nullptr) {
        return nullptr;
    }
    // DIB rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    for (int y = 0; y < height; ++y) {
        // The positive height makes the section bottom-up, so picture row 0 goes last in memory.
        // The alpha is dropped.
        BYTE* out = static_cast<BYTE*>(bits) + stride * static_cast<std::size_t>(height - 1 - y);
        const std::uint32_t* in = picture.GetRow(y);
        for (int x = 0; x < width; ++x) {
            *out++ = platform::ArgbBlue(in[x]);
            *out++ = platform::ArgbGreen(in[x]);
            *out++ = platform::ArgbRed(in[x]);
        }
    }
    return bitmap;
}

} // namespace

HBITMAP SHLoadDIBitmap(LPCWSTR fileName)
{
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<BYTE> bytes;
    if (!ReadBmpFile(fileName, &bytes)) {
        return nullptr;
    }
    platform::CPicture picture;
    if (!platform::DecodeBmp(bytes.data(), bytes.size(), &picture)) {
        SetLastError(ERROR_BAD_FORMAT);
        return nullptr;
    }
    return MakeDib24(picture);
}
