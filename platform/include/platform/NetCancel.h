// A way to end a thread's network waits from another thread. The platform has no such call;
// the program's request workers need it so that a cancelled exchange ends by itself.
//
// A worker attaches a CNetCancel to itself; from then on every blocking network call it makes
// (connect, accept, send, recv, select, ConnMgrEstablishConnectionSync) returns at once with a
// failure (WSAEINTR for sockets) as soon as the cancel is raised from any thread, and fails
// immediately while it stays raised. Reset lowers it for the next exchange.
#pragma once

#include <atomic>

namespace platform {

class CNetCancel
{
public:
    CNetCancel();
    ~CNetCancel();
    CNetCancel(const CNetCancel&) = delete;
    CNetCancel& operator=(const CNetCancel&) = delete;

    // Safe from any thread; wakes the waits of every thread that has this cancel attached.
    void Cancel();
    void Reset();
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    // The host descriptor that becomes readable while the cancel is raised.
    int GetWakeDescriptor() const { return m_readEnd; }

private:
    std::atomic<bool> m_cancelled{false};
    int m_readEnd = -1;  // owned
    int m_writeEnd = -1; // owned
};

// Attaches the cancel to the calling thread (null detaches). The cancel must outlive the
// attachment.
void AttachNetCancel(CNetCancel* cancel);
CNetCancel* GetAttachedNetCancel();

} // namespace platform
