// CTimerRelay: brings a call from a worker thread to the UI thread. Start (any thread) sets a
// one-shot program timer of the main window; when it fires, on the UI thread, the relay kills it
// and calls the function it was made with. Deleting the relay stops a timer still running, so
// nothing is called for an owner that is gone.
#pragma once

#include "ui/Control.h"

class CTimerRelay : public CControl
{
public:
    using Target = void (*)(void* owner);

    CTimerRelay(Target target, void* owner) : m_target(target), m_owner(owner) {}
    ~CTimerRelay() override = default;

    // 0 when the timer could not be set.
    UINT Start(UINT baseId, UINT elapse) { return SetTimer(baseId, elapse); }

    void OnTimer(UINT id) override
    {
        KillTimer(id);
        m_target(m_owner);
    }

private:
    Target m_target;
    void* m_owner; // not owned
};
