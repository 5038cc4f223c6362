/*
 * Works out, along one axis of a stretched copy, which source pixel feeds each destination pixel,
 * in 64-bit arithmetic because the products can pass the range of int.
 */
#include "gdi/Sampling.h"

#include <cstdint>

namespace platform {

std::vector<int> MapAxis(const CAxisMapping& mapping, int clipStart, int clipEnd, int sourceLimit)
{
    std::vector<int> sources;
    if (clipEnd <= clipStart) {
        return sources;
    }
    sources.reserve(static_cast<std::size_t>(clipEnd - clipStart));
    const std::int64_t sourceExtent = mapping.sourceExtent;
    const std::int64_t destExtent = mapping.destExtent;
    for (int dest = clipStart; dest < clipEnd; ++dest) {
        const std::int64_t i = dest - mapping.destStart;
        // Samples at pixel centres: 4 source pixels onto 2 give steps 1 and 3, or 2 and 0
        // mirrored.
        std::int64_t step = (2 * i + 1) * sourceExtent / (2 * destExtent);
        if (mapping.mirrored) {
            step = sourceExtent - 1 - step;
        }
        const std::int64_t source = mapping.sourceStart + step;
        sources.push_back(source >= 0 && source < sourceLimit ? static_cast<int>(source) : -1);
    }
    return sources;
}

} // namespace platform
