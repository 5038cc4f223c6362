/*
 * Decodes a packed bitmap into a new 32-bit surface. ReadPackedDib checks the header, finds the
 * colour table and the bits from it, then writes the surface pixel by pixel from the top row down,
 * with ReadIndexedPixel resolving palette formats.
 */
#include "gdi/PackedDib.h"

#include "platform/GdiBitmap.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The leftmost pixel sits in a byte's highest bits. At 4 bits per pixel, x = 3 has bit offset 12,
// so it is the low half of byte 1 with a shift of 0. An index past the colour table gives opaque
// black instead of reading beyond the table.
std::uint32_t ReadIndexedPixel(const BYTE* row, int x, int bitsPerPixel, const RGBQUAD* colors,
                               DWORD colorCount)
{
    const int bitOffset = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - (bitOffset % 8);
    const DWORD index = (row[bitOffset / 8] >> shift) & ((1u << bitsPerPixel) - 1);
    if (index >= colorCount) {
        return 0xFF000000u;
    }
    const RGBQUAD& color = colors[index];
    return 0xFF000000u | (static_cast<std::uint32_t>(color.rgbRed) << 16) |
           (static_cast<std::uint32_t>(color.rgbGreen) << 8) | color.rgbBlue;
}

} // namespace

std::shared_ptr<CSurface> ReadPackedDib(const void* packed)
{
    if (packed == nullptr) {
        return nullptr;
    }
    BITMAPINFOHEADER header;
    // Copied out because the block need not be aligned for the header's type.
    std::memcpy(&header, packed, sizeof(header));
    const int bitsPerPixel = header.biBitCount;
    const bool indexed = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight == 0 || (!indexed && bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return nullptr;
    }
    const int width = header.biWidth;
    const int height = std::abs(header.biHeight);
    const bool bottomUp = header.biHeight > 0;
    auto surface = CSurface::Create(width, height, ESurfaceFormat::Xrgb32);
    if (!surface) {
        return nullptr;
    }
    // Stepping by biSize also passes over the extra fields of longer headers.
    const BYTE* base = static_cast<const BYTE*>(packed) + header.biSize;
    DWORD colorCount = 0;
    if (indexed) {
        // Zero stands for a full table, such as 16 colours at 4 bits.
        colorCount = header.biClrUsed != 0 ? header.biClrUsed : (1u << bitsPerPixel);
    }
    const auto* colors = reinterpret_cast<const RGBQUAD*>(base);
    const BYTE* bits = base + colorCount * sizeof(RGBQUAD);
    // Rows are padded to 4 bytes: 3 pixels of 24 bits take 9 bytes and have a stride of 12.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    for (int y = 0; y < height; ++y) {
        // A positive height stores the bottom row first, so with 4 rows, y = 0 reads stored row 3.
        const BYTE* row = bits + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            if (indexed) {
                pixel = ReadIndexedPixel(row, x, bitsPerPixel, colors, colorCount);
            } else {
                const BYTE* p = row + x * (bitsPerPixel / 8);
                pixel = 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) |
                        (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
            }
            surface->WritePixel(x, y, pixel);
        }
    }
    return surface;
}

} // namespace platform
