// CPremultipliedBitmap: a picture's pixels premultiplied by their alpha in a top-down 32-bit DIB
// section, the form AlphaBlend takes. Owns the section.
#pragma once

#include "imaging/Picture.h"

#include "platform/Types.h"

namespace platform {

class CPremultipliedBitmap
{
public:
    CPremultipliedBitmap() = default;
    ~CPremultipliedBitmap();
    CPremultipliedBitmap(const CPremultipliedBitmap&) = delete;
    CPremultipliedBitmap& operator=(const CPremultipliedBitmap&) = delete;

    // Replaces the pixels by the picture's; false when no section can be had.
    bool Create(const CPicture& picture, HDC hdc);
    bool IsEmpty() const { return m_section == nullptr; }
    // Blends the whole bitmap with its top-left corner at (x, y).
    HRESULT Blend(HDC hdc, int x, int y) const;

private:
    HBITMAP m_section = nullptr; // owned
    int m_width = 0;
    int m_height = 0;
};

} // namespace platform
