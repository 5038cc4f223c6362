/*
 * Maps handle values to shared objects in one process-wide table behind a single lock. AddHandle
 * stores an object, FindObject gives out a further reference to it, and RemoveHandle drops the
 * table's own. An object therefore lives on while a call still uses it, even if its handle is
 * closed meanwhile.
 */
#include "core/HandleTable.h"

#include "platform/Handle.h"

#include <mutex>
#include <unordered_map>

namespace platform::kernel {

namespace {

struct CHandleTable
{
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<CKernelObject>> objects;
    std::uintptr_t nextValue = 0x1000;
};

// Never destroyed: threads still running at exit may use handles.
CHandleTable& GetHandleTable()
{
    static auto* table = new CHandleTable;
    return *table;
}

} // namespace

HANDLE AddHandle(std::shared_ptr<CKernelObject> object)
{
    CHandleTable& table = GetHandleTable();
    std::lock_guard guard(table.lock);
    const std::uintptr_t value = table.nextValue;
    // Values run 0x1000, 0x1004 and so on and are not given out again after a close, so a stale
    // handle does not reach a newer object.
    table.nextValue += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<CKernelObject> FindObject(HANDLE handle)
{
    CHandleTable& table = GetHandleTable();
    std::lock_guard guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == table.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return found->second;
}

bool RemoveHandle(HANDLE handle)
{
    // Declared before the guard: the object may end here, after the table's lock is let go.
    std::shared_ptr<CKernelObject> released;
    CHandleTable& table = GetHandleTable();
    std::lock_guard guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == table.objects.end()) {
        return false;
    }
    released = std::move(found->second);
    table.objects.erase(found);
    return true;
}

} // namespace platform::kernel

BOOL CloseHandle(HANDLE handle)
{
    using namespace platform::kernel;
    std::shared_ptr<CKernelObject> object = FindObject(handle);
    // Two threads may both find the object, but only one can remove it; the other gets
    // ERROR_INVALID_HANDLE.
    if (!object || !object->IsClosedByCloseHandle() || !RemoveHandle(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
