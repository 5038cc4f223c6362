#include "service/api/RequestManager.h"

#include "platform/DebugOutput.h"
#include "platform/Error.h"
#include "platform/Handle.h"
#include "platform/Registry.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "platform/Time.h"
#include "platform/WideString.h"
#include "platform/Winsock.h"
#include "service/api/BusyIndication.h"
#include "service/api/CacheFreshness.h"
#include "service/api/ConnectionManager.h"
#include "service/api/UrlCache.h"
#include "service/http/HttpClient.h"

namespace {

constexpr int kStatusOk = 200;

bool InitWinsock()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        return false;
    }
    if (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 2) {
        WSACleanup();
        return false;
    }
    return true;
}

// The phone asks before using a fast data network that may cost the member; the program has
// its own notice, so the phone's question is marked as answered before every exchange.
void MarkChargeWarningSeen()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Samsung\\Phone", 0, KEY_READ, &key) != ERROR_SUCCESS) {
        key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Samsung\\Phone", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr) != ERROR_SUCCESS) {
            return;
        }
    }
    const DWORD skip = 1;
    RegSetValueExW(key, u"HSDPAWarningSkip", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&skip),
                   sizeof(skip));
    RegCloseKey(key);
}

bool IsFreshRow(const CCacheJob& job)
{
    SYSTEMTIME stored;
    if (!job.GetUpdateTime(&stored)) {
        return false;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    return IsCachedTextFresh(stored, now);
}

// The program's URL cache (service/api/UrlCache.h); without one every look-up misses.
bool EnqueueCacheJob(const CCacheJob& job)
{
    IUrlCache* cache = GetUrlCache();
    return cache != nullptr && cache->Enqueue(job);
}

void ResetUrlCache()
{
    if (IUrlCache* cache = GetUrlCache()) {
        cache->Reset();
    }
}

void WithdrawCacheJobs(void* owner)
{
    if (IUrlCache* cache = GetUrlCache()) {
        cache->WithdrawJobs(owner);
    }
}

} // namespace

CRequestManager* CRequestManager::GetInstance()
{
    static CRequestManager manager;
    return &manager;
}

CRequestManager::CRequestManager()
{
    m_winsockStarted = InitWinsock();
    m_idle = CreateEventW(nullptr, TRUE, TRUE, nullptr);
}

CRequestManager::~CRequestManager()
{
    Cancel();
    // A worker that outlived Cancel's wait still uses the manager until it ends.
    AwaitLastWorker();
    WithdrawCacheJobs(this);
    if (m_idle != nullptr) {
        CloseHandle(m_idle);
    }
    if (m_winsockStarted) {
        WSACleanup();
    }
}

bool CRequestManager::WaitUntilIdle()
{
    {
        // The phase and the idle event change together under the lock, so an idle manager
        // needs no wait on the event.
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_phase == kIdle) {
            return true;
        }
    }
    if (WaitForSingleObject(m_idle, kBusyWaitMilliseconds) != WAIT_OBJECT_0) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    return m_phase == kIdle;
}

bool CRequestManager::IsBusy()
{
    return m_phase.load(std::memory_order_acquire) != kIdle;
}

void CRequestManager::BecomeIdle()
{
    m_phase = kIdle;
    SetEvent(m_idle);
}

bool CRequestManager::SetCallback(void* userData, RequestCallback callback)
{
    if (!WaitUntilIdle() || callback == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_userData = userData;
    m_callback = callback;
    return true;
}

bool CRequestManager::Submit(CApiRequest* request, int showBusy)
{
    if (!WaitUntilIdle() || request == nullptr) {
        return false;
    }
    AwaitLastWorker();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_current = request;
        m_showBusy = showBusy;
        m_cancelled.store(0, std::memory_order_release);
    }
    // A request used again must not show its last answer when this call gets none.
    request->ForgetAnswer();
    if (!request->Build(&m_requestMessage)) {
        return false;
    }
    {
        // As Build left them: some calls choose their cache use there.
        std::lock_guard<std::mutex> guard(m_lock);
        m_cacheMode = request->GetCacheMode();
        m_imageFlag = request->GetImageFlag();
        m_bodyLimit = request->GetAnswerBodyLimit();
    }
    if (m_cacheMode == CApiRequest::kCacheNever || !IsGet(m_requestMessage)) {
        return StartThread(kIdle);
    }
    CCacheJob lookup;
    lookup.SetKey(m_requestMessage.GetPathAndQuery());
    lookup.SetTableName(GetCacheTable());
    lookup.SetMode(CCacheJob::kLookup);
    lookup.SetLookupCallback(this, OnCacheLookupDone);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_phase = kLookingUp;
        ResetEvent(m_idle);
    }
    if (EnqueueCacheJob(lookup)) {
        return true;
    }
    // No look-up possible: the call goes to the network at once.
    if (StartThread(kLookingUp)) {
        return true;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    BecomeIdle();
    return false;
}

