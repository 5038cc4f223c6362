// CImagePreviewRow: a write-form row that shows a picture (the handwritten content) under its
// caption, scaled to a width. A tap on the picture is a click of the picture button (id 1000):
// its m_clicked when the owner set one, else the owner hears the button; the row adds nothing.
#pragma once

#include "ui/FormRow.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"

#include <memory>

class CImagePreviewRow : public CFormRow
{
public:
    static constexpr int kPictureId = 1000;
    static constexpr int kBandBelow = 18;
    static constexpr int kPictureX = 40;

    CImagePreviewRow() = default;
    ~CImagePreviewRow() override = default;

    bool OnCreate() override;
    // The row grey, the children, then the separator line on the row's last pixel row unless the
    // row is read-only.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // Loads the picture file and scales it to the width, keeping its proportions; the picture
    // goes 35 pixels under the caption's top (13 from the row's top when the caption's top is 0
    // or above the row). A file that cannot be read gives a picture of that width and no height.
    // After SetCaption.
    void LoadImage(const CString& path, int width);
    void SetReadOnly(int readOnly) { m_readOnly = readOnly; }

    const RECT& GetPictureRect() const { return m_pictureRect; }
    CImageButton& GetPictureButton() { return m_pictureButton; }

private:
    RECT m_pictureRect{};
    std::unique_ptr<CImage> m_picture = std::make_unique<CImage>(); // owned: shown by the button
    CImageButton m_pictureButton;
    int m_readOnly = 0;
};
