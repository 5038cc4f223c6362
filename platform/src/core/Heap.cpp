#include "platform/Heap.h"

#include "platform/Error.h"

#include <malloc.h>

namespace {

// The process heap's handle: any address that is no other object's.
char g_processHeap;

} // namespace

HANDLE GetProcessHeap()
{
    return &g_processHeap;
}

UINT HeapCompact(HANDLE heap, DWORD /*flags*/)
{
    if (heap != GetProcessHeap()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    malloc_trim(0);
    return static_cast<UINT>(mallinfo2().fordblks);
}
