// Signals threads' handles once the threads are gone from the host, not merely once their
// functions have returned: a host thread still runs its exit after that (thread-local destructors,
// the C library's and the sanitizers' clean-up), and whoever waits for a thread and then starts
// another must never hold both.
//
// A thread hands itself to the reaper as the last thing it does, once its thread-local objects
// are gone (a destructor of host thread data, which the C library runs after those). The
// reaper's own thread, started with the process's first thread, watches the threads handed to it
// until the host no longer lists them (/proc/self/task), then signals their handles with their
// exit codes. It never ends.
#pragma once

#include "core/ThreadObject.h"
#include "platform/Types.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/types.h>
#include <vector>

namespace platform::kernel {

class CThreadReaper
{
public:
    // The process's reaper; never destroyed, since threads may end while the process exits.
    static CThreadReaper& GetInstance();

    // Starts the reaper's thread when it does not run yet; false when it cannot be started.
    bool Start();
    // Called on a thread whose function returned the exit code: the thread is handed over when
    // its thread-local objects have gone.
    void AddEnding(std::shared_ptr<CThreadObject> thread, DWORD exitCode);

private:
    struct CEnded
    {
        std::shared_ptr<CThreadObject> thread;
        DWORD exitCode = 0;
        pid_t hostThreadId = 0;
    };

    CThreadReaper();
    static void OnThreadDataGone(void* ended);
    void AddEnded(std::unique_ptr<CEnded> ended);
    void Run();

    std::mutex m_lock;
    std::condition_variable m_added;
    std::vector<CEnded> m_ended; // handed over and not yet taken by the reaper's thread
    bool m_started = false;
    // Host thread data whose destructor hands the thread over.
    pthread_key_t m_endingKey{};
};

} // namespace platform::kernel
