// Backs the program's heap with transparent huge pages.
//
// On a virtual machine the first touch of every 4 KB page is a costly page fault (some ten
// microseconds here), and the start alone touched about 400 heap pages. A huge page is one fault
// for 2 MB. The kernel gives huge pages only to memory advised for them, in whole 2 MB spans on
// 2 MB boundaries that nothing has touched yet. So, once, before the program allocates anything:
// - blocks up to kHeapBlocksUpTo never get mappings of their own, which would fault in page by
//   page;
// - the heap grows kHeapGrowthPad at a time (address space only: pages come when first touched);
// - the heap grows now, and its untouched 2 MB spans are advised for huge pages;
// - a block that is never touched past its header takes up the heap's free space up to the first
//   such span, so that the heap serves from there on.
// Where the allocator is not laid out as expected (a sanitizer's, a heap that is not one
// contiguous break), nothing is advised or skipped and the heap works as before.
#pragma once

#include <cstddef>

inline constexpr std::size_t kHeapBlocksUpTo = std::size_t{4} << 20;
inline constexpr std::size_t kHeapGrowthPad = std::size_t{16} << 20;

// Call first in main, while the process has one thread. True when the heap now serves from huge
// page spans; calling it again does nothing more and returns the first answer.
bool BackHeapWithHugePages();
