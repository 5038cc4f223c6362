// CRequestManager: runs the web-service calls of one owner, one at a time.
//
// How a call travels (the thread of each step in brackets):
//  1. [UI] The screen calls SetCallback and Submit. Each first waits up to 5 seconds for the
//     manager to be idle; a manager still busy after that refuses and changes nothing. Submit
//     then waits until the last call's worker, which left the manager idle, has ended (all it
//     does by then is return), so that a manager never holds more than one thread.
//  2. [UI] Submit lets the request Build its HTTP message. A GET that may be cached is looked up
//     in the URL cache (a job for the cache queue); anything else goes to a worker (step 5).
//  3. [cache] The look-up answers: a picture row, or a text row stored less than a minute ago,
//     is parsed as the answer, the request reads it (OnResponse) and the callback runs, all on
//     the cache thread. A stale text row is deleted first, then the call goes to a worker; no
//     row goes to a worker directly.
//  4. The manager is busy from Submit until the call has ended: while the look-up is queued or
//     running, and while a worker runs. So a second Submit can never take over the first call's
//     request, messages or answer.
//  5. [worker] A new thread marks the phone's data-charge warning as seen, brings the data
//     connection up (at most 25 seconds; failing that the status becomes -999), sends the
//     request and waits at most 10 seconds for the answer to begin and for each later piece,
//     and at most 60 seconds for the whole answer (of at most the request's body limit: a longer
//     body is left unread and the request reads the head alone), stores a 200 GET answer in the URL cache as
//     it was used (any completed exchange that is not a GET empties the cache instead), lets
//     the request read the answer and runs the callback. A failed exchange runs the callback
//     with the status unchanged (-1000 when nothing was answered).
//  6. [worker] At its end the worker asks for the connection once more and releases it, stops
//     the busy indication it started (once), and leaves the manager idle.
//
// Submit puts the request back to the state before any answer (status -1000, no error
// information, an empty record), so that a call that gets no answer never shows an earlier one.
//
// Cancel ends the call in flight: a queued look-up is taken back from the cache queue, and a
// running worker's waits (connection set-up, connect, receive) are woken through its network
// cancel, so the worker ends by itself; it is never killed. After Cancel neither OnResponse nor
// the callback runs for that call, and nothing touches its request any more: the worker and the
// cache thread use the request (its status, OnResponse, the callback) only while they hold it,
// they take it only while the call is not cancelled, and Cancel does not return while another
// thread holds it, however long its wait for the worker lasted. The worker's thread handle is
// closed once, by the manager; deleting a manager cancels its call and waits until nothing of it
// runs any more.
//
// The callback runs on the worker or the cache thread; a screen hands over to the UI thread
// from there (a window timer).
#pragma once

#include "platform/NetCancel.h"
#include "platform/Types.h"
#include "service/api/ApiRequest.h"
#include "service/api/CacheJob.h"
#include "service/http/HttpClient.h"
#include "service/http/HttpRequest.h"
#include "service/http/HttpResponse.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

class IBusyIndication;

class CRequestManager
{
public:
    // The result is ignored.
    using RequestCallback = int (*)(void* userData, CApiRequest* request);

    static constexpr DWORD kBusyWaitMilliseconds = 5000;
    static constexpr DWORD kCancelWaitMilliseconds = 20000;
    static constexpr int kAnswerWaitMilliseconds = 10000;
    static constexpr int kAnswerTimeLimitMilliseconds = 60000;

    // The program's manager used by the screens, made on first use and destroyed at exit.
    static CRequestManager* GetInstance();

    CRequestManager();
    virtual ~CRequestManager();
    CRequestManager(const CRequestManager&) = delete;
    CRequestManager& operator=(const CRequestManager&) = delete;

