// CPenToolPanel: the tool panel of the photo decoration screen (see CToolPanel), on its own
// background, with a close button (id 1). Its size box (id 5) opens a popup that starts from the
// first size; a chosen size i (1 to 3) reports code 5 with the pen width 5 x i: 5, 10 or 15.
#pragma once

#include "ui/compose/ToolPanel.h"

class CPenToolPanel : public CToolPanel
{
public:
    static constexpr int kSizeBoxId = 5;
    static constexpr int kBalloonId = 6;

    CPenToolPanel();
    ~CPenToolPanel() override = default;

    // Remembers the rectangle's top as the collapsed top and creates the panel there.
    bool CreateAt(int id, const RECT* rect);

    // Shared by every panel of this class.
    static unsigned char s_popupOpen;
};
