// Events, waits and Sleep. Every time-out follows the platform clock (Clock.h).
//
// Waitable handles are events and threads (signalled once ended). A wait satisfied by an
// auto-reset event takes its signal; a wait for all handles takes them only when all are
// signalled at the same time.
#pragma once

#include "platform/Handle.h"
#include "platform/Types.h"

#define WAIT_OBJECT_0 0u
#define WAIT_ABANDONED_0 0x80u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64u

#define EVENT_MODIFY_STATE 0x0002u
#define SYNCHRONIZE 0x00100000u
#define EVENT_ALL_ACCESS 0x001F0003u

// A named event is one per name in the process: creating an existing name gives a new handle to
// it and leaves ERROR_ALREADY_EXISTS as the last error (its reset mode and state are kept); the
// name lives while a handle to the event is open.
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES eventAttributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
// A new handle to an existing named event, or NULL with ERROR_FILE_NOT_FOUND.
HANDLE OpenEventW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED (an invalid or unwaitable handle).
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// WAIT_OBJECT_0 + the lowest index signalled (any), WAIT_OBJECT_0 (all), WAIT_TIMEOUT, or
// WAIT_FAILED (no or too many handles, an invalid handle, the same handle twice in a wait for
// all).
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

// Sleep(0) gives the rest of the time slice away.
void Sleep(DWORD milliseconds);
