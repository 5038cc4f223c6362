// Where the two tool panels (write mode, photo decoration) put their controls and which pictures
// and report codes they use: the panels are built by one code from one of these tables.
// Rectangles are in the panel's inner container, except the size popup's, which are on the screen.
#pragma once

#include "platform/Types.h"

struct SToolPanelLayout
{
    bool hasCloseButton;
    RECT closeRect;
    RECT whiteRect;
    RECT blackRect;
    RECT sliderRect;
    int sizeBoxId;
    RECT sizeBoxRect;
    int sizeBoxImages[2]; // unchecked, checked
    int balloonId;
    int backgroundImage; // 0: none
    // The hue track's left: relative to the screen (trackFromScreen) or to the panel.
    int trackX;
    bool trackFromScreen;
    int indicatorImages[3]; // by size index
    int indicatorX;         // from the panel's left
    int popupImages[3][2];  // normal, pressed, for sizes 1 to 3
    RECT popupRects[3];
    bool popupStartsAtSizeIndex; // else the popup opens with 0
    int sizeWidthOffset;         // width = 5 x (size + offset), size 1 to 3
};
