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
// Withdraw takes a waiting ticket off the list, or cancels its lane's call; it does not return
// while the sink is being told of that ticket, and the sink is not told of it afterwards. A lane
// is free again only once its call has ended or been cancelled, so no answer ever reaches the
// next ticket of a lane.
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
    // Whether no ticket waits and no lane runs a call.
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
        std::mutex submitLock;
        CDownloadRequest request;
        // Declared after the request: deleting the manager cancels its call while the request lives.
        std::unique_ptr<CRequestManager> manager;
    };

    static DWORD DispatcherProc(LPVOID pool);
    void RunDispatcher();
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
};
