/*
 * Moves request bytes through one caller-owned buffer to the drain. Write and WriteFile both ask
 * GetRoom how much they may add, and GetRoom is where a full block gets drained before more is
 * taken. The last block, full or not, stays in the buffer until Finish, so Finish must follow the
 * last write. The first failure sets m_failed, which is never cleared, so a stream serves one
 * request.
 */
#include "service/http/RequestStream.h"

#include "platform/AtlFile.h"

#include <algorithm>
#include <utility>

CRequestStream::CRequestStream(CByteBuffer& buffer, Drain drain, int blockSize)
    : m_buffer(buffer), m_drain(std::move(drain)), m_blockSize(std::max(blockSize, 1))
{}

int CRequestStream::GetRoom()
{
    if (m_failed) {
        return 0;
    }
    // With a block of 65536 and 65000 bytes held, the room is 536. A drain that reports success
    // but leaves the block full gives room 0, which the writers treat as a failure.
    if (m_buffer.GetLength() >= m_blockSize && !m_drain(m_buffer)) {
        m_failed = true;
        return 0;
    }
    return std::max(m_blockSize - m_buffer.GetLength(), 0);
}

bool CRequestStream::Write(const BYTE* bytes, int count)
{
    // 100000 bytes into an empty 65536 block go in as 65536, then a drain, then 34464 that wait
    // for the next write or Finish.
    while (count > 0) {
        const int take = std::min(GetRoom(), count);
        if (take <= 0 || !m_buffer.Append(bytes, take, BUFFER_UNLOCKED)) {
            m_failed = true;
            return false;
        }
        bytes += take;
        count -= take;
    }
    return !m_failed;
}

bool CRequestStream::WriteFile(const HttpBodyPart& part)
{
    CAtlFile file;
    if (FAILED(file.Create(part.path.GetString(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL))) {
        m_failed = true;
        return false;
    }
    // Counts down from the length recorded in the part, so a file that has grown since still sends
    // just that many bytes.
    int remaining = part.fileLength;
    while (remaining > 0) {
        const int room = std::min(GetRoom(), remaining);
        BYTE* tail = room > 0 ? m_buffer.ReserveTail(room) : nullptr;
        DWORD read = 0;
        // A file that ends before the length counted would leave the request shorter than it says.
        if (tail == nullptr || FAILED(file.Read(tail, static_cast<DWORD>(room), read)) || read == 0) {
            m_failed = true;
            return false;
        }
        // A read may give less than the room asked for; only the bytes really read are counted,
        // and the loop asks again for the rest.
        m_buffer.CommitTail(static_cast<int>(read));
        remaining -= static_cast<int>(read);
    }
    return true;
}

bool CRequestStream::WriteBody(const CHttpBodyParts& body)
{
    for (int i = 0; i < body.GetPartCount() && !m_failed; ++i) {
        const HttpBodyPart& part = body.GetPart(i);
        if (part.IsFile()) {
            WriteFile(part);
        } else {
            Write(part.bytes.data(), static_cast<int>(part.bytes.size()));
        }
    }
    return !m_failed;
}

bool CRequestStream::Finish()
{
    if (m_failed) {
        return false;
    }
    if (m_buffer.GetLength() > 0 && !m_drain(m_buffer)) {
        m_failed = true;
    }
    return !m_failed;
}
