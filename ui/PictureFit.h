// The sizes a picture is shown at when it has to fit an area, keeping its shape. Each takes the
// picture's size as decoded and the area, and gives the size to resize to; sizes of 0 or below
// come back unchanged (there is nothing to scale) and no computation overflows, however large the
// picture is. Pictures are never enlarged.
#pragma once

#include "platform/Types.h"

// A picture wider than the width: that width, the height scaled by the same factor (integer
// division, at least 1). Any other picture keeps its size.
SIZE FitSizeToWidth(SIZE picture, int width);
// The whole-screen rule of the photo viewers: a picture wider than high and wider than the area
// is brought to the area's width; any other picture higher than the area to its height (and then
// to the width, when it is still wider than the area); smaller pictures keep their size.
SIZE FitSizeToScreen(SIZE picture, SIZE area);
// The smaller of the ratios of the dimensions that exceed the area, computed in floating point;
// the exceeding dimension becomes exactly the limit. A picture that fits keeps its size.
SIZE FitSizeWithin(SIZE picture, SIZE area);
