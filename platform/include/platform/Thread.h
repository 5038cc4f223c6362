// Threads. A thread runs until its function returns; nothing stops it from outside. Its handle
// is signalled when it has ended, which is once the host thread is gone, its clean-up after the
// function returned (thread-local objects) included; so a thread waited for holds nothing of the
// host any more. The handle stays valid until CloseHandle, which does not stop the thread.
#pragma once

#include "platform/Handle.h"
#include "platform/Types.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

#define STILL_ACTIVE 259u

// The stack size is left to the host. Starting a thread suspended is not supported (the
// creation flags must be 0; ERROR_INVALID_PARAMETER otherwise).
HANDLE CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize,
                    LPTHREAD_START_ROUTINE startAddress, LPVOID parameter, DWORD creationFlags,
                    LPDWORD threadId);
// STILL_ACTIVE until the thread has ended, then the value its function returned.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// A number for the calling thread, unique in the process and never 0.
DWORD GetCurrentThreadId();
