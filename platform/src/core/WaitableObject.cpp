#include "core/WaitableObject.h"

namespace platform::kernel {

namespace {

struct CWaitState
{
    std::mutex lock;
    std::condition_variable condition;
};

// Never destroyed: threads still running at exit may wait.
CWaitState& GetWaitState()
{
    static auto* state = new CWaitState;
    return *state;
}

} // namespace

std::mutex& GetWaitLock()
{
    return GetWaitState().lock;
}

std::condition_variable& GetWaitCondition()
{
    return GetWaitState().condition;
}

} // namespace platform::kernel
