/*
 * Downloads pictures for queued tickets over a fixed set of lanes and reports the answers to the
 * tickets' sinks. Enqueue puts a ticket on the waiting list; a single dispatcher thread moves it
 * to a free lane, submits the request and gives up tickets that take too long. Answers come back
 * through OnLaneResponse to Deliver, which calls the sink and frees the lane. m_lock guards the
 * list, the tickets and the lanes' state, and is released around sink calls, submits and cancels.
 * The pool does not own tickets; Withdraw takes one back.
 */
#include "shell/PictureDownloadPool.h"

#include "platform/Clock.h"
#include "platform/Handle.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

#include <algorithm>

namespace {

std::mutex g_instanceLock;
CPictureDownloadPool* g_instance = nullptr; // owned

} // namespace

CPictureDownloadPool* CPictureDownloadPool::GetInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (g_instance == nullptr) {
        g_instance = new CPictureDownloadPool();
    }
    return g_instance;
}

CPictureDownloadPool* CPictureDownloadPool::FindInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance;
}

void CPictureDownloadPool::DeleteInstance()
{
    CPictureDownloadPool* pool = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_instanceLock);
        pool = g_instance;
        g_instance = nullptr;
    }
    // Runs outside g_instanceLock, because the destructor waits for the dispatcher, and a sink
    // called from there may ask for the instance.
    delete pool;
}

CPictureDownloadPool::CPictureDownloadPool()
{
    for (int i = 0; i < kLaneCount; ++i) {
        m_lanes[static_cast<std::size_t>(i)].pool = this;
        m_lanes[static_cast<std::size_t>(i)].index = i;
    }
}

CPictureDownloadPool::~CPictureDownloadPool()
{
    HANDLE dispatcher = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
        dispatcher = m_dispatcher;
        m_dispatcher = nullptr;
        for (CTicket* ticket : m_waiting) {
            ticket->waiting = false;
        }
        m_waiting.clear();
    }
    m_changed.notify_all();
    if (dispatcher != nullptr) {
        // The dispatcher must be gone before the lanes are torn down, or it could start a call on
        // a lane already reset.
        WaitForSingleObject(dispatcher, INFINITE);
        CloseHandle(dispatcher);
    }
    for (CLane& lane : m_lanes) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (lane.ticket != nullptr) {
                lane.ticket->lane = -1;
                lane.ticket = nullptr;
            }
        }
        // Cancels a call still running and waits until nothing of it runs.
        lane.manager.reset();
    }
}

bool CPictureDownloadPool::Enqueue(CTicket* ticket)
{
    if (ticket == nullptr || ticket->url.IsEmpty()) {
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // StartDispatcher comes last so that a refused ticket starts no thread. A ticket keeps its
        // lane while Deliver tells its sink, so queuing it again from that call fails.
        if (m_stopping || ticket->waiting || ticket->lane >= 0 || !StartDispatcher()) {
            return false;
        }
        ticket->place = m_waiting.insert(m_waiting.end(), ticket);
        ticket->waiting = true;
        ticket->enqueuedAt = platform::GetClockMilliseconds();
    }
    m_changed.notify_all();
    return true;
}

bool CPictureDownloadPool::StartDispatcher()
{
    if (m_dispatcher != nullptr) {
        return true;
    }
    // Runs under m_lock, so the new thread cannot look at the list before Enqueue has added its
    // ticket. After a failure the next Enqueue tries again.
    m_dispatcher = CreateThread(nullptr, 0, DispatcherProc, this, 0, nullptr);
    return m_dispatcher != nullptr;
}

bool CPictureDownloadPool::Withdraw(CTicket* ticket)
{
    if (ticket == nullptr) {
        return false;
    }
    CLane* lane = nullptr;
    {
        std::unique_lock<std::mutex> guard(m_lock);
        if (ticket->givingUp) {
            // The ticket is off both list and lane, but the dispatcher is still busy telling its
            // sink. A sink must not withdraw its own ticket from that call, or it would wait for
            // itself.
            m_changed.wait(guard, [ticket] { return !ticket->givingUp; });
            return true;
        }
        if (ticket->waiting) {
            m_waiting.erase(ticket->place);
            ticket->waiting = false;
            return true;
        }
        if (ticket->lane < 0) {
            return false;
        }
        lane = &m_lanes[static_cast<std::size_t>(ticket->lane)];
        // From here the lane's callback tells nobody; the lane stays taken until its call is over.
        lane->ticket = nullptr;
        ticket->lane = -1;
    }
    // Must run without m_lock: Cancel waits for a callback, and that callback takes m_lock in
    // Deliver.
    EndLaneCall(*lane);
    return true;
}

