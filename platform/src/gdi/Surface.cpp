/*
 * Creates pixel surfaces and gives access to them by pixel or by row. Each factory checks the
 * size, works out the row stride and passes a buffer to TakePixels, which puts a pixman image over
 * it; the caller gets a surface only when both exist. Pixel access finds its row through GetRow,
 * so bottom-up storage is dealt with in one place. The surface's own methods do not take its lock:
 * the caller does, through CSurfacePairLock when two surfaces are involved.
 */
#include "gdi/Surface.h"

#include <pixman.h>

#include <cstring>

namespace platform {

namespace {

// The largest picture the device makes: a side of 16384 pixels and 32 million pixels in all.
constexpr int kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 32 * 1024 * 1024;

bool IsSizeAllowed(int width, int height)
{
    // Both limits count: 16384 x 2048 is exactly the most pixels allowed, while 16384 x 2049 is
    // refused although each side fits.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<std::int64_t>(width) * height <= kMaxPixels;
}

pixman_format_code_t ToPixmanFormat(ESurfaceFormat format)
{
    switch (format) {
    case ESurfaceFormat::Xrgb32:
        return PIXMAN_x8r8g8b8;
    case ESurfaceFormat::Argb32:
        return PIXMAN_a8r8g8b8;
    case ESurfaceFormat::Rgb24:
        return PIXMAN_r8g8b8;
    }
    return PIXMAN_x8r8g8b8;
}

void StoreRgb24(BYTE* pixel, std::uint32_t argb)
{
    // Lowest byte first, alpha dropped: 0xFF112233 is stored as 33 22 11.
    pixel[0] = static_cast<BYTE>(argb);
    pixel[1] = static_cast<BYTE>(argb >> 8);
    pixel[2] = static_cast<BYTE>(argb >> 16);
}

} // namespace

CSurface::CSurface(int width, int height, ESurfaceFormat format, int stride, bool bottomUp)
    : m_width(width), m_height(height), m_format(format), m_stride(stride), m_bottomUp(bottomUp)
{}

CSurface::~CSurface()
{
    // Null when TakePixels failed. The image goes before the member m_pixels is destroyed, so it
    // never outlives the pixels it points to.
    if (m_image != nullptr) {
        pixman_image_unref(m_image);
    }
}

std::shared_ptr<CSurface> CSurface::Create(int width, int height, ESurfaceFormat format)
{
    return CreateDib(width, height, format, false);
}

std::shared_ptr<CSurface> CSurface::CreateDib(int width, int height, ESurfaceFormat format, bool bottomUp)
{
    if (!IsSizeAllowed(width, height)) {
        return nullptr;
    }
    const int bitsPerPixel = format == ESurfaceFormat::Rgb24 ? 24 : 32;
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16
    // bytes.
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    std::shared_ptr<CSurface> surface(new CSurface(width, height, format, stride, bottomUp));
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (!surface->TakePixels(CPixelMemory::Allocate(size))) {
        return nullptr;
    }
    return surface;
}

std::shared_ptr<CSurface> CSurface::CreateDibOver(int width, int height, BYTE* pixels)
{
    if (!IsSizeAllowed(width, height)) {
        return nullptr;
    }
    const int stride = width * 4;
    std::shared_ptr<CSurface> surface(new CSurface(width, height, ESurfaceFormat::Argb32, stride, false));
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (!surface->TakePixels(CPixelMemory::Borrow(pixels, size))) {
        return nullptr;
    }
    return surface;
}

bool CSurface::TakePixels(CPixelMemory pixels)
{
    m_pixels = std::move(pixels);
    if (m_pixels.Get() == nullptr) {
        return false;
    }
    // The pixels must be in place before GetRow is called. For a bottom-up surface the top row is
    // the last one in the buffer, and the negative step leads pixman back towards its start.
    BYTE* topRow = GetRow(0);
    const int rowStep = m_bottomUp ? -m_stride : m_stride;
    m_image = pixman_image_create_bits(ToPixmanFormat(m_format), m_width, m_height,
                                       reinterpret_cast<uint32_t*>(topRow), rowStep);
    return m_image != nullptr;
}

BYTE* CSurface::GetRow(int y) const
{
    // With height 3 and bottom-up rows, y 0 is buffer row 2 and y 2 is buffer row 0.
    const int row = m_bottomUp ? m_height - 1 - y : y;
    return m_pixels.Get() + static_cast<std::ptrdiff_t>(row) * m_stride;
}

std::uint32_t CSurface::ReadPixel(int x, int y) const
{
    const BYTE* row = GetRow(y);
    switch (m_format) {
    case ESurfaceFormat::Xrgb32: {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + x * 4, 4);
        // The unused top byte holds whatever was last written there, so alpha is forced to 0xFF.
        return pixel | 0xFF000000u;
    }
    case ESurfaceFormat::Argb32: {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + x * 4, 4);
        return pixel;
    }
    case ESurfaceFormat::Rgb24: {
        const BYTE* p = row + x * 3;
        return 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) |
               (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    }
    }
    return 0;
}

void CSurface::WritePixel(int x, int y, std::uint32_t argb)
{
    BYTE* row = GetRow(y);
    switch (m_format) {
    case ESurfaceFormat::Xrgb32:
    case ESurfaceFormat::Argb32:
        std::memcpy(row + x * 4, &argb, 4);
        break;
    case ESurfaceFormat::Rgb24:
        StoreRgb24(row + x * 3, argb);
        break;
    }
}

void CSurface::FillRow(int left, int right, int y, std::uint32_t argb)
{
    BYTE* row = GetRow(y);
    if (m_format == ESurfaceFormat::Rgb24) {
        for (int x = left; x < right; ++x) {
            StoreRgb24(row + x * 3, argb);
        }
        return;
    }
    for (int x = left; x < right; ++x) {
        std::memcpy(row + x * 4, &argb, 4);
    }
}

COLORREF CSurface::ReadColor(int x, int y) const
{
    return PixelToColor(ReadPixel(x, y));
}

void CSurface::WriteColor(int x, int y, COLORREF color)
{
    WritePixel(x, y, ColorToPixel(color));
}

CSurfacePairLock::CSurfacePairLock(const CSurface& first, const CSurface& second)
{
    // Locking one std::mutex twice on a thread is undefined, so m_first alone holds it and
    // m_second stays empty.
    if (&first == &second) {
        m_first = std::unique_lock<std::mutex>(first.GetLock());
        return;
    }
    // std::lock takes both without deadlock even if another thread names them in the opposite
    // order. The members then adopt the mutexes already held and release them when the pair lock
    // is destroyed.
    std::lock(first.GetLock(), second.GetLock());
    m_first = std::unique_lock<std::mutex>(first.GetLock(), std::adopt_lock);
    m_second = std::unique_lock<std::mutex>(second.GetLock(), std::adopt_lock);
}

} // namespace platform
