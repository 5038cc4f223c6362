// An off-screen picture of the composer (the stroke canvas's layers, a handwritten glyph): a memory
// context with a bitmap, cleared to the composer's key colour so that only what is drawn on it
// shows when it is copied with that colour as transparent.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/Types.h"

class CCanvasLayer
{
public:
    CCanvasLayer() = default;
    ~CCanvasLayer();
    CCanvasLayer(const CCanvasLayer&) = delete;
    CCanvasLayer& operator=(const CCanvasLayer&) = delete;

    // A layer of width x height compatible with the given context (null: the screen), cleared.
    void Create(HDC compatible, int width, int height);
    // The same with a 24-bit DIB section (a glyph's picture keeps its depth on any screen).
    void CreateDibSection(HDC compatible, int width, int height);
    void Destroy();
    // Fills the whole layer with the key colour.
    void Clear();

    bool IsCreated() const { return m_dc.m_hDC != nullptr; }
    HDC GetDC() const { return m_dc.m_hDC; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Copies the layer to (x, y) of dest, leaving out the key colour.
    void DrawTransparent(HDC dest, int x, int y) const;

private:
    void SelectCreatedBitmap(int width, int height);

    CDC m_dc;
    CBitmap m_bitmap;
    HBITMAP m_previousBitmap = nullptr; // not owned: the context's own, selected back at the end
    int m_width = 0;
    int m_height = 0;
};
