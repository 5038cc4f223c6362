/*
 * Carries messages between threads: other threads append to a queue under its lock, and the owning
 * thread picks them up in Take. Each pass of Take handles sent messages first, then looks for
 * posted messages, input, a quit request, paint and due timers, in that order. A sender waits in
 * Send on its own queue's condition, not the target's, until the target has run the window
 * procedure and Complete hands the result back.
 */
#include "window/ThreadQueue.h"

#include "platform/Clock.h"

#include "window/InputRouter.h"
#include "window/WindowManager.h"

#include <algorithm>

namespace platform {

namespace {

// Owns the calling thread's queue; when the thread ends its windows go and senders are freed.
struct CQueueHolder
{
    std::shared_ptr<CThreadQueue> queue;

    ~CQueueHolder()
    {
        if (queue) {
            CWindowManager::GetInstance().ForgetThread(queue.get());
            queue->Shut();
        }
    }
};

thread_local CQueueHolder t_holder;

} // namespace

// A null window accepts every target, and 0 for both bounds accepts every message; otherwise both
// ends count, so 0x100 to 0x108 takes 0x108 but not 0x109.
bool CQueueFilter::Matches(HWND target, UINT message) const
{
    if (window && target != window) {
        return false;
    }
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

CThreadQueue::CThreadQueue() : m_thread(std::this_thread::get_id())
{}

std::shared_ptr<CThreadQueue> CThreadQueue::GetCurrent()
{
    if (!t_holder.queue) {
        t_holder.queue = std::make_shared<CThreadQueue>();
    }
    return t_holder.queue;
}

std::shared_ptr<CThreadQueue> CThreadQueue::FindCurrent()
{
    return t_holder.queue;
}

// The caller must hold m_mutex. The new generation tells Take to look again; the notification also
// wakes an owner blocked in Send.
void CThreadQueue::ChangedLocked()
{
    ++m_generation;
    m_changed.notify_all();
}

MSG CThreadQueue::Stamp(MSG message) const
{
    message.time = static_cast<DWORD>(GetClockMilliseconds());
    return message;
}

bool CThreadQueue::Post(const MSG& message)
{
    std::lock_guard lock(m_mutex);
    if (!m_alive) {
        return false;
    }
    m_posted.push_back(Stamp(message));
    ChangedLocked();
    return true;
}

bool CThreadQueue::PostInput(const MSG& message)
{
    std::lock_guard lock(m_mutex);
    if (!m_alive) {
        return false;
    }
    m_input.push_back(Stamp(message));
    ChangedLocked();
    return true;
}

void CThreadQueue::PushInputFront(const std::vector<MSG>& messages)
{
    std::lock_guard lock(m_mutex);
    // Pushing in reverse keeps the order: for A, B the loop pushes B, then A, and A ends up first.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        m_input.push_front(Stamp(*it));
    }
    ChangedLocked();
}

// Quit is a flag, not a queued message, so TakeQueued can hand out posted messages before it; a
// second call before it is taken replaces the exit code.
void CThreadQueue::PostQuit(int exitCode)
{
    std::lock_guard lock(m_mutex);
    m_quit = true;
    m_quitCode = exitCode;
    ChangedLocked();
}

void CThreadQueue::Wake()
{
    std::lock_guard lock(m_mutex);
    ChangedLocked();
}

LRESULT CThreadQueue::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::shared_ptr<CThreadQueue> self = GetCurrent();
    auto sent = std::make_shared<CSentMessage>();
    sent->window = window;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    sent->sender = self;
    {
        std::lock_guard lock(m_mutex);
        if (!m_alive) {
            return 0;
        }
        m_sent.push_back(sent);
        ChangedLocked();
    }
    for (;;) {
        {
            // The result is guarded by this thread's own lock, the one Complete takes. The
            // target's lock is already released, so sending to one's own queue works too.
            std::lock_guard lock(self->m_mutex);
            if (sent->done) {
                return sent->result;
            }
        }
        // Serving incoming sends while waiting lets two threads send to each other without both
        // blocking forever.
        if (self->HandleOneSent()) {
            continue;
        }
        // Both conditions are checked again under the lock that Complete and Send need to change
        // them, so a wake-up cannot slip in between check and wait.
        std::unique_lock lock(self->m_mutex);
        if (!sent->done && self->m_sent.empty()) {
            self->m_changed.wait(lock);
        }
    }
}

