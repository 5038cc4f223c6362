// CStopwatch: milliseconds since Start on the performance counter (the platform clock, so tests
// move it with the manual clock). The counter's frequency is read once, by the first stopwatch.
#pragma once

#include <cstdint>

class CStopwatch
{
public:
    CStopwatch();
    virtual ~CStopwatch() = default;

    void Start();
    // (now - start) x 1000 / frequency; callers use the low 32 bits.
    std::int64_t ElapsedMs() const;

private:
    std::int64_t m_start = 0;
};
