/*
 * Implements events, waits and sleeping on top of handles. A wait turns its handles into shared
 * objects, then tests them under the process-wide wait lock, and whatever changes a waitable
 * object's state is expected to hold that lock and notify the wait condition. Named events are
 * also kept in a map of weak pointers with a lock of its own, so the map does not keep an event
 * alive. Each wait on objects ends up in WaitForObjects, where testing the signals and taking them
 * are one step.
 */
#include "platform/Sync.h"

#include "core/EventObject.h"
#include "core/HandleTable.h"
#include "platform/Clock.h"
#include "platform/Error.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::kernel::CEventObject;
using platform::kernel::CWaitableObject;

// Named events of the process; a name lives while a handle to its event is open.
struct CEventNames
{
    std::mutex lock;
    std::map<std::u16string, std::weak_ptr<CEventObject>> events;
};

CEventNames& GetEventNames()
{
    // Allocated once and not destroyed, so threads that still run at exit can use the map.
    static auto* names = new CEventNames;
    return *names;
}

// The shared pointers keep the objects alive for the whole wait, even if another thread closes a
// handle meanwhile. On failure the vector may hold the objects found before the bad handle.
bool FindWaitables(DWORD count, const HANDLE* handles, std::vector<std::shared_ptr<CWaitableObject>>& objects)
{
    for (DWORD i = 0; i < count; ++i) {
        auto object = platform::kernel::FindObjectOf<CWaitableObject>(handles[i]);
        if (!object) {
            return false;
        }
        objects.push_back(std::move(object));
    }
    return true;
}

// Compares objects and not handle values, so two different handles to one event count as a repeat.
bool HasRepeats(const std::vector<std::shared_ptr<CWaitableObject>>& objects)
{
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            if (objects[i] == objects[j]) {
                return true;
            }
        }
    }
    return false;
}

DWORD WaitForObjects(const std::vector<std::shared_ptr<CWaitableObject>>& objects, bool waitAll,
                     DWORD milliseconds)
{
    // The deadline is fixed before the wait lock is taken, so time spent getting the lock counts
    // towards the timeout.
    const platform::ClockDeadline deadline = platform::GetDeadlineAfter(milliseconds);
    DWORD result = WAIT_TIMEOUT;
    // The wait's predicate, which needs the wait lock. It changes no object unless the whole wait
    // is satisfied; until then the result stays WAIT_TIMEOUT.
    auto takeSignals = [&objects, waitAll, &result] {
        if (waitAll) {
            // All objects are tested before the first signal is taken. Taking them in one loop
            // could use up an auto-reset event for a wait that then goes on.
            for (const auto& object : objects) {
                if (!object->IsSignalled()) {
                    return false;
                }
            }
            for (const auto& object : objects) {
                object->TakeSignal();
            }
            result = WAIT_OBJECT_0;
            return true;
        }
        // The lowest signalled index wins and only that object's signal is taken: if the objects
        // at 2 and 4 are signalled, the result is WAIT_OBJECT_0 + 2.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->IsSignalled()) {
                objects[i]->TakeSignal();
                result = WAIT_OBJECT_0 + static_cast<DWORD>(i);
                return true;
            }
        }
        return false;
    };
    std::unique_lock lock(platform::kernel::GetWaitLock());
    platform::WaitForClockDeadline(platform::kernel::GetWaitCondition(), lock, deadline, takeSignals);
    return result;
}

} // namespace

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES eventAttributes, BOOL manualReset, BOOL initialState, LPCWSTR name)
{
    if (name == nullptr || *name == 0) {
        SetLastError(ERROR_SUCCESS);
        return platform::kernel::AddHandle(
            std::make_shared<CEventObject>(manualReset != FALSE, initialState != FALSE));
    }
    CEventNames& names = GetEventNames();
    // Held from the lookup to the end, so two threads creating the same name get one event between
    // them.
    std::lock_guard guard(names.lock);
    std::weak_ptr<CEventObject>& entry = names.events[name];
    // The entry is empty for a new name and expired once the last owner of an earlier event has
    // gone; both lead to a new event. For a living event the manualReset and initialState
    // arguments are ignored.
    if (auto existing = entry.lock()) {
        HANDLE handle = platform::kernel::AddHandle(existing);
        // Set after AddHandle, so that nothing done there can replace the code by which the caller
        // tells an opened event from a created one.
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    auto created = std::make_shared<CEventObject>(manualReset != FALSE, initialState != FALSE);
    entry = created;
    SetLastError(ERROR_SUCCESS);
    return platform::kernel::AddHandle(created);
}

HANDLE OpenEventW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name)
{
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CEventNames& names = GetEventNames();
    std::lock_guard guard(names.lock);
    auto found = names.events.find(name);
    // A name whose event has gone may still be in the map; the failed lock() makes it count as not
    // found.
    std::shared_ptr<CEventObject> existing = found != names.events.end() ? found->second.lock() : nullptr;
    if (!existing) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return platform::kernel::AddHandle(existing);
}

BOOL SetEvent(HANDLE event)
{
    auto object = platform::kernel::FindObjectOf<CEventObject>(event);
    if (!object) {
        return FALSE;
    }
    object->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event)
{
    auto object = platform::kernel::FindObjectOf<CEventObject>(event);
    if (!object) {
        return FALSE;
    }
    object->Reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<CWaitableObject>> objects;
    if (!FindWaitables(count, handles, objects)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    // A wait for all cannot take one auto-reset signal twice, so repeats are refused. A wait for
    // any takes a single signal and allows them.
    if (waitAll && HasRepeats(objects)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    return WaitForObjects(objects, waitAll != FALSE, milliseconds);
}

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // Nothing else can reach this mutex and condition, and the predicate is false throughout, so
    // only the deadline ends the wait.
    std::mutex mutex;
    std::condition_variable condition;
    std::unique_lock lock(mutex);
    platform::WaitForClockDeadline(condition, lock, platform::GetDeadlineAfter(milliseconds),
                                   [] { return false; });
}
