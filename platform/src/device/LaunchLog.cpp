/*
 * Lists the launches in order and models a started program as an event that is signalled once the
 * program has ended. While programs are held, the event starts unsignalled and the log keeps a
 * second handle to it, until EndPrograms signals and closes it. One mutex guards the lists, the
 * hold flag and the serial number.
 */
#include "device/LaunchLog.h"

#include "platform/Sync.h"
#include "platform/Window.h"

#include <string>

namespace platform {

CLaunchLog& CLaunchLog::GetInstance()
{
    static CLaunchLog log;
    return log;
}

HANDLE CLaunchLog::Record(const CLaunchRecord& launch)
{
    std::lock_guard lock(m_mutex);
    m_launches.push_back(launch);
    // A named event stands for the program, so that the device keeps a handle of its own.
    std::u16string name = u"orivo-device/program/";
    // The serial keeps names apart, as in "program/0" and "program/1"; with a repeated name
    // CreateEventW would open the earlier program's event.
    for (char digit : std::to_string(m_serial++)) {
        name.push_back(static_cast<char16_t>(digit));
    }
    // Manual reset, so the event stays signalled and each wait made after the end succeeds.
    HANDLE process = CreateEventW(nullptr, TRUE, m_hold ? FALSE : TRUE, name.c_str());
    if (process && m_hold) {
        m_running.push_back(OpenEventW(EVENT_ALL_ACCESS, FALSE, name.c_str()));
    }
    return process;
}

void CLaunchLog::RecordOnly(const CLaunchRecord& launch)
{
    std::lock_guard lock(m_mutex);
    m_launches.push_back(launch);
}

std::vector<CLaunchRecord> CLaunchLog::GetLaunches() const
{
    std::lock_guard lock(m_mutex);
    return m_launches;
}

void CLaunchLog::Clear()
{
    std::lock_guard lock(m_mutex);
    m_launches.clear();
}

void CLaunchLog::HoldPrograms(bool hold)
{
    std::lock_guard lock(m_mutex);
    // Affects later launches only: programs already held keep running until EndPrograms.
    m_hold = hold;
}

bool CLaunchLog::HoldsPrograms() const
{
    std::lock_guard lock(m_mutex);
    return m_hold;
}

void CLaunchLog::AddProgramWindow(HWND window)
{
    std::lock_guard lock(m_mutex);
    m_windows.push_back(window);
}

void CLaunchLog::EndPrograms()
{
    std::vector<HANDLE> running;
    std::vector<HWND> windows;
    {
        // The lists are emptied under the lock but worked through after it, so code that runs
        // while a window is destroyed can call the log without a deadlock.
        std::lock_guard lock(m_mutex);
        running.swap(m_running);
        windows.swap(m_windows);
    }
    for (HWND window : windows) {
        DestroyWindow(window);
    }
    for (HANDLE program : running) {
        SetEvent(program);
        CloseHandle(program);
    }
}

} // namespace platform
