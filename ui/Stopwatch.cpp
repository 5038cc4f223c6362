/*
 * ElapsedMs reads the counter afresh without touching the start, so one Start serves several
 * readings.
 */
#include "ui/Stopwatch.h"

#include "platform/Time.h"

namespace {

std::int64_t g_frequency = 0; // counts per second, read by the first stopwatch

} // namespace

CStopwatch::CStopwatch()
{
    if (g_frequency == 0) {
        LARGE_INTEGER frequency{};
        ::QueryPerformanceFrequency(&frequency);
        g_frequency = frequency.QuadPart;
    }
}

void CStopwatch::Start()
{
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    m_start = now.QuadPart;
}

std::int64_t CStopwatch::ElapsedMs() const
{
    if (g_frequency <= 0) {
        return 0;
    }
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    // Multiplying first keeps fractions of a second: 5 counts at 10 per second give 500, not 0.
    return (now.QuadPart - m_start) * 1000 / g_frequency;
}
