// Window timers on the platform clock.
//
// SetTimer may be called from any thread; WM_TIMER reaches the window on the thread that owns
// it, once its queue is empty. A timer fires every `elapse` milliseconds of the platform clock,
// counted from when it was set, until KillTimer; when the thread falls behind, the missed
// periods give one WM_TIMER. Setting a timer again with the same window and id restarts it.
// Destroying a window kills its timers.
#pragma once

#include "platform/Types.h"

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, DWORD time);

// Returns the id, or 0 when the window is not valid.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
