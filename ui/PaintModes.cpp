/*
 * Chooses by paint mode the device context a control's DoPaint draws into; an unknown mode paints
 * nothing.
 */
#include "ui/PaintModes.h"

#include "ui/OffscreenDC.h"
#include "ui/PaintClip.h"

void PaintInMode(CControl* control, CDC* dc, const RECT& area, int x, int y)
{
    switch (control->m_paintMode) {
    case PAINT_DIRECT: {
        const CPaintClip held(*dc, area);
        control->DoPaint(dc, &area, x, y);
        break;
    }
    case PAINT_OFFSCREEN: {
        COffscreenDC offscreen(*dc, area);
        control->DoPaint(&offscreen, &area, x, y);
        break;
    }
    case PAINT_OVER_COPY: {
        COffscreenDC offscreen(*dc, area);
        // Must come before DoPaint, so that the control draws over what is already there.
        offscreen.CopyFromTarget(area);
        control->DoPaint(&offscreen, &area, x, y);
        break;
    }
    default:
        break;
    }
}
