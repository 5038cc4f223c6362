// A rectangle of pixels that the GDI draws on: the screen, a compatible bitmap or a DIB section.
//
// The pixels sit in a pixman image so that copies, blends and glyphs go through pixman. The screen
// and compatible bitmaps are 32-bit x8r8g8b8 with top-down rows; DIB sections keep the program's
// layout (24-bit BGR or 32-bit BGRA, rows 4-byte aligned, bottom-up for a positive DIB height),
// and pixman addresses a bottom-up DIB through a negative row stride.
//
// Drawing locks the surface (GetLock) for the duration of one call, so that two threads drawing
// on the screen through their own device contexts, or a display reading it, do not race. Locks
// are taken one call at a time; a call that touches two surfaces locks both with CSurfacePairLock.
#pragma once

#include "gdi/PixelMemory.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>
#include <mutex>

union pixman_image;

namespace platform {

enum class ESurfaceFormat
{
    Xrgb32, // 32 bits, the top byte unused
    Argb32, // 32 bits with premultiplied alpha (32-bit DIB sections)
    Rgb24,  // 24 bits, bytes blue, green, red (24-bit DIB sections)
};

class CSurface
{
public:
    // A surface with its own zeroed pixels, rows top-down. Null when the size is not positive or
    // beyond the memory budget.
    static std::shared_ptr<CSurface> Create(int width, int height, ESurfaceFormat format);
    // A DIB-section surface: rows padded to 4 bytes, bottom-up when bottomUp.
    static std::shared_ptr<CSurface> CreateDib(int width, int height, ESurfaceFormat format, bool bottomUp);
    // A top-down 32-bit premultiplied DIB-section surface over the caller's rows of width x 4
    // bytes, which it keeps alive and unmoved while the surface lasts.
    static std::shared_ptr<CSurface> CreateDibOver(int width, int height, BYTE* pixels);

    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;
    ~CSurface();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    ESurfaceFormat GetFormat() const { return m_format; }
    int GetBitsPerPixel() const { return m_format == ESurfaceFormat::Rgb24 ? 24 : 32; }
    bool IsBottomUp() const { return m_bottomUp; }
    RECT GetBounds() const { return RECT{0, 0, m_width, m_height}; }

    // The first byte of the buffer (the bottom row of a bottom-up surface) and the row size.
    BYTE* GetBits() const { return m_pixels.Get(); }
    int GetStride() const { return m_stride; }
    // Row y counted from the top.
    BYTE* GetRow(int y) const;

    pixman_image* GetImage() const { return m_image; }
    std::mutex& GetLock() const { return m_lock; }

    // Pixel access without bounds checks; callers clip first. Colours are COLORREF (0x00BBGGRR),
    // raw pixels 0xAARRGGBB (alpha 0xFF for surfaces without alpha).
    COLORREF ReadColor(int x, int y) const;
    void WriteColor(int x, int y, COLORREF color);
    std::uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, std::uint32_t argb);
    // Pixels left to right - 1 of row y, all set as WritePixel sets one.
    void FillRow(int left, int right, int y, std::uint32_t argb);

private:
    CSurface(int width, int height, ESurfaceFormat format, int stride, bool bottomUp);
    // Gives the surface its pixels and the pixman image over them; false when either fails.
    bool TakePixels(CPixelMemory pixels);

    int m_width;
    int m_height;
    ESurfaceFormat m_format;
    int m_stride;
    bool m_bottomUp;
    CPixelMemory m_pixels;
    pixman_image* m_image = nullptr; // owned (one reference)
    mutable std::mutex m_lock;
};

// Locks one or two surfaces (once when both are the same) without lock-order deadlocks.
class CSurfacePairLock
{
public:
    CSurfacePairLock(const CSurface& first, const CSurface& second);

private:
    std::unique_lock<std::mutex> m_first;
    std::unique_lock<std::mutex> m_second;
};

// COLORREF <-> 0xAARRGGBB.
constexpr std::uint32_t ColorToPixel(COLORREF color)
{
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
constexpr COLORREF PixelToColor(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

} // namespace platform
