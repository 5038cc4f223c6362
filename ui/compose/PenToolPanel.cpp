/*
 * Gives CToolPanel the fixed layout of this panel and the popup flag its instances share, and
 * notes the collapsed top when the panel is created.
 */
#include "ui/compose/PenToolPanel.h"

namespace {

// The popup rectangles are stacked without gaps, each 98 wide and 63 high: 423 to 486, 549 and
// 612.
const SToolPanelLayout kPenPanelLayout{
    .hasCloseButton = true,
    .closeRect = {406, 6, 459, 57},
    .whiteRect = {339, 11, 364, 54},
    .blackRect = {373, 11, 398, 54},
    .sliderRect = {108, 10, 337, 55},
    .sizeBoxId = CPenToolPanel::kSizeBoxId,
    .sizeBoxRect = {8, 5, 106, 56},
    .sizeBoxImages = {1033, 1035},
    .balloonId = CPenToolPanel::kBalloonId,
    .backgroundImage = 1052,
    .trackX = 120,
    .trackFromScreen = false,
    .indicatorImages = {1015, 1021, 1027},
    .indicatorX = 56,
    .popupImages = {{1017, 1019}, {1023, 1025}, {1029, 1031}},
    .popupRects = {{15, 423, 113, 486}, {15, 486, 113, 549}, {15, 549, 113, 612}},
    .popupStartsAtSizeIndex = false,
    .sizeWidthOffset = 0,
};

} // namespace

unsigned char CPenToolPanel::s_popupOpen = 0;

CPenToolPanel::CPenToolPanel() : CToolPanel(kPenPanelLayout, s_popupOpen)
{}

bool CPenToolPanel::CreateAt(int id, const RECT* rect)
{
    // Recorded before the creation, so that code run by it already finds the value; rect must not
    // be null.
    m_collapsedTop = rect->top;
    return CreateFromRect(id, rect);
}
