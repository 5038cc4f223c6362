/*
 * Carries the record of an ending thread to the reaper's own thread. AddEnding parks the record in
 * host thread data, whose destructor queues it under m_lock; Run moves it to a private list, polls
 * the host and calls End.
 */
#include "core/ThreadReaper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform::kernel {

namespace {

// How often the reaper looks again at threads that are still ending.
constexpr std::chrono::microseconds kExitCheckInterval{200};

// False once the host thread has left the process (or when the host does not list its threads).
bool IsListedByHost(pid_t hostThreadId)
{
    char path[48];
    std::snprintf(path, sizeof(path), "/proc/self/task/%d", static_cast<int>(hostThreadId));
    return access(path, F_OK) == 0;
}

} // namespace

CThreadReaper& CThreadReaper::GetInstance()
{
    static auto* reaper = new CThreadReaper;
    return *reaper;
}

// The lock keeps two first callers from starting two reapers. The flag is set only after the
// thread exists, so a later call can try again after a failure.
bool CThreadReaper::Start()
{
    std::lock_guard guard(m_lock);
    if (m_started) {
        return true;
    }
    try {
        std::thread([this] { Run(); }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    m_started = true;
    return true;
}

CThreadReaper::CThreadReaper()
{
    pthread_key_create(&m_endingKey, OnThreadDataGone);
}

void CThreadReaper::AddEnding(std::shared_ptr<CThreadObject> thread, DWORD exitCode)
{
    // gettid() has to be called here, on the ending thread itself, as the reaper could not find
    // the id out later.
    auto ended = std::make_unique<CEnded>(CEnded{std::move(thread), exitCode, gettid()});
    // The thread data owns the record only if this succeeds, hence the release afterwards. On
    // failure the record is queued at once.
    if (pthread_setspecific(m_endingKey, ended.get()) == 0) {
        // Handed over by OnThreadDataGone.
        ended.release();
        return;
    }
    AddEnded(std::move(ended));
}

void CThreadReaper::OnThreadDataGone(void* ended)
{
    GetInstance().AddEnded(std::unique_ptr<CEnded>(static_cast<CEnded*>(ended)));
}

void CThreadReaper::AddEnded(std::unique_ptr<CEnded> ended)
{
    {
        std::lock_guard guard(m_lock);
        m_ended.push_back(std::move(*ended));
    }
    m_added.notify_one();
}

void CThreadReaper::Run()
{
    std::vector<CEnded> ending;
    std::unique_lock lock(m_lock);
    for (;;) {
        const auto added = [this] { return !m_ended.empty(); };
        // With nothing to watch, the reaper sleeps until a thread is handed over. Otherwise it
        // wakes every 200 microseconds, because a host thread's exit notifies nobody here.
        if (ending.empty()) {
            m_added.wait(lock, added);
        } else {
            m_added.wait_for(lock, kExitCheckInterval, added);
        }
        std::move(m_ended.begin(), m_ended.end(), std::back_inserter(ending));
        m_ended.clear();
        // Unlocked for the checks, so that ending threads can queue themselves meanwhile and End
        // takes the wait lock without m_lock being held.
        lock.unlock();
        std::erase_if(ending, [](const CEnded& ended) {
            if (IsListedByHost(ended.hostThreadId)) {
                return false;
            }
            ended.thread->End(ended.exitCode);
            return true;
        });
        lock.lock();
    }
}

} // namespace platform::kernel