    // False when the manager stays busy for 5 seconds or the callback is null.
    bool SetCallback(void* userData, RequestCallback callback);
    // True when the request went to the cache or to a worker. The request stays the caller's
    // and must live until its callback has returned or Cancel has returned; after that the
    // manager never touches it, also while its worker is still ending.
    bool Submit(CApiRequest* request, int showBusy);
    // False when no call is in flight.
    bool Cancel();
    // Cancel, only when the call in flight is this request; false otherwise.
    bool CancelRequest(const CApiRequest* request);
    bool IsBusy();

private:
    enum Phase
    {
        kIdle,
        kLookingUp,
        kRunning,
    };

    bool WaitUntilIdle();
    // With the manager idle: waits until the last call's worker has ended and closes it.
    void AwaitLastWorker();
    // Starts a worker when the manager is in the given phase and the call was not cancelled.
    bool StartThread(Phase from);
    static DWORD ThreadProc(LPVOID manager);
    void RunWorker();
    // One exchange; true when an answer was received and split.
    bool PerformExchange(CHttpRequest& request, CHttpResponse& response);
    static int OnCacheLookupDone(void* owner, CCacheJob* job);
    static int OnCacheEntryDeleted(void* owner);
    void AnswerFromCache(CCacheJob& job);
    // The look-up found nothing to use: the call goes to a worker, or, when none can be
    // started, ends with its status unchanged.
    void SendAfterLookup();
    // The call's request for the calling thread's use, or null once the call is cancelled;
    // Cancel waits until it is given back. Given back, it is the caller's alone: the manager
    // forgets it.
    CApiRequest* TakeRequest();
    void GiveBackRequest();
    // Ends the call with the answer read into the request, or, without one, with the status
    // given (none: the status as it is); then the callback, unless the call was cancelled
    // meanwhile. Nothing when it is cancelled already.
    void CompleteCall(CHttpResponse* answer, std::optional<int> statusWithoutAnswer = std::nullopt);
    // With the lock held: ends the cancelled worker's waits and waits for it a bounded time.
    void AwaitCancelledWorker(std::unique_lock<std::mutex>& lock);
    // With the lock held.
    void BecomeIdle();
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_acquire) != 0; }
    static bool IsGet(const CHttpRequest& message);
    CString GetCacheTable() const;
    // Deletes the URL cache's row of the call under way (its answer did not read).
    void ForgetCachedAnswer();

    std::mutex m_lock;
    RequestCallback m_callback = nullptr;
    void* m_userData = nullptr;       // not owned
    CApiRequest* m_current = nullptr; // not owned
    // What the exchange needs of the request, copied at Submit: the worker reads these, never the
    // request, outside TakeRequest.
    int m_cacheMode = 0;
    int m_imageFlag = 0;
    int m_bodyLimit = CApiRequest::kXmlAnswerBodyLimit;
    // The thread that holds the request (TakeRequest), 0 for none; signalled when it is given back.
    DWORD m_requestHolder = 0;
    std::condition_variable m_requestGivenBack;
    // The latest worker; waited for and closed by the manager at the next Submit, after Cancel's
    // wait, or when the manager goes.
    HANDLE m_worker = nullptr; // owned
    DWORD m_workerThreadId = 0;
    CHttpRequest m_requestMessage;
    CHttpResponse m_responseMessage;
    // The client of every exchange, kept from one to the next so that its receive buffer, once
    // grown to the size of the answers, is not allocated and faulted in again for each. Only the
    // worker that runs the exchange touches it.
    CHttpClient m_client;
    std::atomic<int> m_cancelled{0};
    int m_showBusy = 0;
    // Written under the lock; IsBusy reads it without, so a caller polling for the end of a
    // call never holds the lock the ending call needs.
    std::atomic<Phase> m_phase{kIdle};
    // Signalled while the manager is idle.
    HANDLE m_idle = nullptr;           // owned
    IBusyIndication* m_busy = nullptr; // not owned: the indication the running worker started
    platform::CNetCancel m_netCancel;
    bool m_winsockStarted = false;
};
