// CByteBuffer: a growable byte buffer that the socket sends from and receives into. Its
// reservation is a whole number of kilobytes, never shrinks, and never passes its limit, so a
// peer cannot make it grow without bound. Growing for more bytes at least doubles it, so a
// buffer filled by many receives copies each byte a bounded number of times.
#pragma once

#include "platform/Types.h"
#include "service/http/Lockable.h"

#include <memory>

enum BufferLock
{
    BUFFER_UNLOCKED = 0,
    BUFFER_LOCKED = 1,
};

class CByteBuffer : public CLockable
{
public:
    // The largest reservation of a buffer unless SetLimit says otherwise.
    static constexpr int kDefaultLimit = 64 * 1024 * 1024;

    CByteBuffer();

    int GetLength() const { return m_length; }
    const BYTE* GetData() const { return m_data.get(); }
    BYTE* GetData() { return m_data.get(); }
    int GetCapacity() const { return m_capacity; }
    // A buffer that has reserved more than a new limit keeps what it holds.
    void SetLimit(int bytes) { m_limit = bytes; }
    int GetLimit() const { return m_limit; }

    // False for null bytes, or when the buffer cannot hold them (nothing is copied then).
    bool Append(const BYTE* bytes, int count, BufferLock lock);
    // Copies up to count bytes from the front and drops them; 0 when count exceeds the capacity.
    int Read(BYTE* out, int count, BufferLock lock);
    int Discard(int count, BufferLock lock);
    // Empties the buffer and keeps at least a kilobyte reserved.
    void Clear(BufferLock lock);
    // Makes room for size bytes when they do not fit: at least twice the capacity, rounded up to
    // whole kilobytes, and never above the limit. Returns the capacity, 0 when size passes the
    // limit or the reservation fails (the buffer then keeps what it had).
    int Grow(int size);
    // Reserves exactly size rounded up to whole kilobytes (a size the caller knows it will need).
    int Resize(int size);
    // Room for count more bytes after the ones held, for a receive straight into the buffer;
    // null when the buffer cannot grow that far. CommitTail then adds what was written there.
    BYTE* ReserveTail(int count);
    void CommitTail(int count);
    // Keeps only the first length bytes; a length not below the one held changes nothing.
    void Truncate(int length);
    // Exchanges the bytes and reservations of the two buffers; each keeps its own limit and lock.
    void Swap(CByteBuffer& other, BufferLock lock);

private:
    int Reserve(int size);

    std::unique_ptr<BYTE[]> m_data;
    int m_length = 0;
    int m_capacity = 0;
    int m_limit = kDefaultLimit;
};
