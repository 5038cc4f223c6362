// An object behind a HANDLE value. Every handle refers to a shared object in the handle table
// (HandleTable.h); the object ends when the last holder lets go, so a wait or a call in progress
// keeps it alive after CloseHandle.
#pragma once

namespace platform::kernel {

class CKernelObject
{
public:
    virtual ~CKernelObject() = default;
    // False for handles that have their own closing call (find handles: FindClose).
    virtual bool IsClosedByCloseHandle() const { return true; }
};

} // namespace platform::kernel
