/*
 * Counts milliseconds on a steady clock from the first GetQueueTime call, and turns a deadline on
 * that clock into a bounded wait.
 */
#include "window/QueueClock.h"

#include <chrono>

namespace platform {

std::uint64_t GetQueueTime()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void WaitForQueue(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                  std::optional<std::uint64_t> deadline)
{
    if (!deadline) {
        changed.wait(lock);
        return;
    }
    const std::uint64_t now = GetQueueTime();
    // A deadline already reached returns at once with the lock still held; the unsigned
    // subtraction below would otherwise wrap.
    if (*deadline > now) {
        changed.wait_for(lock, std::chrono::milliseconds(*deadline - now));
    }
}

} // namespace platform
