/*
 * Stores and reads a thread's end under the shared wait lock, so that the exit code and the ended
 * flag are seen together.
 */
#include "core/ThreadObject.h"

#include "platform/Thread.h"

namespace platform::kernel {

void CThreadObject::End(DWORD exitCode)
{
    std::lock_guard guard(GetWaitLock());
    m_exitCode = exitCode;
    m_ended = true;
    GetWaitCondition().notify_all();
}

DWORD CThreadObject::GetExitCode() const
{
    std::lock_guard guard(GetWaitLock());
    return m_ended ? m_exitCode : STILL_ACTIVE;
}

} // namespace platform::kernel
