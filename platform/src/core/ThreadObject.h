// A thread behind its handle: signalled once the thread has ended, that is its function has
// returned and the host thread has left the process (core/ThreadReaper.h), with the value its
// function returned as its exit code.
#pragma once

#include "core/WaitableObject.h"
#include "platform/Types.h"

namespace platform::kernel {

class CThreadObject : public CWaitableObject
{
public:
    bool IsSignalled() const override { return m_ended; }

    // Called by the reaper; takes the wait lock and wakes the waits.
    void End(DWORD exitCode);
    // STILL_ACTIVE until the thread has ended.
    DWORD GetExitCode() const;

private:
    // Guarded by the wait lock.
    bool m_ended = false;
    DWORD m_exitCode = 0;
};

} // namespace platform::kernel
