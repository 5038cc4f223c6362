// Objects a thread can wait for (WaitForSingleObject, WaitForMultipleObjects).
//
// Their states live under one process-wide wait lock: whoever changes a state does so under
// that lock and then notifies the wait condition. Other platform areas derive their own
// waitable objects (a device program's process, for one) from CWaitableObject, or use
// CEventObject.
#pragma once

#include "core/KernelObject.h"

#include <condition_variable>
#include <mutex>

namespace platform::kernel {

class CWaitableObject : public CKernelObject
{
public:
    // Both are called with the wait lock held.
    virtual bool IsSignalled() const = 0;
    // A wait was satisfied by this object: an auto-reset event takes its signal here.
    virtual void TakeSignal() {}
};

std::mutex& GetWaitLock();
std::condition_variable& GetWaitCondition();

} // namespace platform::kernel
