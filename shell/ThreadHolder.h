// CThreadHolder: a worker thread of a screen with what it works on: a text, a list of texts,
// a stop flag the worker reads, two counters and a list of small records. Stopping sets the flag
// and waits for the worker to end.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <atomic>
#include <cstdint>

class CThreadHolder
{
public:
    struct CRecord
    {
        std::int32_t values[4] = {};
    };

    CThreadHolder() = default;
    virtual ~CThreadHolder() { StopThread(); }
    CThreadHolder(const CThreadHolder&) = delete;
    CThreadHolder& operator=(const CThreadHolder&) = delete;

    // Takes over the handle of a started worker and clears the stop flag.
    void HoldThread(HANDLE thread);
    // A held worker with the flag clear: the flag is set, the worker waited for and its texts
    // emptied; with the flag already set the handle is only closed. The flag ends set.
    void StopThread();
    bool IsStopping() const { return m_stop.load() != 0; }

    CString m_text;
    CSimpleArray<CString> m_texts;
    int m_counters[2] = {0, 0};
    CSimpleArray<CRecord> m_records;

private:
    HANDLE m_thread = nullptr; // owned
    std::atomic<int> m_stop{1};
};
