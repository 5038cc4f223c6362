// A bitmap: a compatible bitmap or a DIB section, and the surface holding its pixels.
#pragma once

#include "gdi/GdiObject.h"
#include "gdi/Surface.h"
#include "platform/GdiBitmap.h"

#include <memory>

namespace platform {

class CBitmapObject : public CGdiObject
{
public:
    CBitmapObject(std::shared_ptr<CSurface> surface, bool isDib)
        : CGdiObject(EGdiKind::Bitmap), m_surface(std::move(surface)), m_isDib(isDib)
    {}

    const std::shared_ptr<CSurface>& GetSurface() const { return m_surface; }
    bool IsDib() const { return m_isDib; }

    BITMAP GetBitmapInfo() const
    {
        BITMAP info{};
        info.bmWidth = m_surface->GetWidth();
        info.bmHeight = m_surface->GetHeight();
        info.bmWidthBytes = m_surface->GetStride();
        info.bmPlanes = 1;
        info.bmBitsPixel = static_cast<WORD>(m_surface->GetBitsPerPixel());
        info.bmBits = m_isDib ? m_surface->GetBits() : nullptr;
        return info;
    }

private:
    std::shared_ptr<CSurface> m_surface;
    bool m_isDib;
};

// A top-down 32-bit DIB section (premultiplied alpha, as AlphaBlend takes it) over the caller's
// rows of width x 4 bytes: no pixels of its own to allocate and fill. The caller keeps the rows
// alive and unmoved until it deletes the section. NULL when the size is not allowed.
HBITMAP CreateDibSectionOver(int width, int height, void* pixels);

} // namespace platform
