// The process heap: the one heap the phone gives a program.
#pragma once

#include "platform/Types.h"

// The program's heap; the same handle on every call.
HANDLE GetProcessHeap();

// Gives the heap's free pages back to the device, so that memory a released part of the program
// held no longer counts against the phone's. Returns the size in bytes of the heap's free memory
// that stays with it (its free chunks too small to give back), 0 for a handle that is not the
// process heap (last error ERROR_INVALID_HANDLE). flags is 0.
UINT HeapCompact(HANDLE heap, DWORD flags);
