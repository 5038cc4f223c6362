// The memory a benchmark reads after each page it turns: the process's resident set
// (/proc/self/statm) and the bytes malloc holds in use (arenas and mapped blocks), printed as a
// table of the turns of a pass after the run.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

struct SMemory
{
    double residentMegabytes;
    double heapMegabytes;
};

inline SMemory ReadMemory()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    const double megabyte = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    return SMemory{static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / megabyte,
                   static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte};
}

// A field of /proc/self/status in megabytes ("VmRSS:" the resident set, "VmHWM:" its peak).
inline double ReadStatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
        }
    }
    return 0.0;
}

// The free memory the allocator keeps in its arenas for reuse, in megabytes.
inline double ReadKeptFree()
{
    return static_cast<double>(mallinfo2().fordblks) / (1024.0 * 1024.0);
}

// A pass turns to the second page first and to the first page last; the first pass begins with
// the first page as the screen opened on it (turn 0).
inline void PrintPass(const char* title, const std::vector<SMemory>& pass, int firstTurn, int pages)
{
    std::printf("%s\n  turn  page  resident MB  malloc in use MB\n", title);
    for (std::size_t i = 0; i < pass.size(); ++i) {
        const int turn = firstTurn + static_cast<int>(i);
        std::printf("  %4d  %4d  %11.1f  %16.1f\n", turn, turn % pages + 1, pass[i].residentMegabytes,
                    pass[i].heapMegabytes);
    }
}
