// One thread's message queue: messages sent to it by other threads, posted messages, input,
// the quit request and its timers. WM_PAINT is not queued: Take asks the window manager for a
// window of this thread with something to repaint when nothing else is waiting.
//
// Any thread may post, send, set timers or wake the queue; only the owning thread takes from it.
// Every change bumps a generation count under the queue's lock, so a taker that found nothing
// never sleeps through a change made while it was looking.
#pragma once

#include "platform/Messages.h"
#include "platform/Timer.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class CThreadQueue;

// A SendMessageW from another thread, waiting for its result. result and done are guarded by
// the sender's queue lock.
struct CSentMessage
{
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<CThreadQueue> sender;
};

struct CQueueFilter
{
    HWND window = nullptr;
    UINT first = 0;
    UINT last = 0;

    bool Matches(HWND target, UINT message) const;
};

class CThreadQueue
{
public:
    CThreadQueue();
    CThreadQueue(const CThreadQueue&) = delete;
    CThreadQueue& operator=(const CThreadQueue&) = delete;

    // The calling thread's queue, made on first use and shut down when the thread ends.
    static std::shared_ptr<CThreadQueue> GetCurrent();
    // The calling thread's queue if it has one already.
    static std::shared_ptr<CThreadQueue> FindCurrent();

    bool IsOwnedByCurrentThread() const { return m_thread == std::this_thread::get_id(); }

    // Return false when the owning thread has ended.
    bool Post(const MSG& message);
    bool PostInput(const MSG& message);
    // Puts messages at the front of the input, in their order (what queued text expands to).
    void PushInputFront(const std::vector<MSG>& messages);
    void PostQuit(int exitCode);

    // Sends from the calling thread to this queue's thread and waits for the result, handling
    // messages sent to the calling thread meanwhile. Returns 0 when the thread has ended.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The core of GetMessageW (wait) and PeekMessageW (no wait). Handles sent messages on the
    // way. Returns false when nothing matched and waiting was not asked for.
    bool Take(MSG* out, const CQueueFilter& filter, bool remove, bool wait);
    // Waits until there is something to take; handles sent messages.
    void WaitForWork();
    // Whether anything is waiting (posted, input, quit, sent, paint, a due timer).
    bool HasWork();

    UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
    bool KillTimer(HWND window, UINT_PTR id);
    void KillTimersOf(HWND window);
    // Whether a timer is set whose period is at most this long.
    bool HasTimerOfAtMost(UINT period);
    void DropMessagesFor(HWND window);

    // Something the queue does not hold itself (an update area, the clock) changed.
    void Wake();

    // The owning thread ended: pending senders get 0 and nothing more is accepted.
    void Shut();

private:
    struct Timer
    {
        HWND window;
        UINT_PTR id;
        UINT elapse;
        TIMERPROC procedure;
        std::uint64_t due;
    };

    bool HandleOneSent();
    bool TakeQueued(MSG* out, const CQueueFilter& filter, bool remove);
    bool TakeInputMethodMarkerLocked(MSG* marker, const CQueueFilter& filter);
    bool TakeTimer(MSG* out, const CQueueFilter& filter, bool remove);
    std::optional<std::uint64_t> NextTimerDueLocked() const;
    void ChangedLocked();
    MSG Stamp(MSG message) const;
    void Complete(const std::shared_ptr<CSentMessage>& sent, LRESULT result);

    const std::thread::id m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_generation = 0;
    bool m_alive = true;
    std::deque<MSG> m_posted;
    std::deque<MSG> m_input;
    std::deque<std::shared_ptr<CSentMessage>> m_sent;
    bool m_quit = false;
    int m_quitCode = 0;
    std::vector<Timer> m_timers;
};

} // namespace platform
