// The page faults of the whole process so far (minor and major), as getrusage counts them.
#pragma once

#include <sys/resource.h>

inline long GetProcessPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}
