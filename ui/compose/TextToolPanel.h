// CTextToolPanel: the tool panel of the write-mode screen (see CToolPanel). Its size box (id 6)
// opens a popup with the current size; a chosen size i (1 to 3) reports code 6 with the pen
// width 5 x (i + 1): 10, 15 or 20. Its hue track is placed by the screen (x 166).
#pragma once

#include "ui/compose/ToolPanel.h"

class CTextToolPanel : public CToolPanel
{
public:
    static constexpr int kSizeBoxId = 6;
    static constexpr int kBalloonId = 5;

    CTextToolPanel();
    ~CTextToolPanel() override = default;

    // Remembers y as the collapsed top and creates the panel.
    bool CreateAt(int id, int x, int y, int width, int height);

    // Shared by every panel of this class.
    static unsigned char s_popupOpen;
};
