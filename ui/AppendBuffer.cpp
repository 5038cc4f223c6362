/*
 * Grows a byte array to the exact size on each append, filling the new block completely before it
 * replaces the old one.
 */
#include "ui/AppendBuffer.h"

#include <climits>
#include <cstring>
#include <new>

bool CAppendBuffer::Append(const BYTE* bytes, int n)
{
    // Subtracting from INT_MAX tests the sum without computing it, so the check itself cannot
    // overflow.
    if (n < 0 || (bytes == nullptr && n > 0) || n > INT_MAX - m_count) {
        return false;
    }
    if (n == 0) {
        return true;
    }
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[static_cast<std::size_t>(m_count) + n]);
    if (!block) {
        return false;
    }
    if (m_count != 0) {
        std::memcpy(block.get(), m_bytes.get(), static_cast<std::size_t>(m_count));
    }
    // The old block is still alive here, so bytes may even point into this buffer.
    std::memcpy(block.get() + m_count, bytes, static_cast<std::size_t>(n));
    m_bytes = std::move(block);
    m_count += n;
    return true;
}
