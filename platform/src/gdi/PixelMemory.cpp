#include "gdi/PixelMemory.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include <sys/mman.h>

namespace platform {

namespace {

std::size_t RoundUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

// A zeroed mapping of size bytes (a multiple of the huge page) starting on a huge-page boundary,
// or null. The kernel places a mapping on any page: one huge page more is mapped and the ends
// that stick out of the aligned span are given back.
BYTE* MapAligned(std::size_t size)
{
    const std::size_t reach = size + CPixelMemory::kHugePage;
    void* mapped = mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = RoundUp(start, CPixelMemory::kHugePage);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    const std::uintptr_t end = start + reach;
    if (end > aligned + size) {
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    }
    auto* bytes = reinterpret_cast<BYTE*>(aligned);
    // Only advice: where the system keeps huge pages off, the pages come one by one as before.
    madvise(bytes, size, MADV_HUGEPAGE);
    return bytes;
}

} // namespace

CPixelMemory::CPixelMemory(CPixelMemory&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mappedSize(std::exchange(other.m_mappedSize, 0))
{}

CPixelMemory& CPixelMemory::operator=(CPixelMemory&& other) noexcept
{
    if (this != &other) {
        Release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mappedSize = std::exchange(other.m_mappedSize, 0);
    }
    return *this;
}

CPixelMemory::~CPixelMemory()
{
    Release();
}

CPixelMemory CPixelMemory::Allocate(std::size_t size)
{
    CPixelMemory memory;
    if (size == 0) {
        return memory;
    }
    if (size >= kMappedFrom) {
        const std::size_t mappedSize = RoundUp(size, kHugePage);
        if (BYTE* bytes = MapAligned(mappedSize)) {
            memory.m_bytes = bytes;
            memory.m_size = size;
            memory.m_mappedSize = mappedSize;
            return memory;
        }
    }
    memory.m_bytes = static_cast<BYTE*>(std::calloc(size, 1));
    memory.m_size = memory.m_bytes != nullptr ? size : 0;
    return memory;
}

void CPixelMemory::Release()
{
    if (m_bytes == nullptr) {
        return;
    }
    if (m_mappedSize != 0) {
        munmap(m_bytes, m_mappedSize);
    } else {
        std::free(m_bytes);
    }
    m_bytes = nullptr;
    m_size = 0;
    m_mappedSize = 0;
}

} // namespace platform
