#include "gdi/PixelMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include <sanitizer/asan_interface.h>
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

// Mappings given back, kept for the next surface of the same mapped size: a view that paints
// through a screen-sized off-screen bitmap each frame would otherwise map, fault in and unmap a
// fresh one each frame. Nothing to destroy at exit: what is kept then goes with the process, and
// a surface freed late in the exit still finds the lock.
struct CSpareMappings
{
    std::mutex lock;
    BYTE* bytes[CPixelMemory::kSpareMappings] = {}; // owned: mappings of sizes[i] bytes
    std::size_t sizes[CPixelMemory::kSpareMappings] = {};
    int next = 0; // the place taken over next when every place holds a mapping
};
static_assert(std::is_trivially_destructible_v<CSpareMappings>);

constinit CSpareMappings g_spares;

BYTE* TakeSpare(std::size_t mappedSize)
{
    CSpareMappings& spares = g_spares;
    const std::lock_guard held(spares.lock);
    for (int i = 0; i < CPixelMemory::kSpareMappings; ++i) {
        if (spares.bytes[i] != nullptr && spares.sizes[i] == mappedSize) {
            return std::exchange(spares.bytes[i], nullptr);
        }
    }
    return nullptr;
}

// Keeps a mapping given back, in an empty place or else in place of an older one in turn; returns
// the mapping pushed out, to be unmapped, or null.
std::pair<BYTE*, std::size_t> KeepSpare(BYTE* bytes, std::size_t mappedSize)
{
    CSpareMappings& spares = g_spares;
    const std::lock_guard held(spares.lock);
    int place = 0;
    while (place < CPixelMemory::kSpareMappings && spares.bytes[place] != nullptr) {
        ++place;
    }
    if (place == CPixelMemory::kSpareMappings) {
        place = spares.next;
        spares.next = (place + 1) % CPixelMemory::kSpareMappings;
    }
    const std::pair<BYTE*, std::size_t> evicted{spares.bytes[place], spares.sizes[place]};
    spares.bytes[place] = bytes;
    spares.sizes[place] = mappedSize;
    return evicted;
}

} // namespace

CPixelMemory::CPixelMemory(CPixelMemory&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mappedSize(std::exchange(other.m_mappedSize, 0)), m_borrowed(std::exchange(other.m_borrowed, false))
{}

CPixelMemory& CPixelMemory::operator=(CPixelMemory&& other) noexcept
{
    if (this != &other) {
        Release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mappedSize = std::exchange(other.m_mappedSize, 0);
        m_borrowed = std::exchange(other.m_borrowed, false);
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
        BYTE* bytes = TakeSpare(mappedSize);
        if (bytes != nullptr) {
            // Its pages are in already; what the last owner drew is cleared.
            std::memset(bytes, 0, size);
        } else {
            bytes = MapAligned(mappedSize);
        }
        if (bytes != nullptr) {
            // The address sanitizer watches the rounding past the pixels as it watches the
            // allocator's bytes.
            ASAN_POISON_MEMORY_REGION(bytes + size, mappedSize - size);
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

CPixelMemory CPixelMemory::Borrow(BYTE* bytes, std::size_t size)
{
    CPixelMemory memory;
    if (bytes != nullptr && size != 0) {
        memory.m_bytes = bytes;
        memory.m_size = size;
        memory.m_borrowed = true;
    }
    return memory;
}

void CPixelMemory::Release()
{
    if (m_bytes == nullptr) {
        return;
    }
    if (m_borrowed) {
        m_borrowed = false;
    } else if (m_mappedSize != 0) {
        ASAN_UNPOISON_MEMORY_REGION(m_bytes, m_mappedSize);
        const auto [evicted, evictedSize] = KeepSpare(m_bytes, m_mappedSize);
        if (evicted != nullptr) {
            munmap(evicted, evictedSize);
        }
    } else {
        std::free(m_bytes);
    }
    m_bytes = nullptr;
    m_size = 0;
    m_mappedSize = 0;
}

} // namespace platform
