/*
 * Gives CToolPanel the fixed layout of this panel, which has no close button, and the popup flag
 * its instances share, and notes the collapsed top when the panel is created.
 */
#include "ui/compose/TextToolPanel.h"

namespace {

// The popup rectangles are stacked without gaps, each 125 wide and 63 high, from 423 down to 612.
const SToolPanelLayout kTextPanelLayout{
    .hasCloseButton = false,
    .closeRect = {},
    .whiteRect = {393, 11, 418, 54},
    .blackRect = {426, 11, 451, 54},
    .sliderRect = {146, 11, 375, 119},
    .sizeBoxId = CTextToolPanel::kSizeBoxId,
    .sizeBoxRect = {11, 6, 136, 120},
    .sizeBoxImages = {1034, 1036},
    .balloonId = CTextToolPanel::kBalloonId,
    .backgroundImage = 0,
    .trackX = 166,
    .trackFromScreen = true,
    .indicatorImages = {1016, 1022, 1028},
    .indicatorX = 74,
    .popupImages = {{1018, 1020}, {1024, 1026}, {1030, 1032}},
    .popupRects = {{19, 423, 144, 486}, {19, 486, 144, 549}, {19, 549, 144, 612}},
    .popupStartsAtSizeIndex = true,
    .sizeWidthOffset = 1,
};

} // namespace

unsigned char CTextToolPanel::s_popupOpen = 0;

CTextToolPanel::CTextToolPanel() : CToolPanel(kTextPanelLayout, s_popupOpen)
{}

bool CTextToolPanel::CreateAt(int id, int x, int y, int width, int height)
{
    // Recorded first, so that code run by Create already finds it.
    m_collapsedTop = y;
    return Create(id, x, y, width, height);
}
