/*
 * Picks the picture for the button's current state and draws it where the alignment flags put it.
 * Paint asks ChooseImage first and stops when it gives null; PlaceImage then turns the button's
 * corner into the picture's. Both read the members at paint time, so SetImages only stores
 * pointers, which must stay valid for as long as the button may paint.
 */
#include "ui/ImageButton.h"

#include "ui/Image.h"

void CImageButton::SetImages(CImage* normal, CImage* pressed, CImage* selected, CImage* disabled)
{
    m_normalImage = normal;
    m_pressedImage = pressed;
    m_selectedImage = selected;
    m_disabledImage = disabled;
}

void CImageButton::OnPressedChanged(bool pressed)
{
    if (m_parent != nullptr) {
        m_parent->SetFocus(pressed);
    }
}

CImage* CImageButton::ChooseImage() const
{
    switch (m_state) {
    case WIDGET_PRESSED:
        if (m_pressedImage != nullptr) {
            return m_pressedImage;
        }
        [[fallthrough]];
    case WIDGET_SELECTED:
        return m_selectedImage != nullptr ? m_selectedImage : m_normalImage;
    case WIDGET_DISABLED:
        return m_disabledImage != nullptr ? m_disabledImage : m_normalImage;
    default:
        // The forced image counts only when a normal image is set: without one the button draws
        // nothing here.
        if (m_normalImage == nullptr) {
            return nullptr;
        }
        return m_forcedImage != nullptr ? m_forcedImage : m_normalImage;
    }
}

POINT CImageButton::PlaceImage(int x, int y) const
{
    if (m_state < WIDGET_NORMAL || m_state > WIDGET_DISABLED) {
        return POINT{0, 0};
    }
    // One image's size places whichever image is drawn: the first one set in the order disabled,
    // pressed, selected, normal.
    CImage* sizing = m_disabledImage;
    for (CImage* image : {m_pressedImage, m_selectedImage, m_normalImage}) {
        if (sizing == nullptr) {
            sizing = image;
        }
    }
    if (sizing == nullptr) {
        return POINT{x, y};
    }
    SIZE size{};
    sizing->GetSize(&size);
    const int right = x + GetWidth();
    const int bottom = y + GetHeight();
    POINT at{x, y};
    if ((m_alignment & IMAGE_ALIGN_RIGHT) != 0) {
        at.x = right - size.cx;
    } else if ((m_alignment & IMAGE_ALIGN_HCENTER) != 0) {
        // With x = 10, a width of 100 and an image 40 wide, right is 110 and the image starts at
        // 10 + (110 - 40 - 10) / 2 = 40, leaving 30 pixels on each side.
        at.x = x + (right - size.cx - x) / 2;
    }
    if ((m_alignment & IMAGE_ALIGN_BOTTOM) != 0) {
        at.y = bottom - size.cy;
    } else if ((m_alignment & IMAGE_ALIGN_VCENTER) != 0) {
        at.y = y + (bottom - size.cy - y) / 2;
    }
    return at;
}

void CImageButton::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    CImage* image = ChooseImage();
    if (image == nullptr) {
        return;
    }
    const POINT at = PlaceImage(x, y);
    image->Draw(dc, at.x, at.y, 0);
}
