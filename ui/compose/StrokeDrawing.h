// Drawing of recorded stroke points, shared by the stroke canvas (ink as it is written) and the
// compose text area (glyph pictures made again from their points).
#pragma once

#include "ui/compose/StrokePoint.h"

#include "platform/SimpleArray.h"
#include "platform/Types.h"

enum EDiagonalThinning
{
    DIAGONAL_FULL_WIDTH = 0,
    DIAGONAL_THINNED = 1, // segments of slope 0.5 to 1.5 lose 17% of their width
};

// Draws points first..last (inclusive) scaled by factor: a segment from each point to the one
// before it unless that one ended its stroke, and a filled circle of the pen width at each point.
// Coordinates and widths are scaled in single precision and truncated toward zero.
void DrawStrokePoints(HDC dc, const CSimpleArray<CStrokePoint>& points, int first, int last, float factor,
                      EDiagonalThinning thinning);

// The line width of a segment of width w (at least 1) from (x0, y0) to (x1, y1) when diagonals
// are thinned.
int GetThinnedLineWidth(int width, int x0, int y0, int x1, int y1);
