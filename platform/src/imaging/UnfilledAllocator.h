// CUnfilledAllocator: a vector allocator whose growth leaves plain values unset.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// An allocator that leaves the values of a grown vector unwritten, for pixels that a decoder
// writes every one of: they are then written once instead of twice.
template <typename T>
struct CUnfilledAllocator
{
    using value_type = T;

    CUnfilledAllocator() = default;
    template <typename U>
    CUnfilledAllocator(const CUnfilledAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* pixels, std::size_t count) noexcept { std::allocator<T>().deallocate(pixels, count); }
    // Default-initialises: leaves an unsigned value unwritten.
    template <typename U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const CUnfilledAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace platform
