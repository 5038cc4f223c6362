/*
 * Runs each created thread on a detached host thread and gives it an id and a handle. The thread
 * object is shared by the handle and the running thread, which passes it to the reaper with the
 * exit code when its function returns.
 */
#include "platform/Thread.h"

#include "core/HandleTable.h"
#include "core/ThreadObject.h"
#include "core/ThreadReaper.h"
#include "platform/Error.h"

#include <atomic>
#include <system_error>
#include <thread>

namespace {

using platform::kernel::CThreadObject;
using platform::kernel::CThreadReaper;

std::atomic<DWORD> g_nextThreadId{4};
// 0 means that this thread has no id yet; ids start at 4 and go up in steps of 4 (4, 8, 12).
thread_local DWORD t_threadId = 0;

DWORD TakeThreadId()
{
    return g_nextThreadId.fetch_add(4);
}

} // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize,
                    LPTHREAD_START_ROUTINE startAddress, LPVOID parameter, DWORD creationFlags,
                    LPDWORD threadId)
{
    if (startAddress == nullptr || creationFlags != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The reaper has to run before any thread does, otherwise nothing would signal the thread's
    // handle at its end.
    if (!CThreadReaper::GetInstance().Start()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto thread = std::make_shared<CThreadObject>();
    const DWORD id = TakeThreadId();
    HANDLE handle = platform::kernel::AddHandle(thread);
    try {
        // The captured shared pointer keeps the object alive if the caller closes the handle
        // early. The lambda is mutable so that the pointer can be moved on to the reaper.
        std::thread([thread, startAddress, parameter, id]() mutable {
            t_threadId = id;
            const DWORD exitCode = startAddress(parameter);
            // The handle is signalled once this thread has left the host, by the reaper.
            CThreadReaper::GetInstance().AddEnding(std::move(thread), exitCode);
        }).detach();
    } catch (const std::system_error&) {
        // The handle was added before the start, so a failed start has to take it back.
        platform::kernel::RemoveHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId != nullptr) {
        *threadId = id;
    }
    return handle;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    auto object = platform::kernel::FindObjectOf<CThreadObject>(thread);
    if (!object || exitCode == nullptr) {
        SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = object->GetExitCode();
    return TRUE;
}

DWORD GetCurrentThreadId()
{
    // Threads not started by CreateThread, such as the main one, get their id on their first call
    // here.
    if (t_threadId == 0) {
        t_threadId = TakeThreadId();
    }
    return t_threadId;
}
