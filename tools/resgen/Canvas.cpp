/*
 * Draws on a canvas by keeping premultiplied pixels in a vector and letting pixman composite onto
 * them through an image that points at the same memory. Colours are premultiplied on the way in,
 * by Clear and Fill, and turned back to straight values on the way out, by GetPixel, GetRgba and
 * GetRgb. FillRect builds a full-coverage mask and goes through Fill, while Draw and DrawScaled
 * composite another canvas directly. Because the image holds a raw pointer into the vector, the
 * vector must not be resized while the image exists.
 */
#include "Canvas.h"

#include <pixman.h>

#include <algorithm>
#include <utility>

namespace resgen {

namespace {

// Adding 127 before dividing rounds to the nearest value: channel 200 at alpha 128 gives (25600 +
// 127) / 255 = 100.
std::uint32_t Premultiply(SColour colour)
{
    const auto scale = [&](std::uint8_t channel) {
        return static_cast<std::uint32_t>((channel * colour.a + 127) / 255);
    };
    return (static_cast<std::uint32_t>(colour.a) << 24) | (scale(colour.r) << 16) | (scale(colour.g) << 8) |
           scale(colour.b);
}

// Undoes Premultiply, but only approximately, since premultiplied channels have lost precision:
// 100 at alpha 128 gives (25500 + 64) / 128 = 199, where the original was 200. The cap at 255
// keeps a channel larger than its alpha from wrapping in the cast.
SColour Unpremultiply(std::uint32_t pixel)
{
    const auto alpha = static_cast<std::uint8_t>(pixel >> 24);
    // Avoids a division by zero; a fully transparent pixel has no colour left to recover.
    if (alpha == 0) {
        return {0, 0, 0, 0};
    }
    const auto unscale = [&](std::uint32_t channel) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {unscale((pixel >> 16) & 0xFF), unscale((pixel >> 8) & 0xFF), unscale(pixel & 0xFF), alpha};
}

// A pixman image of premultiplied pixels that owns nothing; the caller keeps the pixels alive.
pixman_image_t* WrapPixels(std::vector<std::uint32_t>& pixels, int width, int height)
{
    // The stride is in bytes and leaves no padding between rows, which is what lets GetPixel index
    // by y * m_width + x.
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(),
                                    width * static_cast<int>(sizeof(std::uint32_t)));
}

} // namespace

// Sizes below 1 become 1, so there is always a pixel to point at. Members are initialised in the
// order the class declares them, so m_pixels must stay declared before m_image, which takes its
// address.
CCanvas::CCanvas(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0),
      m_image(WrapPixels(m_pixels, m_width, m_height))
{}

CCanvas::~CCanvas()
{
    Release();
}

// Moving the vector hands over its heap buffer, so the address stored in the image stays valid.
// The null left in the other canvas keeps its destructor from releasing the image a second time.
CCanvas::CCanvas(CCanvas&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_pixels(std::move(other.m_pixels)),
      m_image(std::exchange(other.m_image, nullptr))
{}

CCanvas& CCanvas::operator=(CCanvas&& other) noexcept
{
    if (this != &other) {
        // The old image goes first, while the pixels it refers to still exist.
        Release();
        m_width = other.m_width;
        m_height = other.m_height;
        m_pixels = std::move(other.m_pixels);
        m_image = std::exchange(other.m_image, nullptr);
    }
    return *this;
}

void CCanvas::Release()
{
    if (m_image != nullptr) {
        pixman_image_unref(m_image);
        m_image = nullptr;
    }
}

void CCanvas::Clear(SColour colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), Premultiply(colour));
}

