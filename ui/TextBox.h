// CTextBox: a pressable multi-line text on a background of three images: the top image, the
// middle image repeated down the box and the bottom image. The lines are one middle image apart,
// and FitHeight grows the box to its text. A click tells the parent as a button does; an optional
// arrow mark sits at the bottom right.
#pragma once

#include "ui/Button.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CImage;

class CTextBox : public CButton
{
public:
    static constexpr int kImageArrow = 804;
    static constexpr int kImageArrowPressed = 805;

    CTextBox();
    ~CTextBox() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // The images are not owned; the line pitch becomes the middle image's height, the top and
    // bottom insets the top and bottom images' heights.
    void SetImages(CImage* top, CImage* middle, CImage* bottom);
    void SetTextStyle(HFONT font, COLORREF color, int leftMargin, int rightMargin, UINT format);
    // A null text gives an empty one.
    void SetText(LPCTSTR text);
    void ShowArrow(bool shown) { m_arrow = shown ? 1 : 0; }
    // The height for the text's lines at the box's inner width, at least minimum and, when
    // maximum is 1 or more, at most maximum.
    void FitHeight(int minimum, int maximum);

    const CString& GetText() const { return m_text; }

    CImage* m_topImage = nullptr; // none of the three images is owned
    CImage* m_middleImage = nullptr;
    CImage* m_bottomImage = nullptr;
    CTextStyle m_textStyle;
    CString m_text;
    HFONT m_font = nullptr; // not owned
    int m_leftMargin = 0;
    int m_topInset = 0;
    int m_rightMargin = 0;
    int m_bottomInset = 0;
    int m_arrow = 0;

private:
    // The box's area at (x, y) less the margins and insets.
    RECT GetTextArea(int x, int y) const;
    int GetMiddleHeight() const;
    void PaintBackground(CDC* dc, int x, int y);
};
