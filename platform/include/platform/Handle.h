// Kernel handles: files, threads, events. One CloseHandle ends every kind; the object behind a
// handle lives on while another handle or a running wait still refers to it.
#pragma once

#include "platform/Types.h"

struct SECURITY_ATTRIBUTES
{
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Closing a thread's handle does not stop the thread. A find handle is closed by FindClose, not
// here; an unknown or already closed handle fails with ERROR_INVALID_HANDLE.
BOOL CloseHandle(HANDLE handle);