bool CThreadQueue::HandleOneSent()
{
    std::shared_ptr<CSentMessage> sent;
    {
        std::lock_guard lock(m_mutex);
        if (m_sent.empty()) {
            return false;
        }
        sent = std::move(m_sent.front());
        m_sent.pop_front();
    }
    // No lock is held here, so the procedure can post, send or set timers on this same queue.
    const LRESULT result =
        CWindowManager::GetInstance().CallProcedure(sent->window, sent->message, sent->wParam, sent->lParam);
    Complete(sent, result);
    return true;
}

// Takes the sender's lock, so it must not be called with that lock held; for a thread sending to
// itself that is this queue's own.
void CThreadQueue::Complete(const std::shared_ptr<CSentMessage>& sent, LRESULT result)
{
    std::lock_guard lock(sent->sender->m_mutex);
    sent->result = result;
    sent->done = true;
    sent->sender->ChangedLocked();
}

// The caller must hold m_mutex. Posted messages win over input, and quit is reported only when
// neither has a match and the filter names no window.
bool CThreadQueue::TakeQueued(MSG* out, const CQueueFilter& filter, bool remove)
{
    for (std::deque<MSG>* queue : {&m_posted, &m_input}) {
        auto it = std::find_if(queue->begin(), queue->end(), [&](const MSG& message) {
            return filter.Matches(message.hwnd, message.message);
        });
        if (it != queue->end()) {
            *out = *it;
            if (remove) {
                queue->erase(it);
            }
            return true;
        }
    }
    if (m_quit && filter.window == nullptr && filter.Matches(nullptr, WM_QUIT)) {
        *out = Stamp(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(m_quitCode), 0, 0, {0, 0}});
        if (remove) {
            m_quit = false;
        }
        return true;
    }
    return false;
}

// Takes a marker out of the input when it is the next thing to deliver. A matching posted message,
// or matching input ahead of it, goes first; the marker itself counts whatever the filter says, as
// its expansion may match.
bool CThreadQueue::TakeInputMethodMarkerLocked(MSG* marker, const CQueueFilter& filter)
{
    const auto matches = [&](const MSG& message) { return filter.Matches(message.hwnd, message.message); };
    if (std::any_of(m_posted.begin(), m_posted.end(), matches)) {
        return false;
    }
    auto it = std::find_if(m_input.begin(), m_input.end(), [&](const MSG& message) {
        return message.message == kInputMethodMessage || matches(message);
    });
    if (it == m_input.end() || it->message != kInputMethodMessage) {
        return false;
    }
    *marker = *it;
    m_input.erase(it);
    return true;
}

bool CThreadQueue::TakeTimer(MSG* out, const CQueueFilter& filter, bool remove)
{
    const std::uint64_t now = GetClockMilliseconds();
    Timer* earliest = nullptr;
    for (Timer& timer : m_timers) {
        if (timer.due <= now && filter.Matches(timer.window, WM_TIMER) &&
            (!earliest || timer.due < earliest->due)) {
            earliest = &timer;
        }
    }
    if (!earliest) {
        return false;
    }
    *out = Stamp(MSG{
        earliest->window, WM_TIMER, earliest->id, reinterpret_cast<LPARAM>(earliest->procedure), 0, {0, 0}});
    if (remove) {
        // The next period after now: a thread that fell behind gets one message, not a burst.
        earliest->due += earliest->elapse * ((now - earliest->due) / earliest->elapse + 1);
    }
    return true;
}