// Expects lane.ticket to be null already. StartOnLane holds submitLock from its ticket check
// through Submit, so this either cancels a submitted call or runs before the check, which then
// finds the ticket gone. busy is cleared after the cancel, so the dispatcher cannot reuse the lane
// while the old call is ending.
void CPictureDownloadPool::EndLaneCall(CLane& lane)
{
    {
        std::lock_guard<std::mutex> submit(lane.submitLock);
        if (lane.manager) {
            // Waits for a callback that is telling the sink right now.
            lane.manager->Cancel();
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        lane.busy = false;
    }
    m_changed.notify_all();
}

bool CPictureDownloadPool::IsInFlight(const CTicket* ticket)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return ticket != nullptr && (ticket->waiting || ticket->lane >= 0 || ticket->givingUp);
}

int CPictureDownloadPool::GetWaitingCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_waiting.size());
}

bool CPictureDownloadPool::IsIdle()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // busy stays set while a detached call is being cancelled, and m_givingUpCount covers tickets
    // already off the list and the lanes whose sinks are still being told.
    return m_waiting.empty() && m_givingUpCount == 0 &&
           std::none_of(m_lanes.begin(), m_lanes.end(), [](const CLane& lane) { return lane.busy; });
}

bool CPictureDownloadPool::HasBusyDownload()
{
    const auto showsBusy = [](const CTicket* ticket) { return ticket != nullptr && ticket->showBusy != 0; };
    std::lock_guard<std::mutex> guard(m_lock);
    return std::any_of(m_waiting.begin(), m_waiting.end(), showsBusy) ||
           std::any_of(m_lanes.begin(), m_lanes.end(),
                       [&](const CLane& lane) { return showsBusy(lane.ticket); });
}

DWORD CPictureDownloadPool::DispatcherProc(LPVOID pool)
{
    static_cast<CPictureDownloadPool*>(pool)->RunDispatcher();
    return 0;
}

CPictureDownloadPool::CLane* CPictureDownloadPool::FindFreeLane()
{
    for (CLane& lane : m_lanes) {
        if (!lane.busy) {
            return &lane;
        }
    }
    return nullptr;
}

// An answer from the host restarts the wait: for a ticket enqueued at 1000 and a last answer at
// 4000, the limit is 4000 plus kGiveUpMilliseconds.
ULONGLONG CPictureDownloadPool::GetWaitingGiveUpTime() const
{
    if (m_waiting.empty()) {
        return platform::kNoDeadline;
    }
    // The list is in the order of enqueuing: its first ticket is the first to give up.
    return std::max(m_waiting.front()->enqueuedAt, m_lastAnswerAt) + kGiveUpMilliseconds;
}

ULONGLONG CPictureDownloadPool::GetNextGiveUpTime() const
{
    ULONGLONG next = GetWaitingGiveUpTime();
    for (const CLane& lane : m_lanes) {
        if (lane.ticket != nullptr && !lane.telling) {
            next = std::min(next, lane.ticket->giveUpAt);
        }
    }
    return next;
}

CPictureDownloadPool::CLane* CPictureDownloadPool::FindLateLane(ULONGLONG now)
{
    for (CLane& lane : m_lanes) {
        if (lane.ticket != nullptr && !lane.telling && lane.ticket->giveUpAt <= now) {
            return &lane;
        }
    }
    return nullptr;
}

// Handles one late ticket a round and reads the clock and the state afresh, because the lock, held
// on entry and on return, is released during the sink call.
void CPictureDownloadPool::GiveUpLateTickets(std::unique_lock<std::mutex>& lock)
{
    while (!m_stopping) {
        const ULONGLONG now = platform::GetClockMilliseconds();
        CTicket* ticket = nullptr;
        CLane* lane = nullptr;
        if (GetWaitingGiveUpTime() <= now) {
            ticket = m_waiting.front();
            m_waiting.pop_front();
            ticket->waiting = false;
        } else if ((lane = FindLateLane(now)) != nullptr) {
            // From here the lane's callback tells nobody.
            ticket = lane->ticket;
            lane->ticket = nullptr;
            ticket->lane = -1;
        } else {
            return;
        }
        ticket->givingUp = true;
        ++m_givingUpCount;
        IPictureSink* sink = ticket->sink;
        lock.unlock();
        if (lane != nullptr) {
            EndLaneCall(*lane);
        }
        // A withdrawal meanwhile waits until this returns.
        if (sink != nullptr) {
            sink->OnResponse(-1000, nullptr, 0);
        }
        lock.lock();
        ticket->givingUp = false;
        --m_givingUpCount;
        m_changed.notify_all();
    }
}

