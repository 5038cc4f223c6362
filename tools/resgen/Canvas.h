// A drawing surface: 32-bit premultiplied ARGB pixels held in a pixman image. Shapes are
// coverage masks filled with a paint and composited over what is there.
#pragma once

#include "Colour.h"
#include "Mask.h"
#include "Paint.h"

#include <cstdint>
#include <vector>

union pixman_image;
using pixman_image_t = union pixman_image;

namespace resgen {

class CCanvas
{
public:
    CCanvas(int width, int height);
    ~CCanvas();
    CCanvas(CCanvas&& other) noexcept;
    CCanvas& operator=(CCanvas&& other) noexcept;
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Replaces every pixel with the colour.
    void Clear(SColour colour);
    // Fills the mask, placed with its top-left at (x, y), with the paint; the paint is
    // evaluated in canvas coordinates.
    void Fill(const CMask& mask, const CPaint& paint, int x = 0, int y = 0);
    void FillRect(int x, int y, int width, int height, const CPaint& paint);
    // Composites a part of another canvas over this one at (x, y).
    void Draw(const CCanvas& source, int sourceX, int sourceY, int width, int height, int x, int y);
    // Composites the whole of another canvas, scaled to width x height (bilinear), at (x, y).
    void DrawScaled(const CCanvas& source, int x, int y, int width, int height);

    // The pixel as straight RGBA.
    SColour GetPixel(int x, int y) const;
    // Straight RGBA bytes, row by row.
    std::vector<std::uint8_t> GetRgba() const;
    // RGB bytes, row by row (alpha dropped).
    std::vector<std::uint8_t> GetRgb() const;
    // True when every pixel is fully opaque.
    bool IsOpaque() const;

private:
    void Release();

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image = nullptr; // owned; refers to m_pixels
};

} // namespace resgen
