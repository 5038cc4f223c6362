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

// Draws what point index adds to the ink already drawn for the points before it: its segment and
// its dot, and also the dot of the point before when that one began the stroke (a stroke's first
// point is drawn with its second). Drawn so for each point as the pen moves on, every point is
// drawn once and the ink is that of DrawStrokePoints over all the points.
void DrawAddedStrokePoint(HDC dc, const CSimpleArray<CStrokePoint>& points, int index,
                          EDiagonalThinning thinning);

// The line width of a segment of width w (at least 1) from (x0, y0) to (x1, y1) when diagonals
// are thinned.
int GetThinnedLineWidth(int width, int x0, int y0, int x1, int y1);
