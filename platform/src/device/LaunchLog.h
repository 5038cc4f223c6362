// The programs the device was asked to start, as tests read them, and the simulated programs'
// lives: a program ends at once unless the test driver holds launched programs, and then it
// ends when the driver lets it.
#pragma once

#include "platform/Types.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct CLaunchRecord
{
    std::u16string how; // "CreateProcess", "ShellExecuteEx", "tapiRequestMakeCall" or "SHCameraCapture"
    std::u16string program;
    std::u16string parameters;
    std::u16string verb;
    std::u16string directory;
    int show = 0;
};

class CLaunchLog
{
public:
    static CLaunchLog& GetInstance();

    // Records the launch and gives a handle that is signalled when the program has ended.
    HANDLE Record(const CLaunchRecord& launch);
    // Records a request that starts no program of its own (a call, the camera).
    void RecordOnly(const CLaunchRecord& launch);
    std::vector<CLaunchRecord> GetLaunches() const;
    void Clear();

    void HoldPrograms(bool hold);
    bool HoldsPrograms() const;
    // A window of a program still running, destroyed when the programs end.
    void AddProgramWindow(HWND window);
    // Ends every program still running.
    void EndPrograms();

private:
    CLaunchLog() = default;

    mutable std::mutex m_mutex;
    std::vector<CLaunchRecord> m_launches;
    std::vector<HANDLE> m_running; // owned: the device's handles to programs not ended yet
    std::vector<HWND> m_windows;   // owned: the windows of programs not ended yet
    bool m_hold = false;
    unsigned m_serial = 0;
};

} // namespace platform
