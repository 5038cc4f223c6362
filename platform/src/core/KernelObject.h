// Kernel objects behind HANDLE values, and the waits on them.
//
// Every handle refers to a shared object in one table; CloseHandle removes the handle and the
// object ends when the last holder lets go (a wait in progress holds its objects). Waitable
// objects keep their state under one process-wide wait lock; whoever changes a state does so
// under that lock and then notifies the wait condition. Other platform areas derive their own
// waitable objects (a device program's process, for one) from CWaitableObject or use
// CEventObject directly.
#pragma once

#include "platform/Types.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform::kernel {

class CKernelObject
{
public:
    virtual ~CKernelObject() = default;
    // False for handles that have their own closing call (find handles: FindClose).
    virtual bool IsClosedByCloseHandle() const { return true; }
};

class CWaitableObject : public CKernelObject
{
public:
    // Both are called with the wait lock held.
    virtual bool IsSignalled() const = 0;
    // A wait was satisfied by this object: an auto-reset event takes its signal here.
    virtual void TakeSignal() {}
};

class CEventObject : public CWaitableObject
{
public:
    CEventObject(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}

    // Both take the wait lock; Set wakes the waits.
    void Set();
    void Reset();

    bool IsSignalled() const override { return m_signalled; }
    void TakeSignal() override;

private:
    const bool m_manualReset;
    bool m_signalled; // guarded by the wait lock
};

std::mutex& GetWaitLock();
std::condition_variable& GetWaitCondition();

// A new handle for the object.
HANDLE AddHandle(std::shared_ptr<CKernelObject> object);
// The object behind a handle, or null (the last error is then ERROR_INVALID_HANDLE).
std::shared_ptr<CKernelObject> FindObject(HANDLE handle);
// Removes a handle; false when it is not in the table.
bool RemoveHandle(HANDLE handle);

template <class Object>
std::shared_ptr<Object> FindObjectOf(HANDLE handle);

} // namespace platform::kernel

#include "platform/Error.h"

template <class Object>
std::shared_ptr<Object> platform::kernel::FindObjectOf(HANDLE handle)
{
    std::shared_ptr<Object> object = std::dynamic_pointer_cast<Object>(FindObject(handle));
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}
