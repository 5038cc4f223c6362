// The floor of drawing a frame: its 32-bit pixels copied with memcpy, one timed copy a turn.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline void CopyFrames(benchmark::State& state, int width, int height)
{
    std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height, 0x00F3F3F3u);
    std::vector<std::uint32_t> dest(source.size());
    for (auto _ : state) {
        std::memcpy(dest.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
}
