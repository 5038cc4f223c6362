/*
 * Pairs a cancel flag with a non-blocking pipe, so that a cancel can wake a poll on the read end
 * as well as be seen by a check of the flag; each thread has its own attached object.
 */
#include "platform/NetCancel.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

thread_local CNetCancel* t_attached = nullptr;

} // namespace

CNetCancel::CNetCancel()
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        m_readEnd = ends[0];
        m_writeEnd = ends[1];
    }
}

CNetCancel::~CNetCancel()
{
    if (m_readEnd >= 0) {
        ::close(m_readEnd);
    }
    if (m_writeEnd >= 0) {
        ::close(m_writeEnd);
    }
}

void CNetCancel::Cancel()
{
    // The first cancel after a reset writes the wake byte; repeats find the flag set.
    if (m_cancelled.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    const char wake = 1;
    while (::write(m_writeEnd, &wake, 1) < 0 && errno == EINTR) {
    }
}

void CNetCancel::Reset()
{
    m_cancelled.store(false, std::memory_order_release);
    char drain[16];
    while (::read(m_readEnd, drain, sizeof(drain)) > 0) {
    }
}

void AttachNetCancel(CNetCancel* cancel)
{
    t_attached = cancel;
}

CNetCancel* GetAttachedNetCancel()
{
    return t_attached;
}

} // namespace platform
