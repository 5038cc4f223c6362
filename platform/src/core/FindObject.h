// A folder listing behind a find handle: the entries found, handed out one by one. It is
// closed by FindClose, not CloseHandle.
#pragma once

#include "core/KernelObject.h"
#include "platform/File.h"

#include <mutex>
#include <vector>

namespace platform {

class CFindObject : public kernel::CKernelObject
{
public:
    explicit CFindObject(std::vector<WIN32_FIND_DATAW> entries) : m_entries(std::move(entries)) {}
    bool IsClosedByCloseHandle() const override { return false; }

    // The next entry, or false after the last.
    bool TakeNext(WIN32_FIND_DATAW& entry);

private:
    std::mutex m_lock;
    std::vector<WIN32_FIND_DATAW> m_entries;
    std::size_t m_next = 0; // guarded by m_lock
};

} // namespace platform
