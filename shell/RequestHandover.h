// CRequestHandover: brings a finished web-service call from the thread that ran its callback (a
// request worker, or the cache queue's worker) to the UI thread, where its owner handles it.
//
// In order:
// 1. [UI] The owner (a screen) embeds one handover, made with the owner and its receiver, and
//    submits through it (Submit): the request manager calls back into the handover.
// 2. [worker] The callback posts WM_REQUEST_HANDOVER to the main window with the handover's
//    ticket, the serial of the submit it answers and the request; nothing else happens on the
//    worker.
// 3. [UI] The main window's procedure passes the message to Dispatch, which finds the handover
//    by its ticket and calls the receiver with the request, unless the owner submitted again
//    since: an answer is matched to its submit by the serial, never by the request's address, so
//    a request submitted again never takes its earlier call's answer as the new one's.
// A handover that is destroyed first (its screen was deleted) takes its ticket out of the table,
// so a message still queued for it is dropped; the destructor also cancels its call when the
// manager still runs it, so no worker reads a request that is gone.
#pragma once

#include "platform/Messages.h"
#include "platform/Types.h"

#include <atomic>
#include <cstdint>

class CApiRequest;
class CRequestManager;

#define WM_REQUEST_HANDOVER (WM_USER + 4)

class CRequestHandover
{
public:
    // Called on the UI thread with the finished request.
    using Receiver = void (*)(void* owner, CApiRequest* request);

    CRequestHandover(void* owner, Receiver receiver);
    ~CRequestHandover();
    CRequestHandover(const CRequestHandover&) = delete;
    CRequestHandover& operator=(const CRequestHandover&) = delete;

    // SetCallback and Submit on the program's request manager (or the one given); false when the
    // manager refused (another call still ran after 5 seconds).
    bool Submit(CApiRequest* request, int showBusy, CRequestManager* manager = nullptr);
    // The request manager's callback: posts the hand-over. Any thread.
    static int OnRequestDone(void* handover, CApiRequest* request);
    // The UI thread's half: the receiver of the ticket's handover, when it still exists and the
    // answer belongs to its latest submit.
    static void Dispatch(WPARAM ticketAndSerial, LPARAM request);

private:
    void* m_owner; // not owned: the screen that embeds this handover
    Receiver m_receiver;
    std::uint32_t m_ticket;
    // Counts the submits; written on the UI thread before each, read by the callback's thread.
    std::atomic<std::uint32_t> m_serial{0};
    CApiRequest* m_submitted = nullptr;   // not owned: the last request submitted
    CRequestManager* m_manager = nullptr; // not owned: where it was submitted
};
