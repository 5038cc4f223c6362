/*
 * Makes an off-screen bitmap filled with the key colour, which callers draw on through its context
 * and DrawTransparent copies elsewhere without that colour.
 */
#include "ui/compose/GlyphSurface.h"

#include "ui/BitmapCreation.h"
#include "ui/MainWindow.h"
#include "ui/compose/ComposeItem.h"

#include "platform/GdiBlit.h"
#include "platform/Paint.h"

CGlyphSurface::CGlyphSurface(int width, int height) : m_width(width), m_height(height)
{
    const HWND window = GetMainWindow();
    const HDC screen = window != nullptr ? ::GetWindowDC(window) : nullptr;
    m_dc.CreateCompatibleDC(screen);
    CreateDibSection24(m_bitmap, screen != nullptr ? screen : m_dc.m_hDC, width, height);
    if (screen != nullptr) {
        ::ReleaseDC(window, screen);
    }
    // Without a bitmap nothing is selected, so m_previousBitmap stays null and the destructor has
    // nothing to put back.
    if (IsValid()) {
        m_previousBitmap = m_dc.SelectBitmap(m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, COMPOSE_KEY_COLOUR);
    }
}

CGlyphSurface::~CGlyphSurface()
{
    // GDI does not delete a bitmap that is still selected into a context, so m_bitmap is released
    // before the members are destroyed.
    if (m_previousBitmap != nullptr) {
        m_dc.SelectBitmap(m_previousBitmap);
    }
}

void CGlyphSurface::DrawTransparent(HDC dest, int x, int y) const
{
    if (IsValid()) {
        ::TransparentImage(dest, x, y, m_width, m_height, m_dc.m_hDC, 0, 0, m_width, m_height,
                           COMPOSE_KEY_COLOUR);
    }
}