void CPictureDownloadPool::RunDispatcher()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        // Woken by a change (a ticket to start, a time to give up that comes sooner) or at the time
        // a ticket gives up.
        const ULONGLONG giveUp = GetNextGiveUpTime();
        platform::WaitForClockDeadline(m_changed, lock, giveUp, [this, giveUp] {
            return m_stopping || (!m_waiting.empty() && FindFreeLane() != nullptr) ||
                   GetNextGiveUpTime() < giveUp;
        });
        GiveUpLateTickets(lock);
        if (m_stopping) {
            return;
        }
        CLane* lane = FindFreeLane();
        if (m_waiting.empty() || lane == nullptr) {
            continue;
        }
        CTicket* ticket = m_waiting.front();
        m_waiting.pop_front();
        ticket->waiting = false;
        ticket->lane = lane->index;
        // Fixed from here on: later answers extend the limit of waiting tickets but not of this
        // one. Time spent waiting since the last answer is already used up.
        ticket->giveUpAt = std::max(ticket->enqueuedAt, m_lastAnswerAt) + kGiveUpMilliseconds;
        lane->ticket = ticket;
        lane->busy = true;
        // Copied under the lock, since the ticket may be withdrawn and freed once it is released;
        // StartOnLane uses the pointer just for comparison.
        const CString url = ticket->url;
        const int showBusy = ticket->showBusy;
        lock.unlock();
        StartOnLane(*lane, ticket, url, showBusy);
        lock.lock();
    }
}

void CPictureDownloadPool::StartOnLane(CLane& lane, CTicket* ticket, const CString& url, int showBusy)
{
    std::lock_guard<std::mutex> submit(lane.submitLock);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (lane.ticket != ticket) {
            // Withdrawn before its call began: the withdrawal frees the lane.
            return;
        }
    }
    if (!lane.manager) {
        lane.manager = std::make_unique<CRequestManager>();
    }
    const bool submitted = lane.manager->SetCallback(&lane, OnLaneResponse) && lane.request.SetUrl(url) &&
                           lane.manager->Submit(&lane.request, showBusy);
    if (!submitted) {
        Deliver(lane, -1000, nullptr, 0);
    }
}

int CPictureDownloadPool::OnLaneResponse(void* userData, CApiRequest* request)
{
    auto* lane = static_cast<CLane*>(userData);
    if (lane == nullptr || request == nullptr) {
        return 0;
    }
    // The bytes belong to the lane's request, which the next download on this lane reuses, so a
    // sink copies what it wants to keep.
    const CDownloadResult& result = lane->request.GetDownload();
    lane->pool->Deliver(*lane, request->GetStatus(), result.GetData(), result.GetLength());
    return 0;
}

void CPictureDownloadPool::Deliver(CLane& lane, int status, const BYTE* bytes, int length)
{
    CTicket* ticket = nullptr;
    IPictureSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (status > 0) {
            // The host answers: the tickets wait their turn (GetWaitingGiveUpTime).
            m_lastAnswerAt = platform::GetClockMilliseconds();
        }
        ticket = lane.ticket;
        // The ticket was detached meanwhile. After a withdrawal or a give-up, EndLaneCall frees
        // the lane, so busy is left alone.
        if (ticket == nullptr) {
            return;
        }
        sink = ticket->sink;
        // Answered: the dispatcher no longer gives the ticket up.
        lane.telling = true;
    }
    // A withdrawal meanwhile waits in the lane's cancel (or submit lock) until this returns.
    if (sink != nullptr) {
        sink->OnResponse(status, bytes, length);
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        lane.telling = false;
        // Withdrawn during the sink call: the ticket must not be touched any more, and the
        // withdrawal frees the lane.
        if (lane.ticket != ticket) {
            return;
        }
        lane.ticket = nullptr;
        ticket->lane = -1;
        lane.busy = false;
    }
    m_changed.notify_all();
}
