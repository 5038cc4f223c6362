// Nearest-pixel sampling for stretched copies: which source pixel each destination pixel takes.
#pragma once

#include "platform/Types.h"

#include <vector>

namespace platform {

// One axis of a stretched copy, in surface pixels. The destination covers destStart ..
// destStart + destExtent - 1 and the source sourceStart .. sourceStart + sourceExtent - 1 (both
// extents positive); destination pixel i takes source pixel floor((2i + 1) * sourceExtent /
// (2 * destExtent)), counted from the far end when mirrored.
struct CAxisMapping
{
    int destStart;
    int destExtent;
    int sourceStart;
    int sourceExtent;
    bool mirrored;
};

// The source coordinate for each destination coordinate from clipStart to clipEnd - 1 (which
// must lie inside the destination range), or -1 where that source pixel lies outside
// 0 .. sourceLimit - 1.
std::vector<int> MapAxis(const CAxisMapping& mapping, int clipStart, int clipEnd, int sourceLimit);

// The normalised start and extent of a signed extent (x, x + extent in any order).
inline void NormalizeExtent(int start, int extent, int& normalizedStart, int& normalizedExtent)
{
    normalizedStart = extent < 0 ? start + extent : start;
    normalizedExtent = extent < 0 ? -extent : extent;
}

} // namespace platform
