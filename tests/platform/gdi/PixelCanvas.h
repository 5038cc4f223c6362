// A memory device context over a fresh compatible bitmap filled with one colour, and the pixel
// questions the GDI tests ask of it.
#pragma once

#include "platform/GdiBitmap.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

// Lets gtest compare rectangles with EXPECT_EQ, as RECT is a plain struct with no comparison of
// its own.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// gtest finds this by the argument's type and prints a failed rectangle as (left, top, right,
// bottom) instead of raw bytes.
inline void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

// Owns its device context and bitmap for its whole life, so it cannot be copied: two owners would
// delete the same handles twice.
class CPixelCanvas
{
public:
    CPixelCanvas(int width, int height, COLORREF background = RGB(255, 255, 255))
        : m_width(width), m_height(height), m_background(background)
    {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(nullptr, width, height);
        // The context's first bitmap is kept so that the destructor can put it back.
        m_oldBitmap = static_cast<HBITMAP>(SelectObject(m_dc, m_bitmap));
        Fill(background);
    }
    CPixelCanvas(const CPixelCanvas&) = delete;
    CPixelCanvas& operator=(const CPixelCanvas&) = delete;
    ~CPixelCanvas()
    {
        // The order matters: our bitmap must be out of the context before it is deleted.
        SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }

    HDC GetDc() const { return m_dc; }
    HBITMAP GetBitmap() const { return m_bitmap; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    COLORREF GetBackground() const { return m_background; }

    // Fills in the context's logical coordinates, so it covers the whole bitmap only while the
    // origins are at zero. The background that FindInk compares with stays the one given at
    // construction.
    void Fill(COLORREF color)
    {
        HBRUSH brush = CreateSolidBrush(color);
        const RECT all{0, 0, m_width, m_height};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }

    // The pixel at a bitmap position, whatever the device context's origins are.
    COLORREF At(int x, int y) const
    {
        POINT viewport;
        POINT window;
        GetViewportOrgEx(m_dc, &viewport);
        GetWindowOrgEx(m_dc, &window);
        // Undoes the mapping device = logical - window + viewport, assuming no scaling. With the
        // viewport origin at x = 10 and the window origin at 0, bitmap column 12 is asked for as
        // logical column 2.
        return GetPixel(m_dc, x - viewport.x + window.x, y - viewport.y + window.y);
    }

    // The bounding box of the pixels that differ from the background (empty when none).
    RECT FindInk() const
    {
        return FindWhere([this](COLORREF c) { return c != m_background; });
    }
    RECT FindColor(COLORREF color) const
    {
        return FindWhere([color](COLORREF c) { return c == color; });
    }

    int CountColor(COLORREF color) const
    {
        int count = 0;
        ForEach([&](int, int, COLORREF c) { count += c == color ? 1 : 0; });
        return count;
    }

    // Whether every pixel inside rect (clipped to the bitmap) has the colour.
    bool IsAll(const RECT& rect, COLORREF color) const
    {
        // Stays true when no pixel is tested, so an empty rect or one wholly outside the bitmap
        // passes for any colour.
        bool all = true;
        ForEach([&](int x, int y, COLORREF c) {
            if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom && c != color) {
                all = false;
            }
        });
        return all;
    }

    std::vector<COLORREF> ReadAll() const
    {
        std::vector<COLORREF> pixels;
        // Pixels come row by row from the top, so (x, y) is at index y * width + x.
        ForEach([&](int, int, COLORREF c) { pixels.push_back(c); });
        return pixels;
    }

private:
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                visit(x, y, At(x, y));
            }
        }
    }

    template <class Match>
    RECT FindWhere(Match match) const
    {
        // Starts inside out, so that the first match sets all four edges. Right and bottom are
        // exclusive: a single match at (3, 5) gives {3, 5, 4, 6}. A match makes right at least 1,
        // hence right == 0 means that nothing matched.
        RECT box{m_width, m_height, 0, 0};
        ForEach([&](int x, int y, COLORREF c) {
            if (match(c)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        });
        return box.right == 0 ? RECT{0, 0, 0, 0} : box;
    }

    int m_width;
    int m_height;
    COLORREF m_background;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HBITMAP m_oldBitmap = nullptr;
};
