// CPictureDownloadPool: the downloads of every web picture cell of the program (call 171), run on a
// few request managers of its own ("lanes") whatever the number of cells: a list of ten thousand
// rows holds the descriptors and threads of kLaneCount downloads, not of ten thousand. Cells
// stand for their downloads with tickets (shell/WebPictureDownload.h), which hold nothing of the
// network.
//
// How a picture travels (the thread of each step in brackets):
//  1. [UI] Enqueue puts a ticket at the end of the waiting list.
//  2. [dispatcher] The pool's one thread, started by the first ticket, takes the first waiting
//     ticket whenever a lane is free, gives it the lane (the lane's request manager is made on
//     its first use) and submits the lane's download request with the ticket's URL.
//  3. [request worker or cache] The lane's callback tells the ticket's sink of the answer, then
//     frees the lane for the next ticket. A call that could not be submitted is told as one that
//     got no answer (-1000), by the dispatcher.
//  4. [dispatcher] A ticket gives up one call's time-out (kGiveUpMilliseconds) after it was
//     enqueued, told as one that got no answer (-1000), waiting or on its lane (whose call is then
//     cancelled), unless a lane got an answer meanwhile: the time then counts from that answer,
//     and a ticket that has its lane keeps the time it had when the lane took it. Each picture
//     thus waits no longer than a call of its own would, as each cell once had: without it the
//     tickets behind lanes that hang on a host that does not answer would take the lanes in turn
//     and hang one time-out after another, and a page of pictures that show the busy state would
//     hold the pen for two time-outs or more (fifteen thumbnails over eight lanes: twenty seconds).
//     While the lanes get answers, however slowly, the tickets behind wait their turn.
// Withdraw takes a waiting ticket off the list, or cancels its lane's call; it does not return
// while the sink is being told of that ticket (by its lane, or by the dispatcher giving it up),
// and the sink is not told of it afterwards. A lane is free again only once its call has ended or
// been cancelled, so no answer ever reaches the next ticket of a lane.
//
// Locks: the pool's lock guards the waiting list, the tickets' places and the lanes' tickets; a
// lane's submit lock keeps a submit and a cancel of that lane from overlapping. Neither is held
// while a sink is told, except the submit lock when a call could not be submitted.
#pragma once

#include "service/api/DownloadRequest.h"
#include "service/api/RequestManager.h"
#include "ui/PictureDownload.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <array>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

class CPictureDownloadPool
{
public:
    static constexpr int kLaneCount = 8;
    // How long a picture is waited for while no answer comes: one call's wait for its answer.
    static constexpr DWORD kGiveUpMilliseconds = CRequestManager::kAnswerWaitMilliseconds;

    // One cell's download as the pool knows it. The owner fills the sink, the URL and the busy
    // flag while the ticket is not in flight; the pool keeps the place.
    struct CTicket
    {
        IPictureSink* sink = nullptr; // not owned: the cell
        CString url;
        int showBusy = 0;

    private:
        friend class CPictureDownloadPool;
        bool waiting = false;
        std::list<CTicket*>::iterator place; // in the waiting list while waiting
        int lane = -1;                       // the lane running it, -1 for none
        ULONGLONG enqueuedAt = 0;            // on the platform clock
        ULONGLONG giveUpAt = 0;              // on its lane: when it gives up without an answer
        bool givingUp = false;               // its sink is being told it gave up
    };

    // The program's pool, made on first use.
    static CPictureDownloadPool* GetInstance();
    // The program's pool when there is one; never makes one.
    static CPictureDownloadPool* FindInstance();
    // Deletes the program's pool (at shutdown): its calls are cancelled and its thread ends.
    static void DeleteInstance();

    CPictureDownloadPool();
    ~CPictureDownloadPool();
    CPictureDownloadPool(const CPictureDownloadPool&) = delete;
    CPictureDownloadPool& operator=(const CPictureDownloadPool&) = delete;

    // False when the ticket is in flight already, its URL is empty, or the pool's thread cannot be
    // started.
    bool Enqueue(CTicket* ticket);
    // False when the ticket was not in flight.
    bool Withdraw(CTicket* ticket);
    bool IsInFlight(const CTicket* ticket);
    int GetWaitingCount();
    // Whether no ticket waits, no lane runs a call and no sink is being told that its ticket gave up.
    bool IsIdle();
    // Whether a download that shows the busy indicator waits or runs. The indicator starts only
    // once the lane has looked the picture up in the URL cache and gone to the network, so until
    // then the busy count does not tell of it.
    bool HasBusyDownload();

private:
    struct CLane
    {
        CPictureDownloadPool* pool = nullptr; // not owned: the pool holding the lane
        int index = 0;
        CTicket* ticket = nullptr; // not owned: the ticket the lane runs
        bool busy = false;
        bool telling = false; // its ticket's sink is being told the answer
        std::mutex submitLock;
        CDownloadRequest request;
        // Declared after the request: deleting the manager cancels its call while the request lives.
        std::unique_ptr<CRequestManager> manager;
    };

    static DWORD DispatcherProc(LPVOID pool);
    void RunDispatcher();
    // With the lock held: when a waiting ticket gives up, or null.
    ULONGLONG GetWaitingGiveUpTime() const;
    // With the lock held: the first time a ticket, waiting or on its lane, gives up (kNoDeadline
    // when none can).
    ULONGLONG GetNextGiveUpTime() const;
    // With the lock held: a lane whose ticket's time has come without an answer, or null.
    CLane* FindLateLane(ULONGLONG now);
    // With the lock held: tells the tickets whose time has come that they got no answer (the calls
    // of those on lanes cancelled first), the lock let go meanwhile.
    void GiveUpLateTickets(std::unique_lock<std::mutex>& lock);
    // Cancels the call of a lane whose ticket was taken from it, waiting for a callback telling
    // its sink right now; then the lane is free.
    void EndLaneCall(CLane& lane);
    // With the lock held: a lane that runs nothing, or null.
    CLane* FindFreeLane();
    void StartOnLane(CLane& lane, CTicket* ticket, const CString& url, int showBusy);
    static int OnLaneResponse(void* lane, CApiRequest* request);
    // Tells the lane's ticket, when it still has one, and frees the lane.
    void Deliver(CLane& lane, int status, const BYTE* bytes, int length);
    bool StartDispatcher();

    std::mutex m_lock;
    std::condition_variable m_changed; // a ticket waits, a lane is free, or the pool stops
    std::list<CTicket*> m_waiting;     // not owned: the cells' tickets
    std::array<CLane, kLaneCount> m_lanes;
    HANDLE m_dispatcher = nullptr; // owned
    bool m_stopping = false;
    ULONGLONG m_lastAnswerAt = 0; // when a lane last got an answer, on the platform clock
    int m_givingUpCount = 0;      // tickets whose sinks are being told they gave up
};
