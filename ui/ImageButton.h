// CImageButton: a button drawn from images, one per state: pressed falls back to selected, then
// to normal; disabled falls back to normal. A forced image replaces the normal one in the normal
// state (the tab bar shows its selected tab pressed that way). The images are not owned.
//
// Alignment flags place the image in the button: IMAGE_ALIGN_RIGHT or IMAGE_ALIGN_HCENTER, and
// IMAGE_ALIGN_BOTTOM or IMAGE_ALIGN_VCENTER (right wins over centring, bottom too); without them
// the image sits at the left and top.
#pragma once

#include "ui/Button.h"

class CImage;

enum EImageAlign
{
    IMAGE_ALIGN_RIGHT = 0x02,
    IMAGE_ALIGN_HCENTER = 0x04,
    IMAGE_ALIGN_BOTTOM = 0x10,
    IMAGE_ALIGN_VCENTER = 0x20,
};

class CImageButton : public CButton
{
public:
    CImageButton() = default;
    ~CImageButton() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // Tells the parent's SetFocus whether the button is pressed, so that a container can follow
    // the press.
    void OnPressedChanged(bool pressed) override;

    void SetImages(CImage* normal, CImage* pressed, CImage* selected, CImage* disabled);
    void SetForcedImage(CImage* image) { m_forcedImage = image; }
    void SetAlignment(int flags) { m_alignment = flags; }

    CImage* m_normalImage = nullptr; // none of the images is owned
    CImage* m_pressedImage = nullptr;
    CImage* m_selectedImage = nullptr;
    CImage* m_disabledImage = nullptr;
    CImage* m_forcedImage = nullptr;
    int m_alignment = 9; // left and top

    // The image the state shows, or null.
    CImage* ChooseImage() const;

protected:
    // Where the image goes inside the button placed at (x, y).
    POINT PlaceImage(int x, int y) const;
};
