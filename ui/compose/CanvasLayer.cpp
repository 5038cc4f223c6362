/*
 * Builds a memory context with its own bitmap, on which the composer draws and which is then
 * copied out without the key colour. Both ways of creating drop the old layer first and end in the
 * same step, which clears the new bitmap or gives up the context.
 */
#include "ui/compose/CanvasLayer.h"

#include "ui/BitmapCreation.h"
#include "ui/compose/ComposeItem.h"

#include "platform/GdiBlit.h"

CCanvasLayer::~CCanvasLayer()
{
    Destroy();
}

void CCanvasLayer::Create(HDC compatible, int width, int height)
{
    Destroy();
    m_dc.CreateCompatibleDC(compatible);
    m_bitmap.CreateCompatibleBitmap(compatible != nullptr ? compatible : m_dc.m_hDC, width, height);
    SelectCreatedBitmap(width, height);
}

void CCanvasLayer::CreateDibSection(HDC compatible, int width, int height)
{
    Destroy();
    m_dc.CreateCompatibleDC(compatible);
    CreateDibSection24(m_bitmap, compatible != nullptr ? compatible : m_dc.m_hDC, width, height);
    SelectCreatedBitmap(width, height);
}

void CCanvasLayer::SelectCreatedBitmap(int width, int height)
{
    // Without a bitmap the context goes too, so IsCreated answers false and drawing does nothing.
    if (m_bitmap.m_hBitmap == nullptr) {
        m_dc.DeleteDC();
        return;
    }
    m_previousBitmap = m_dc.SelectBitmap(m_bitmap);
    m_width = width;
    m_height = height;
    Clear();
}

void CCanvasLayer::Destroy()
{
    if (m_dc.m_hDC != nullptr) {
        // GDI does not delete a bitmap still selected into a context, so the context's own one
        // returns first.
        m_dc.SelectBitmap(m_previousBitmap);
        m_dc.DeleteDC();
    }
    m_bitmap.DeleteObject();
    m_previousBitmap = nullptr;
    m_width = 0;
    m_height = 0;
}

void CCanvasLayer::Clear()
{
    if (IsCreated()) {
        m_dc.FillSolidRect(0, 0, m_width, m_height, COMPOSE_KEY_COLOUR);
    }
}

void CCanvasLayer::DrawTransparent(HDC dest, int x, int y) const
{
    if (IsCreated()) {
        ::TransparentImage(dest, x, y, m_width, m_height, m_dc.m_hDC, 0, 0, m_width, m_height,
                           COMPOSE_KEY_COLOUR);
    }
}
