// A thread behind its handle: signalled once its function has returned, with the value it
// returned as its exit code.
#pragma once

#include "core/WaitableObject.h"
#include "platform/Types.h"

namespace platform::kernel {

class CThreadObject : public CWaitableObject
{
public:
    bool IsSignalled() const override { return m_ended; }

    // Takes the wait lock and wakes the waits.
    void End(DWORD exitCode);
    // STILL_ACTIVE until the thread has ended.
    DWORD GetExitCode() const;

private:
    // Guarded by the wait lock.
    bool m_ended = false;
    DWORD m_exitCode = 0;
};

} // namespace platform::kernel
