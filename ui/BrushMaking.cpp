/*
 * Turns a brush description into a GDI brush according to its style, with null as the answer for
 * whatever it does not support.
 */
#include "ui/BrushMaking.h"

#include "platform/GdiObjects.h"

HBRUSH MakeBrushFromLogBrush(const LOGBRUSH* logBrush)
{
    if (logBrush == nullptr) {
        return nullptr;
    }
    switch (logBrush->lbStyle) {
    case BS_SOLID:
        return ::CreateSolidBrush(logBrush->lbColor);
    case BS_NULL:
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    case BS_DIBPATTERNPT:
        // For this style lbColor holds the colour table usage, not a colour, and lbHatch holds a
        // pointer.
        if (logBrush->lbColor != DIB_RGB_COLORS) {
            return nullptr;
        }
        return ::CreateDIBPatternBrushPt(reinterpret_cast<const void*>(logBrush->lbHatch), DIB_RGB_COLORS);
    default:
        return nullptr;
    }
}
