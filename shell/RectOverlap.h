// Whether two rectangles overlap, used when painting.
#pragma once

#include "platform/Types.h"

// True when the rectangles share at least one point, edges included: rectangles that only touch
// (one's right equal to the other's left) overlap.
bool RectsOverlap(const RECT* a, const RECT* b);
