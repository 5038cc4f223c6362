/*
 * Paints a screen's background first, so that the children drawn afterwards stay visible.
 */
#include "ui/Screen.h"

#include "ui/FontTable.h"
#include "ui/ScreenDrawing.h"

void CScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CFontTable::GetInstance();
    FillScreenBackground(dc, clip);
    CContainer::Paint(dc, clip, x, y);
}
