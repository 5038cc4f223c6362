// Window timers: kept by the queue of the thread that owns the window.
#include "platform/Error.h"
#include "platform/Timer.h"

#include "window/WindowManager.h"

using platform::CWindowManager;
using platform::CWindowObject;

// The manager's lock is held across the queue call, so the window cannot be removed in between.
// The order is manager first, then queue.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return target->queue->SetTimer(window, id, elapse, procedure);
}

// FALSE can also mean that the window is known but has no timer with this id; the last error is
// then left as it was.
BOOL KillTimer(HWND window, UINT_PTR id)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* target = manager.FindLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return target->queue->KillTimer(window, id) ? TRUE : FALSE;
}
