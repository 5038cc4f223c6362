// CBlogMenuButton: a 222 x 69 menu button of the blog home with its caption in font 20, on one line
// when it fits in 192 pixels, else lower in the button.
#pragma once

#include "ui/ImageButton.h"

#include "platform/CString.h"

class CBlogMenuButton : public CImageButton
{
public:
    static constexpr int kWidth = 222;
    static constexpr int kHeight = 69;
    static constexpr int kOneLineWidth = 192;
    static constexpr int kWideExtra = 27;

    CBlogMenuButton() = default;
    ~CBlogMenuButton() override = default;

    // Images 711 and 712.
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // Creates the button at (x, y) and keeps the caption and flag. Returns 1.
    int Setup(int id, int x, int y, const CString& caption, int wide);
    const CString& GetCaption() const { return m_caption; }

private:
    CString m_caption;
    int m_wide = 0; // the caption is measured 27 pixels wider
};

// Images 711 (normal) and 712 (pressed) on the screen grey, for both menu buttons.
void SetMenuButtonImages(CImageButton* button);