void CRequestManager::AwaitLastWorker()
{
    HANDLE worker = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        worker = m_worker;
        m_worker = nullptr;
    }
    if (worker != nullptr) {
        // It left the manager idle and only returns from there: the wait lasts as long as its exit.
        WaitForSingleObject(worker, INFINITE);
        CloseHandle(worker);
    }
}

bool CRequestManager::CancelRequest(const CApiRequest* request)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (request == nullptr || m_phase == kIdle || m_current != request) {
            return false;
        }
    }
    return Cancel();
}

bool CRequestManager::Cancel()
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_phase == kIdle) {
        return false;
    }
    m_cancelled.store(1, std::memory_order_release);
    if (m_current != nullptr) {
        m_current->SetCancelled(true);
    }
    if (m_phase == kLookingUp) {
        lock.unlock();
        WithdrawCacheJobs(this);
        lock.lock();
        if (m_phase == kLookingUp) {
            BecomeIdle();
        }
    }
    if (m_phase == kRunning) {
        AwaitCancelledWorker(lock);
    }
    // However the wait for the worker ended, a thread still inside the request leaves it before
    // the caller may delete it; none takes it again now that the call is cancelled. The request
    // is only held for reading an answer already received and for the callback, never across a
    // network wait.
    const DWORD self = GetCurrentThreadId();
    m_requestGivenBack.wait(lock, [&] { return m_requestHolder == 0 || m_requestHolder == self; });
    // From here the request is the caller's alone, even for a later Cancel while the worker ends.
    m_current = nullptr;
    return true;
}

void CRequestManager::AwaitCancelledWorker(std::unique_lock<std::mutex>& lock)
{
    m_netCancel.Cancel();
    HANDLE worker = m_worker;
    if (GetCurrentThreadId() == m_workerThreadId) {
        // Called from the worker's own callback: it ends by itself once that returns.
        return;
    }
    lock.unlock();
    const bool ended = WaitForSingleObject(worker, kCancelWaitMilliseconds) == WAIT_OBJECT_0;
    lock.lock();
    if (!ended) {
        OutputDebugStringW(u"request worker still running after cancel\n");
        return;
    }
    if (m_worker == worker) {
        CloseHandle(m_worker);
        m_worker = nullptr;
    }
}

CApiRequest* CRequestManager::TakeRequest()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (IsCancelled() || m_current == nullptr) {
        return nullptr;
    }
    m_requestHolder = GetCurrentThreadId();
    return m_current;
}

void CRequestManager::GiveBackRequest()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestHolder = 0;
        // The call has ended: its owner may delete the request from now on, also while the
        // worker still ends (a Cancel meanwhile must not mark it).
        m_current = nullptr;
    }
    m_requestGivenBack.notify_all();
}

void CRequestManager::CompleteCall(CHttpResponse* answer, std::optional<int> statusWithoutAnswer)
{
    CApiRequest* request = TakeRequest();
    if (request == nullptr) {
        return;
    }
    if (answer != nullptr) {
        request->OnResponse(answer);
        if (request->IsAnswerMalformed() && IsGet(m_requestMessage)) {
            ForgetCachedAnswer();
        }
    } else if (statusWithoutAnswer) {
        request->SetStatus(*statusWithoutAnswer);
    }
    if (!IsCancelled() && m_callback != nullptr) {
        m_callback(m_userData, request);
    }
    GiveBackRequest();
}

void CRequestManager::ForgetCachedAnswer()
{
    // An answer that did not read as a document is not kept for the next call of the same page:
    // the service is asked again.
    CCacheJob remove;
    remove.SetKey(m_requestMessage.GetPathAndQuery());
    remove.SetTableName(GetCacheTable());
    remove.SetMode(CCacheJob::kDelete);
    EnqueueCacheJob(remove);
}

bool CRequestManager::StartThread(Phase from)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_phase != from || IsCancelled()) {
        return false;
    }
    m_netCancel.Reset();
    m_busy = m_showBusy != 0 ? GetBusyIndication() : nullptr;
    if (m_busy != nullptr) {
        m_busy->Start();
    }
    m_phase = kRunning;
    ResetEvent(m_idle);
    DWORD threadId = 0;
    HANDLE worker = CreateThread(nullptr, 0, ThreadProc, this, 0, &threadId);
    if (worker == nullptr) {
        if (m_busy != nullptr) {
            m_busy->Stop();
            m_busy = nullptr;
        }
        m_phase = from;
        if (from == kIdle) {
            SetEvent(m_idle);
        }
        return false;
    }
    m_worker = worker;
    m_workerThreadId = threadId;
    return true;
}

