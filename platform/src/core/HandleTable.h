// The process's table of kernel handles. Handle values are never reused, so a stale handle is
// always refused.
#pragma once

#include "core/KernelObject.h"
#include "platform/Error.h"
#include "platform/Types.h"

#include <memory>

namespace platform::kernel {

// A new handle for the object.
HANDLE AddHandle(std::shared_ptr<CKernelObject> object);
// The object behind a handle, or null (the last error is then ERROR_INVALID_HANDLE).
std::shared_ptr<CKernelObject> FindObject(HANDLE handle);
// Removes a handle; false when it is not in the table.
bool RemoveHandle(HANDLE handle);

// The object behind a handle when it is of the kind asked for; else null, with
// ERROR_INVALID_HANDLE as the last error.
template <class Object>
std::shared_ptr<Object> FindObjectOf(HANDLE handle)
{
    std::shared_ptr<Object> object = std::dynamic_pointer_cast<Object>(FindObject(handle));
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

} // namespace platform::kernel
