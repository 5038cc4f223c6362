/*
 * Keeps the program's own path behind a lock and copies it into callers' buffers, cut short where
 * it does not fit. SetModulePath has to run first; until then a query fails.
 */
#include "platform/Module.h"

#include "platform/Error.h"

#include <mutex>
#include <string>

namespace {

struct CModuleState
{
    std::mutex lock;
    std::u16string path; // none until the program gives its path
};

CModuleState& GetModuleState()
{
    // Not deleted, so the state can still be used while other static objects are destroyed at
    // exit.
    static auto* state = new CModuleState;
    return *state;
}

} // namespace

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    if (module != nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Copied under the lock, so the work on the caller's buffer is done without holding it.
    std::u16string path;
    {
        CModuleState& state = GetModuleState();
        std::lock_guard guard(state.lock);
        path = state.path;
    }
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    // The end zero needs room too: a path of 10 characters with size 5 gives 4 characters and a
    // zero, and returns 5.
    if (path.size() + 1 > size) {
        path.copy(fileName, size - 1);
        fileName[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    path.copy(fileName, path.size());
    fileName[path.size()] = 0;
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
}

namespace platform {

void SetModulePath(const WCHAR* phonePath)
{
    CModuleState& state = GetModuleState();
    std::lock_guard guard(state.lock);
    state.path = phonePath != nullptr ? phonePath : u"";
}

} // namespace platform
