// The process heap: one handle, and compaction only through it.
#include "platform/Heap.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(Heap, TheProcessHeapIsOneHandle)
{
    const HANDLE heap = GetProcessHeap();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap, GetProcessHeap());
}

// The return value for the process heap is left unchecked; what counts there is that the last
// error stays at the success set just before.
TEST(Heap, CompactionWorksOnlyOnTheProcessHeap)
{
    SetLastError(ERROR_SUCCESS);
    HeapCompact(GetProcessHeap(), 0);
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());

    int other = 0;
    // Null and the address of a local variable both stand for handles that are not the process
    // heap.
    for (const HANDLE wrong : {static_cast<HANDLE>(nullptr), static_cast<HANDLE>(&other)}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(0u, HeapCompact(wrong, 0));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    }
}

} // namespace