std::optional<std::uint64_t> CThreadQueue::NextTimerDueLocked() const
{
    std::optional<std::uint64_t> next;
    for (const Timer& timer : m_timers) {
        if (!next || timer.due < *next) {
            next = timer.due;
        }
    }
    return next;
}

bool CThreadQueue::Take(MSG* out, const CQueueFilter& filter, bool remove, bool wait)
{
    for (;;) {
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(m_mutex);
            // Read before looking, so a change made during the search differs from it: seen is 7,
            // a Post makes it 8, and the wait below ends at once.
            seen = m_generation;
        }
        if (HandleOneSent()) {
            continue;
        }
        MSG marker{};
        bool expand = false;
        {
            std::lock_guard lock(m_mutex);
            expand = TakeInputMethodMarkerLocked(&marker, filter);
            if (!expand && TakeQueued(out, filter, remove)) {
                return true;
            }
        }
        if (expand) {
            // The marker is taken out even when only peeking; its expansion goes to the front and
            // the next pass picks from it.
            PushInputFront(ExpandInputMethodMessage(marker));
            continue;
        }
        HWND toPaint = nullptr;
        // Asked without the queue's lock: DestroyWindow locks the manager and then a queue, and
        // the opposite order could deadlock.
        if (CWindowManager::GetInstance().FindWindowToPaint(this, filter, &toPaint)) {
            *out = Stamp(MSG{toPaint, WM_PAINT, 0, 0, 0, {0, 0}});
            return true;
        }
        std::unique_lock lock(m_mutex);
        if (TakeTimer(out, filter, remove)) {
            return true;
        }
        if (!wait) {
            return false;
        }
        const std::optional<std::uint64_t> due = NextTimerDueLocked();
        WaitForClockDeadline(m_changed, lock, due ? *due : kNoDeadline, [&] { return m_generation != seen; });
    }
}

void CThreadQueue::WaitForWork()
{
    MSG message{};
    Take(&message, CQueueFilter{}, false, true);
}

bool CThreadQueue::HasWork()
{
    MSG message{};
    return Take(&message, CQueueFilter{}, false, false);
}

UINT_PTR CThreadQueue::SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure)
{
    std::lock_guard lock(m_mutex);
    // At least 1, because TakeTimer divides by it.
    const UINT period = std::max(elapse, 1u);
    const std::uint64_t due = GetClockMilliseconds() + period;
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    // The same window and id restart the existing timer rather than adding a second one.
    if (it != m_timers.end()) {
        *it = Timer{window, id, period, procedure, due};
    } else {
        m_timers.push_back(Timer{window, id, period, procedure, due});
    }
    ChangedLocked();
    return id;
}

bool CThreadQueue::KillTimer(HWND window, UINT_PTR id)
{
    std::lock_guard lock(m_mutex);
    const auto removed =
        std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    return removed > 0;
}

void CThreadQueue::KillTimersOf(HWND window)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == window; });
}

bool CThreadQueue::HasTimerOfAtMost(UINT period)
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& timer) { return timer.elapse <= period; });
}

// Sent messages stay: each has a sender blocked until Complete answers it.
void CThreadQueue::DropMessagesFor(HWND window)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_posted, [&](const MSG& message) { return message.hwnd == window; });
    std::erase_if(m_input, [&](const MSG& message) { return message.hwnd == window; });
}

void CThreadQueue::Shut()
{
    std::deque<std::shared_ptr<CSentMessage>> pending;
    {
        std::lock_guard lock(m_mutex);
        m_alive = false;
        // Swapped under the same lock that clears m_alive, so no send can slip in afterwards
        // unanswered. Completing waits until the lock is released, because Complete locks the
        // sender's queue.
        pending.swap(m_sent);
        m_posted.clear();
        m_input.clear();
        m_timers.clear();
        ChangedLocked();
    }
    for (const auto& sent : pending) {
        Complete(sent, 0);
    }
}

} // namespace platform
