#include "app/HugePageHeap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORIVO_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORIVO_SANITIZED_HEAP 1
#endif
#endif

#ifdef ORIVO_SANITIZED_HEAP

// A sanitizer's allocator is not the one tuned here.
bool BackHeapWithHugePages()
{
    return false;
}

#else

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::uintptr_t kSmallPage = 4096;
// Above the growth pad, so that giving a block back does not shrink the heap below its pad.
constexpr std::size_t kHeapTrimFrom = 2 * kHeapGrowthPad;
// What the allocator adds to a request (the block's size field), and where the block it hands out
// starts after the start of its chunk.
constexpr std::uintptr_t kBlockOverhead = sizeof(std::size_t);
constexpr std::uintptr_t kBlockOffset = 2 * sizeof(std::size_t);

std::uintptr_t RoundUp(std::uintptr_t value, std::uintptr_t step)
{
    return (value + step - 1) / step * step;
}

std::uintptr_t GetBreak()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

bool TuneAllocator()
{
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlocksUpTo)) != 0 &&
           mallopt(M_TOP_PAD, static_cast<int>(kHeapGrowthPad)) != 0 &&
           mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapTrimFrom)) != 0;
}

// The heap's free end: the free space that runs up to the break, which the allocator carves new
// blocks from.
std::size_t GetFreeEndSize()
{
    return mallinfo2().keepcost;
}

bool MoveFreeEndToHugePages()
{
    const std::uintptr_t oldBreak = GetBreak();
    const std::size_t freeEnd = GetFreeEndSize();
    if (freeEnd == 0 || freeEnd > oldBreak) {
        return false;
    }
    const std::uintptr_t freeStart = oldBreak - freeEnd;
    // A block larger than the free end makes the heap grow by it and the pad; given back at once,
    // it joins the free end again. The allocator writes only headers, all below oldBreak plus a
    // page.
    void* volatile growth = std::malloc(freeEnd + kSmallPage);
    std::free(growth);
    const std::uintptr_t newBreak = GetBreak();
    if (newBreak <= oldBreak || GetFreeEndSize() != newBreak - freeStart) {
        return false;
    }
    const std::uintptr_t firstSpan = RoundUp(oldBreak + 2 * kSmallPage, kHugePage);
    const std::uintptr_t spansEnd = newBreak / kHugePage * kHugePage;
    if (spansEnd <= firstSpan ||
        madvise(reinterpret_cast<void*>(firstSpan), spansEnd - firstSpan, MADV_HUGEPAGE) != 0) {
        return false;
    }
    // Held for the process's life; its pages past the header are never touched, so they cost no
    // memory.
    static void* const skipped = std::malloc(firstSpan - freeStart - kBlockOverhead);
    if (reinterpret_cast<std::uintptr_t>(skipped) != freeStart + kBlockOffset) {
        return false;
    }
    return GetFreeEndSize() == newBreak - firstSpan;
}

} // namespace

bool BackHeapWithHugePages()
{
    static const bool backed = TuneAllocator() && MoveFreeEndToHugePages();
    return backed;
}

#endif
