// The page faults of the whole process (minor and major), as getrusage counts them.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

inline long GetProcessPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Runs the timed work and adds the page faults of the process during it to the count; the
// reading itself is not timed. The work's result.
template <typename Work>
auto CountPageFaults(benchmark::State& state, long& faults, Work work)
{
    state.PauseTiming();
    const long before = GetProcessPageFaults();
    state.ResumeTiming();
    const auto result = work();
    state.PauseTiming();
    faults += GetProcessPageFaults() - before;
    state.ResumeTiming();
    return result;
}
