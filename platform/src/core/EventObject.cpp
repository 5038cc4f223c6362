/*
 * Changes an event's signal under the wait lock, waking waiting threads when it is set; TakeSignal
 * takes no lock itself, so its caller must hold it.
 */
#include "core/EventObject.h"

namespace platform::kernel {

void CEventObject::Set()
{
    std::lock_guard guard(GetWaitLock());
    m_signalled = true;
    GetWaitCondition().notify_all();
}

void CEventObject::Reset()
{
    std::lock_guard guard(GetWaitLock());
    m_signalled = false;
}

void CEventObject::TakeSignal()
{
    if (!m_manualReset) {
        m_signalled = false;
    }
}

} // namespace platform::kernel
