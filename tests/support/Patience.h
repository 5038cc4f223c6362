// How long a test waits in real time for what other threads, processes or the kernel make true.
//
// The deadline only turns a fault into a failure instead of a hang: it is far past anything a
// loaded two-core machine under the sanitizers needs, so a test never passes or fails by how
// long something took. A test waits for the condition it needs, never for a stretch of time.
#pragma once

#include <chrono>
#include <thread>

inline constexpr std::chrono::milliseconds kPatience{std::chrono::seconds(60)};
// The same, for the calls of the platform and the program that take milliseconds.
inline constexpr int kPatienceMilliseconds = static_cast<int>(kPatience.count());

// Asks again and again until the condition holds (true) or the patience runs out (false).
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds patience = kPatience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
