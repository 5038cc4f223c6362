// CPremultipliedBitmap: a picture's pixels premultiplied by their alpha in a top-down 32-bit DIB
// section, the form AlphaBlend takes. Owns the section: either with a premultiplied copy of the
// pixels, or over the pixels of a picture that holds them premultiplied already.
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
    // Replaces the pixels by a section over the picture's own, which are premultiplied already
    // (as opaque pixels are) and stay unchanged, and in place, while this bitmap lasts. Pixels all
    // opaque are copied by Blend, which gives the same pixels as blending them.
    bool CreateOver(CPicture& picture, bool opaque);
    bool IsEmpty() const { return m_section == nullptr; }
    // Blends the whole bitmap with its top-left corner at (x, y).
    HRESULT Blend(HDC hdc, int x, int y) const;

private:
    void TakeSection(HBITMAP section, int width, int height);

    HBITMAP m_section = nullptr; // owned
    int m_width = 0;
    int m_height = 0;
    bool m_opaque = false; // every pixel's alpha is 0xFF
};

} // namespace platform
