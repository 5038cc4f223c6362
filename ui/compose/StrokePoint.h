// One point of a handwritten stroke, as the stroke canvas records it and a glyph keeps it. A
// sticker's position history uses the same record: x = left, y = top, the other words 0.
#pragma once

#include "platform/Types.h"

struct CStrokePoint
{
    LONG x = 0;
    LONG y = 0;
    COLORREF colour = 0;
    DWORD width = 0;    // pen width in pixels
    LONG strokeEnd = 0; // 1 on the last point of a stroke, else 0

    bool operator==(const CStrokePoint&) const = default;
};
