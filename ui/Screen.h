// CScreen: the page every screen of the program derives from. It paints the light grey screen
// background under the clip before its children.
#pragma once

#include "ui/Page.h"

class CScreen : public CPage
{
public:
    CScreen() = default;
    ~CScreen() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
};
