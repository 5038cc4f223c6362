#include "screens/common/LoopStep.h"

#include "ui/ControlClick.h"

#include <utility>

void CLoopStep::Post(std::function<void()> step)
{
    const bool queued = IsPosted();
    m_step = std::move(step);
    if (!queued && !PostControlClick(this)) {
        // The loop took nothing: the step is dropped (the member may ask again), never run under
        // the handler that asked for it.
        m_step = nullptr;
    }
}

void CLoopStep::Cancel()
{
    ForgetControlClicks(this);
    m_step = nullptr;
}

void CLoopStep::OnClick()
{
    std::function<void()> step = std::exchange(m_step, nullptr);
    if (step) {
        step();
    }
}