DWORD CRequestManager::ThreadProc(LPVOID manager)
{
    static_cast<CRequestManager*>(manager)->RunWorker();
    return 0;
}

void CRequestManager::RunWorker()
{
    platform::AttachNetCancel(&m_netCancel);
    CConnectionManager* connections = CConnectionManager::GetInstance();
    if (!IsCancelled()) {
        MarkChargeWarningSeen();
    }
    if (!IsCancelled()) {
        if (!connections->Connect()) {
            CompleteCall(nullptr, CApiRequest::kStatusNoConnection);
        } else if (!IsCancelled()) {
            const bool answered = PerformExchange(m_requestMessage, m_responseMessage);
            CompleteCall(answered ? &m_responseMessage : nullptr);
        }
    }
    if (connections->EstablishConnection()) {
        connections->ReleaseConnection();
    }
    platform::AttachNetCancel(nullptr);

    IBusyIndication* busy = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        busy = m_busy;
        m_busy = nullptr;
    }
    if (busy != nullptr) {
        busy->Stop();
    }
    // The last touch of the manager: from here the thread only returns.
    std::lock_guard<std::mutex> guard(m_lock);
    BecomeIdle();
}

bool CRequestManager::PerformExchange(CHttpRequest& request, CHttpResponse& response)
{
    CHttpClient& client = m_client;
    client.SetAnswerTimeLimit(kAnswerTimeLimitMilliseconds);
    client.SetBodyLimit(m_bodyLimit);
    response.Reset();
    if (!client.OpenSocket()) {
        return false;
    }
    if (!client.Execute(request, response, kAnswerWaitMilliseconds)) {
        client.CloseSocket();
        return false;
    }
    if (!IsGet(request)) {
        // What was written may change any page: nothing cached before it is used again.
        ResetUrlCache();
    } else if (response.GetStatusCode() == kStatusOk && m_cacheMode != CApiRequest::kCacheNever &&
               !client.WasBodyRefused()) {
        CCacheJob store;
        store.SetKey(request.GetPathAndQuery());
        store.SetData(response.GetAnswerData(), response.GetAnswerLength());
        store.SetMode(CCacheJob::kStore);
        store.SetTableName(GetCacheTable());
        EnqueueCacheJob(store);
    }
    client.CloseSocket();
    return true;
}

int CRequestManager::OnCacheLookupDone(void* owner, CCacheJob* job)
{
    if (owner != nullptr && job != nullptr) {
        static_cast<CRequestManager*>(owner)->AnswerFromCache(*job);
    }
    return 0;
}

int CRequestManager::OnCacheEntryDeleted(void* owner)
{
    if (owner != nullptr) {
        static_cast<CRequestManager*>(owner)->SendAfterLookup();
    }
    return 0;
}

void CRequestManager::AnswerFromCache(CCacheJob& job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_phase != kLookingUp || IsCancelled()) {
            return;
        }
    }
    // A job the cache did not run (it was reset meanwhile) counts as a miss.
    if (job.IsCancelled() || job.GetKey().IsEmpty() || job.GetData() == nullptr) {
        SendAfterLookup();
        return;
    }
    if (m_imageFlag == 0 && !IsFreshRow(job)) {
        CCacheJob remove;
        remove.SetKey(job.GetKey());
        remove.SetTableName(job.GetTableName());
        remove.SetMode(CCacheJob::kDelete);
        remove.SetDeleteCallback(this, OnCacheEntryDeleted);
        if (!EnqueueCacheJob(remove)) {
            SendAfterLookup();
        }
        return;
    }
    m_responseMessage.Reset();
    m_responseMessage.Parse(job.GetData(), job.GetLength());
    CompleteCall(&m_responseMessage);
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_phase == kLookingUp) {
        BecomeIdle();
    }
}

void CRequestManager::SendAfterLookup()
{
    if (StartThread(kLookingUp)) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_phase != kLookingUp || IsCancelled()) {
            return;
        }
    }
    CompleteCall(nullptr);
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_phase == kLookingUp) {
        BecomeIdle();
    }
}

bool CRequestManager::IsGet(const CHttpRequest& message)
{
    return wcscmp(message.GetMethodName(), u"GET") == 0;
}

CString CRequestManager::GetCacheTable() const
{
    return m_imageFlag != 0 ? CString(u"IMAGE_CACHE") : CString(u"STRING_CACHE");
}
