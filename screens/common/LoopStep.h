// CLoopStep: a step a screen runs from the message loop instead of inside the handler that asks
// for it. A click on a control that rebuilds the control tree holding it hands the rebuild to a
// loop step, so the clicked control (and the controls that passed the click on) outlive their
// own handlers; the rebuild runs once the click has been handled.
//
// The step goes to the loop as a posted click of the step itself (ControlClick.h): asked for
// again before it ran, only the last step asked for runs, once; cancelled, or destroyed with its
// screen before the loop reached it, it never runs. UI thread only.
#pragma once

#include "ui/Widget.h"

#include <functional>

class CLoopStep : private CWidget
{
public:
    CLoopStep() = default;
    ~CLoopStep() override = default;

    // The step runs from the loop; a step asked for earlier that has not run yet is replaced.
    void Post(std::function<void()> step);
    // A step asked for and not run yet never runs.
    void Cancel();
    bool IsPosted() const { return static_cast<bool>(m_step); }

private:
    void OnClick() override;

    std::function<void()> m_step;
};
