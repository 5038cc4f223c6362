/*
 * Holds a picture in a GDI section that can be drawn onto a device context with its transparency.
 * Create and CreateOver each obtain the new section first and then pass it to TakeSection, which
 * drops the old one, so a failed call leaves the earlier bitmap as it was. Blend chooses a plain
 * copy or an alpha blend by the flag they set.
 */
#include "imaging/PremultipliedBitmap.h"

#include "gdi/BitmapObject.h"
#include "imaging/DibSection.h"
#include "imaging/PixelOps.h"

#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

CPremultipliedBitmap::~CPremultipliedBitmap()
{
    if (m_section != nullptr) {
        DeleteObject(m_section);
    }
}

bool CPremultipliedBitmap::Create(const CPicture& picture, HDC hdc)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    void* bits = nullptr;
    // The negative height asks for top-down rows, the order the picture's rows are read in. At 32
    // bits a pixel a row needs no padding: with width 5, row 2 starts at pixel 10.
    HBITMAP section = CreateRgbDibSection(hdc, width, -height, 32, &bits);
    if (section == nullptr) {
        return false;
    }
    auto* premultiplied = static_cast<std::uint32_t*>(bits);
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* in = picture.GetRow(row);
        std::transform(in, in + width, premultiplied + static_cast<std::ptrdiff_t>(row) * width,
                       PremultiplyArgb);
    }
    TakeSection(section, width, height);
    m_opaque = false;
    return true;
}

bool CPremultipliedBitmap::CreateOver(CPicture& picture, bool opaque)
{
    // An empty picture is refused before GetRow(0) is asked for.
    HBITMAP section = picture.IsEmpty()
                          ? nullptr
                          : CreateDibSectionOver(picture.GetWidth(), picture.GetHeight(), picture.GetRow(0));
    if (section == nullptr) {
        return false;
    }
    TakeSection(section, picture.GetWidth(), picture.GetHeight());
    m_opaque = opaque;
    return true;
}

void CPremultipliedBitmap::TakeSection(HBITMAP section, int width, int height)
{
    if (m_section != nullptr) {
        DeleteObject(m_section);
    }
    m_section = section;
    m_width = width;
    m_height = height;
}

HRESULT CPremultipliedBitmap::Blend(HDC hdc, int x, int y) const
{
    if (m_section == nullptr) {
        return E_FAIL;
    }
    HRESULT result = E_FAIL;
    HDC memory = CreateCompatibleDC(hdc);
    if (memory != nullptr) {
        HGDIOBJ previous = SelectObject(memory, m_section);
        // The constant alpha 0xFF adds no fading, so each pixel's own alpha alone decides the
        // blend.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 0xFF, AC_SRC_ALPHA};
        const bool drawn = m_opaque ? BitBlt(hdc, x, y, m_width, m_height, memory, 0, 0, SRCCOPY) != FALSE
                                    : AlphaBlend(hdc, x, y, m_width, m_height, memory, 0, 0, m_width,
                                                 m_height, blend) != FALSE;
        if (drawn) {
            result = S_OK;
        }
        // GDI does not delete a bitmap that is selected into a DC, so the section is taken out
        // again before TakeSection or the destructor may have to delete it.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    return result;
}

} // namespace platform
