// Stops the thread that enters it until the test opens it, and lets the test wait until a thread
// is inside.
#pragma once

#include "support/Patience.h"

#include <condition_variable>
#include <mutex>

struct CThreadHold
{
    // Called on the thread to be held: returns once the hold is open.
    void Enter()
    {
        std::unique_lock<std::mutex> guard(lock);
        entered = true;
        changed.notify_all();
        changed.wait(guard, [&] { return open; });
    }

    // False when no thread came within the patience.
    bool AwaitEntered()
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, kPatience, [&] { return entered; });
    }

    void Open()
    {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        changed.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
};
