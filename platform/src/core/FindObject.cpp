/*
 * Copies out entries under the lock, so threads sharing a handle take different positions.
 */
#include "core/FindObject.h"

namespace platform {

bool CFindObject::TakeNext(WIN32_FIND_DATAW& entry)
{
    std::lock_guard guard(m_lock);
    if (m_next >= m_entries.size()) {
        return false;
    }
    entry = m_entries[m_next++];
    return true;
}

} // namespace platform
