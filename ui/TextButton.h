// CTextButton: an image button with a caption drawn in a text style chosen by state: pressed uses
// the pressed style, else the selected one, else the caption style; selected and disabled use
// their own style, else the caption style. The caption style is a copy; the other styles and the
// font are not owned (a null font means the font table's font of height 24).
#pragma once

#include "ui/ImageButton.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CTextButton : public CImageButton
{
public:
    CTextButton() = default;
    ~CTextButton() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetTextStyles(const CTextStyle& caption, CTextStyle* pressed, CTextStyle* selected,
                       CTextStyle* disabled);
    // The caption takes the whole button; then CControl::Create.
    bool Place(int id, int x, int y, int width, int height);

    CString m_caption;
    CTextStyle m_captionStyle;
    CTextStyle* m_pressedStyle = nullptr; // not owned
    CTextStyle* m_selectedStyle = nullptr;
    CTextStyle* m_disabledStyle = nullptr;
    RECT m_captionRect{};   // relative to the button
    HFONT m_font = nullptr; // not owned

protected:
    CTextStyle* ChooseStyle();
};
