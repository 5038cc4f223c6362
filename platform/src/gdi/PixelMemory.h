// The zeroed bytes behind a surface's pixels.
//
// A large surface (the screen, the back buffer, a decoded screenful of picture) gets its own
// mapping, aligned to a huge page and marked for transparent huge pages where the system offers
// them: its pixels are then faulted in by a handful of page faults instead of one per 4 KB page,
// each of which is costly on a virtual machine. A mapping given back is kept for the next large
// surface of its size, as the allocator would keep it. Smaller surfaces come from the allocator.
#pragma once

#include "platform/Types.h"

#include <cstddef>

namespace platform {

class CPixelMemory
{
public:
    // From this size on the bytes get a mapping of their own: a huge page holds at most twice
    // what it serves.
    static constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // Mappings given back are kept, up to this many, for the next surfaces of their size.
    static constexpr int kSpareMappings = 2;

    CPixelMemory() = default;
    CPixelMemory(CPixelMemory&& other) noexcept;
    CPixelMemory& operator=(CPixelMemory&& other) noexcept;
    CPixelMemory(const CPixelMemory&) = delete;
    CPixelMemory& operator=(const CPixelMemory&) = delete;
    ~CPixelMemory();

    // size zeroed bytes; empty when size is 0 or the memory cannot be had.
    static CPixelMemory Allocate(std::size_t size);
    // The caller's bytes, which it keeps alive until this memory goes; never freed here.
    static CPixelMemory Borrow(BYTE* bytes, std::size_t size);

    BYTE* Get() const { return m_bytes; }
    std::size_t GetSize() const { return m_size; }
    // Whether the bytes are a mapping of their own rather than the allocator's.
    bool IsMapped() const { return m_mappedSize != 0; }

private:
    void Release();

    BYTE* m_bytes = nullptr; // owned unless m_borrowed: from calloc, or a mapping of m_mappedSize bytes
    std::size_t m_size = 0;
    std::size_t m_mappedSize = 0;
    bool m_borrowed = false;
};

} // namespace platform
