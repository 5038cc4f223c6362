/*
 * Keeps the held bytes at the front of one heap block: appending writes at m_length, reading and
 * discarding move the rest down to index 0. Growth ends in Reserve, which replaces the block only
 * once the new one is allocated, so a failure leaves the old bytes in place. Any growth makes
 * pointers from GetData or ReserveTail stale. The lock is taken only by methods given a
 * BufferLock, and only when it says so.
 */
#include "service/http/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr int kFirstBlock = 128;
constexpr int kStep = 1024;

} // namespace

// This first block is not counted: m_capacity stays 0, so the first bytes stored go through Grow
// and replace it. A failed allocation here is therefore retried then.
CByteBuffer::CByteBuffer() : m_data(new (std::nothrow) BYTE[kFirstBlock])
{}

bool CByteBuffer::Append(const BYTE* bytes, int count, BufferLock lock)
{
    if (bytes == nullptr || count < 0) {
        return false;
    }
    if (lock == BUFFER_LOCKED) {
        Lock();
    }
    bool appended = false;
    // The count is compared with the room left under the limit before the sum is formed, so
    // m_length + count cannot overflow.
    if (count <= m_limit - m_length && Grow(m_length + count) > 0) {
        std::memcpy(m_data.get() + m_length, bytes, static_cast<std::size_t>(count));
        m_length += count;
        appended = true;
    }
    if (lock == BUFFER_LOCKED) {
        Unlock();
    }
    return appended;
}

int CByteBuffer::Read(BYTE* out, int count, BufferLock lock)
{
    if (out == nullptr || count < 0 || count > m_capacity) {
        return 0;
    }
    if (lock == BUFFER_LOCKED) {
        Lock();
    }
    count = std::min(count, m_length);
    std::memcpy(out, m_data.get(), static_cast<std::size_t>(count));
    // Source and target may overlap, which memcpy does not allow.
    std::memmove(m_data.get(), m_data.get() + count, static_cast<std::size_t>(m_length - count));
    m_length -= count;
    if (lock == BUFFER_LOCKED) {
        Unlock();
    }
    return count;
}

int CByteBuffer::Discard(int count, BufferLock lock)
{
    if (count < 0 || count > m_capacity) {
        return 0;
    }
    if (lock == BUFFER_LOCKED) {
        Lock();
    }
    count = std::min(count, m_length);
    std::memmove(m_data.get(), m_data.get() + count, static_cast<std::size_t>(m_length - count));
    m_length -= count;
    if (lock == BUFFER_LOCKED) {
        Unlock();
    }
    return count;
}

void CByteBuffer::Clear(BufferLock lock)
{
    if (lock == BUFFER_LOCKED) {
        Lock();
    }
    m_length = 0;
    // The length is already 0 here, so Reserve copies nothing into the new block.
    if (m_capacity < kStep) {
        Reserve(kStep);
    }
    if (lock == BUFFER_LOCKED) {
        Unlock();
    }
}

int CByteBuffer::Grow(int size)
{
    if (size <= m_capacity) {
        return m_capacity;
    }
    if (size > m_limit) {
        return 0;
    }
    // With 4096 bytes reserved and 5000 needed, 8192 are reserved, if the limit allows. The
    // doubling is done in long long because twice a large capacity would not fit an int.
    const long long doubled = static_cast<long long>(m_capacity) * 2;
    return Reserve(static_cast<int>(std::min<long long>(std::max<long long>(size, doubled), m_limit)));
}

BYTE* CByteBuffer::ReserveTail(int count)
{
    if (count < 0 || count > m_limit - m_length || Grow(m_length + count) == 0) {
        return nullptr;
    }
    return m_data.get() + m_length;
}

void CByteBuffer::CommitTail(int count)
{
    // Clamped to the reservation, so a wrong count cannot push m_length past the block.
    m_length += std::clamp(count, 0, m_capacity - m_length);
}

void CByteBuffer::Truncate(int length)
{
    if (length >= 0 && length < m_length) {
        m_length = length;
    }
}

void CByteBuffer::Swap(CByteBuffer& other, BufferLock lock)
{
    if (&other == this) {
        return;
    }
    if (lock == BUFFER_LOCKED) {
        Lock();
        other.Lock();
    }
    std::swap(m_data, other.m_data);
    std::swap(m_length, other.m_length);
    std::swap(m_capacity, other.m_capacity);
    if (lock == BUFFER_LOCKED) {
        other.Unlock();
        Unlock();
    }
}

int CByteBuffer::Resize(int size)
{
    if (size < m_length) {
        return m_capacity;
    }
    // The rounded size is compared: 3000 becomes 3072, so a block of 3072 is kept as it is.
    const long long rounded = (static_cast<long long>(size) + kStep - 1) / kStep * kStep;
    if (rounded <= m_capacity) {
        return m_capacity;
    }
    return Reserve(size);
}

int CByteBuffer::Reserve(int size)
{
    const long long rounded = (static_cast<long long>(std::max(size, 1)) + kStep - 1) / kStep * kStep;
    // Only a size that itself passes the limit is refused. With a limit of 1500, a size of 1200
    // rounds to 2048 and is then cut to 1500.
    if (rounded > m_limit && size > m_limit) {
        return 0;
    }
    const int capacity = static_cast<int>(std::min<long long>(rounded, std::max(m_limit, size)));
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[static_cast<std::size_t>(capacity)]);
    if (!block) {
        return 0;
    }
    if (m_length > 0) {
        std::memcpy(block.get(), m_data.get(), static_cast<std::size_t>(m_length));
    }
    m_data = std::move(block);
    m_capacity = capacity;
    return m_capacity;
}