// Clips the mask to the canvas first, so the paint is evaluated only where it can show. A mask 10
// wide at x = -3 on a canvas 20 wide gives left 0, right 7 and width 7.
void CCanvas::Fill(const CMask& mask, const CPaint& paint, int x, int y)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + mask.GetWidth(), m_width);
    const int bottom = std::min(y + mask.GetHeight(), m_height);
    if (left >= right || top >= bottom) {
        return;
    }
    const int width = right - left;
    const int height = bottom - top;
    // The paint, evaluated over the covered rectangle, becomes the source of the composite.
    std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            source[static_cast<std::size_t>(row * width + column)] =
                Premultiply(paint.ColourAt(left + column, top + row));
        }
    }
    pixman_image_t* sourceImage = WrapPixels(source, width, height);
    // pixman takes a non-const pointer, but the mask is only read as a composite operand, hence
    // the const_cast.
    pixman_image_t* maskImage = pixman_image_create_bits(
        PIXMAN_a8, mask.GetWidth(), mask.GetHeight(),
        reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(mask.GetData())), mask.GetStride());
    // The source starts at 0, 0 because it was built for the clipped rectangle, while the mask
    // needs the clipped part skipped: with x = -3, reading starts at its column 3.
    pixman_image_composite32(PIXMAN_OP_OVER, sourceImage, maskImage, m_image, 0, 0, left - x, top - y, left,
                             top, width, height);
    pixman_image_unref(maskImage);
    pixman_image_unref(sourceImage);
}

void CCanvas::FillRect(int x, int y, int width, int height, const CPaint& paint)
{
    CMask mask(width, height);
    // Fills by stride rather than width, so any padding at the row ends is covered too.
    std::fill(mask.GetData(),
              mask.GetData() + static_cast<std::size_t>(mask.GetStride()) * static_cast<std::size_t>(height),
              std::uint8_t{255});
    Fill(mask, paint, x, y);
}

void CCanvas::Draw(const CCanvas& source, int sourceX, int sourceY, int width, int height, int x, int y)
{
    // No clipping is needed here: pixman limits the composite to the destination, and pixels
    // outside the source count as transparent with the default repeat mode.
    pixman_image_composite32(PIXMAN_OP_OVER, source.m_image, nullptr, m_image, sourceX, sourceY, 0, 0, x, y,
                             width, height);
}

void CCanvas::DrawScaled(const CCanvas& source, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    pixman_transform_t transform;
    // The transform maps destination to source coordinates, so the factor is source size over
    // target size: 100 pixels drawn 50 wide gives 2.0.
    pixman_transform_init_scale(&transform,
                                pixman_double_to_fixed(static_cast<double>(source.m_width) / width),
                                pixman_double_to_fixed(static_cast<double>(source.m_height) / height));
    pixman_image_set_transform(source.m_image, &transform);
    pixman_image_set_filter(source.m_image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Repeating the edge pixels keeps bilinear sampling at the border from blending in
    // transparency.
    pixman_image_set_repeat(source.m_image, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_OVER, source.m_image, nullptr, m_image, 0, 0, 0, 0, x, y, width,
                             height);
    // The settings live on the source's own image, so they are put back to the defaults that Draw
    // depends on.
    pixman_image_set_transform(source.m_image, nullptr);
    pixman_image_set_filter(source.m_image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(source.m_image, PIXMAN_REPEAT_NONE);
}

SColour CCanvas::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {0, 0, 0, 0};
    }
    return Unpremultiply(m_pixels[static_cast<std::size_t>(y * m_width + x)]);
}

std::vector<std::uint8_t> CCanvas::GetRgba() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_pixels.size() * 4);
    for (const auto pixel : m_pixels) {
        const SColour colour = Unpremultiply(pixel);
        bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return bytes;
}

// Channels are unpremultiplied before alpha is dropped, so a half-transparent red stays close to
// full red and a fully transparent pixel becomes black.
std::vector<std::uint8_t> CCanvas::GetRgb() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_pixels.size() * 3);
    for (const auto pixel : m_pixels) {
        const SColour colour = Unpremultiply(pixel);
        bytes.insert(bytes.end(), {colour.r, colour.g, colour.b});
    }
    return bytes;
}

bool CCanvas::IsOpaque() const
{
    return std::all_of(m_pixels.begin(), m_pixels.end(),
                       [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
}

} // namespace resgen
