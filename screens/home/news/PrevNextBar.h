// CPrevNextBar: a previous button at the left end and a next button at the right end of a bar;
// the owner sets what each does through the button's m_clicked.
#pragma once

#include "ui/Container.h"
#include "ui/ImageButton.h"

class CPrevNextBar : public CContainer
{
public:
    static constexpr int kPreviousId = 1;
    static constexpr int kNextId = 2;

    // The pictures of the buttons: previous normal and pressed, next normal and pressed.
    struct SImages
    {
        int previousNormal;
        int previousPressed;
        int nextNormal;
        int nextPressed;
    };

    CPrevNextBar() = default;
    ~CPrevNextBar() override = default;

    bool Setup(int id, const RECT& rect, int buttonWidth, int buttonHeight, const SImages& images);

    CImageButton m_previous;
    CImageButton m_next;
};
