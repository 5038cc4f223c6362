// A decoded picture held in memory.
//
// Pixels are 32-bit values 0xAARRGGBB, which the little-endian hosts we run on store as the
// bytes blue, green, red, alpha. Rows run top-down with no padding. Alpha is straight: the
// colour channels are not multiplied by alpha, so decoding, resizing and encoding keep the
// colours a file holds exactly. Drawing paths that blend with premultiplied pixels convert
// with PremultiplyArgb (PixelOps.h).
#pragma once

#include "imaging/UnfilledAllocator.h"

#include "platform/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

static_assert(std::endian::native == std::endian::little,
              "pixels are stored as blue, green, red, alpha bytes");

constexpr std::uint32_t MakeArgb(BYTE alpha, BYTE red, BYTE green, BYTE blue)
{
    return (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(red) << 16) |
           (static_cast<std::uint32_t>(green) << 8) | blue;
}
constexpr BYTE ArgbAlpha(std::uint32_t pixel)
{
    return static_cast<BYTE>(pixel >> 24);
}
constexpr BYTE ArgbRed(std::uint32_t pixel)
{
    return static_cast<BYTE>(pixel >> 16);
}
constexpr BYTE ArgbGreen(std::uint32_t pixel)
{
    return static_cast<BYTE>(pixel >> 8);
}
constexpr BYTE ArgbBlue(std::uint32_t pixel)
{
    return static_cast<BYTE>(pixel);
}

class CPicture
{
public:
    CPicture() = default;
    CPicture(const CPicture&) = default;
    CPicture& operator=(const CPicture&) = default;
    // A picture moved from is left empty.
    CPicture(CPicture&& other) noexcept
        : m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
          m_pixels(std::move(other.m_pixels))
    {
        other.m_pixels.clear();
    }
    CPicture& operator=(CPicture&& other) noexcept
    {
        if (this != &other) {
            m_width = std::exchange(other.m_width, 0);
            m_height = std::exchange(other.m_height, 0);
            m_pixels = std::move(other.m_pixels);
            other.m_pixels.clear();
        }
        return *this;
    }

    // Makes a picture of the given size with every pixel set to fill. False, with the picture
    // left as it was, when the size is outside the image limits or memory runs out.
    bool Create(int width, int height, std::uint32_t fill = 0);
    // As Create, but the pixels are left unset: for a caller that writes every one of them.
    bool CreateUnfilled(int width, int height);
    void Clear();

    bool IsEmpty() const { return m_pixels.empty(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    std::uint32_t* GetRow(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint32_t* GetRow(int y) const
    {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
    }
    std::uint32_t GetPixel(int x, int y) const { return GetRow(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { GetRow(y)[x] = pixel; }

    // The rows as bytes (blue, green, red, alpha per pixel), for the codec libraries.
    BYTE* GetRowBytes(int y) { return reinterpret_cast<BYTE*>(GetRow(y)); }
    const BYTE* GetRowBytes(int y) const { return reinterpret_cast<const BYTE*>(GetRow(y)); }

private:
    // Fills with *fill, or leaves the pixels unset for a null fill.
    bool Make(int width, int height, const std::uint32_t* fill);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t, CUnfilledAllocator<std::uint32_t>> m_pixels;
};

} // namespace platform
