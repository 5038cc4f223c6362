/*
 * Draws a check box in two passes over its images: first a pressed image if the state asks for
 * one, then the plain image for m_checked if none was found.
 */
#include "ui/ImageCheckBox.h"

#include "ui/Image.h"

void CImageCheckBox::SetImages(CImage* unchecked, CImage* checked, CImage* uncheckedPressed,
                               CImage* checkedPressed)
{
    m_uncheckedImage = unchecked;
    m_checkedImage = checked;
    m_uncheckedPressedImage = uncheckedPressed;
    m_checkedPressedImage = checkedPressed;
}

void CImageCheckBox::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    CImage* image = nullptr;
    if (m_state == WIDGET_DISABLED) {
        return;
    }
    if (m_state == WIDGET_PRESSED) {
        if (m_checked != 0 && m_checkedPressedImage != nullptr) {
            image = m_checkedPressedImage;
        } else if (m_uncheckedPressedImage != nullptr) {
            image = m_uncheckedPressedImage;
        }
    }
    // Still null when the box is not pressed or no pressed image fits, so a box given only its two
    // plain images keeps its look during a press.
    if (image == nullptr) {
        image = m_checked != 0 ? m_checkedImage : m_uncheckedImage;
    }
    if (image != nullptr) {
        image->Draw(dc, x, y, 0);
    }
}
