// An event: signalled by Set, unsignalled by Reset or, for an auto-reset event, by the wait it
// satisfies.
#pragma once

#include "core/WaitableObject.h"

namespace platform::kernel {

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

} // namespace platform::kernel
