/*
 * Keeps at most one worker handle: taking a new one first releases the old.
 */
#include "shell/ThreadHolder.h"

#include "platform/Handle.h"
#include "platform/Sync.h"

void CThreadHolder::HoldThread(HANDLE thread)
{
    StopThread();
    m_thread = thread;
    m_stop = 0;
}

void CThreadHolder::StopThread()
{
    if (m_thread == nullptr) {
        m_stop = 1;
        return;
    }
    if (m_stop.exchange(1) == 0) {
        WaitForSingleObject(m_thread, INFINITE);
        // Emptied only after the wait, when the worker has ended.
        m_texts.RemoveAll();
    }
    CloseHandle(m_thread);
    m_thread = nullptr;
}
