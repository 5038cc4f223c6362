// A lower limit on the descriptors the test process may hold open, while the object lives, and
// counts of the descriptors and threads the process has.
#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

class CDescriptorLimit
{
public:
    explicit CDescriptorLimit(rlim_t count)
    {
        if (getrlimit(RLIMIT_NOFILE, &m_previous) != 0) {
            return;
        }
        rlimit limited = m_previous;
        limited.rlim_cur = count;
        m_set = setrlimit(RLIMIT_NOFILE, &limited) == 0;
    }
    ~CDescriptorLimit()
    {
        if (m_set) {
            setrlimit(RLIMIT_NOFILE, &m_previous);
        }
    }
    CDescriptorLimit(const CDescriptorLimit&) = delete;
    CDescriptorLimit& operator=(const CDescriptorLimit&) = delete;

    bool IsSet() const { return m_set; }

private:
    rlimit m_previous{};
    bool m_set = false;
};

// Entries of a folder of /proc/self; -1 when it cannot be read.
inline int CountProcEntries(const char* folder)
{
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return error ? -1 : count;
}

// The descriptors open in the process (the one that reads the folder included).
inline int CountOpenDescriptors()
{
    return CountProcEntries("/proc/self/fd");
}

inline int CountThreads()
{
    return CountProcEntries("/proc/self/task");
}

// Whether the host still lists the thread with this host id (gettid) among the process's.
inline bool IsThreadListed(pid_t hostThreadId)
{
    std::error_code error;
    return std::filesystem::exists("/proc/self/task/" + std::to_string(hostThreadId), error);
}
