// The picture of one handwritten glyph: a memory context holding a 24-bit DIB section, filled with
// the composer's key colour so that only the ink shows when the glyph is copied onto the page.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/Types.h"

class CGlyphSurface
{
public:
    // A surface of width x height compatible with the main window (the screen without one).
    CGlyphSurface(int width, int height);
    ~CGlyphSurface();
    CGlyphSurface(const CGlyphSurface&) = delete;
    CGlyphSurface& operator=(const CGlyphSurface&) = delete;

    // False when no bitmap could be made for the size.
    bool IsValid() const { return m_bitmap.m_hBitmap != nullptr; }
    HDC GetDC() const { return m_dc.m_hDC; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Copies the glyph to (x, y) of dest, leaving out the key colour.
    void DrawTransparent(HDC dest, int x, int y) const;

private:
    CDC m_dc;
    CBitmap m_bitmap;
    HBITMAP m_previousBitmap = nullptr; // not owned: the context's own, selected back at the end
    int m_width = 0;
    int m_height = 0;
};
