// The platform clock as the message queues see it: the time in milliseconds, and a wait on a
// queue's condition that ends at a deadline on that clock or when the queue is told to wake.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

std::uint64_t GetQueueTime();
void WaitForQueue(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                  std::optional<std::uint64_t> deadline);

} // namespace platform
