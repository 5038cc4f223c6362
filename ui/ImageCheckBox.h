// CImageCheckBox: a check box drawn from four images at its top-left corner. While pressed it
// shows the checked-pressed image when checked and one is set, else the unchecked-pressed image
// (also when checked); otherwise the checked or unchecked image. Disabled draws nothing. The
// images are not owned.
#pragma once

#include "ui/CheckBox.h"

class CImage;

class CImageCheckBox : public CCheckBox
{
public:
    CImageCheckBox() = default;
    ~CImageCheckBox() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void SetImages(CImage* unchecked, CImage* checked, CImage* uncheckedPressed, CImage* checkedPressed);

    CImage* m_uncheckedImage = nullptr; // none of the images is owned
    CImage* m_checkedImage = nullptr;
    CImage* m_uncheckedPressedImage = nullptr;
    CImage* m_checkedPressedImage = nullptr;
};
