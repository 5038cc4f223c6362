// The floor of a call on a thread of its own, as the request manager starts one for each call: a
// thread started and joined with nothing to do, on the machine as it is loaded during the run.
#pragma once

#include <benchmark/benchmark.h>

#include <thread>

inline void StartAndJoinEmptyThread(benchmark::State& state)
{
    for (auto _ : state) {
        std::thread([] { benchmark::ClobberMemory(); }).join();
    }
}
