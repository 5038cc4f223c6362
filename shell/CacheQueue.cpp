/*
 * Hands cache jobs from any thread to one worker, which does the database work and then calls
 * back. Two locks divide the state: g_instanceLock covers only the pointer to the program's queue,
 * while m_lock covers the job list, the database and the worker's flags. Callbacks run with
 * neither held, so they may use the queue themselves. Enqueue and the destructor signal m_jobAdded
 * to the worker; the worker signals m_callbackDone to WithdrawJobs.
 */
#include "shell/CacheQueue.h"

#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

#include <utility>

namespace {

std::mutex g_instanceLock;
CCacheQueue* g_instance = nullptr; // owned

bool IsKnownMode(int mode)
{
    return mode == CCacheJob::kStore || mode == CCacheJob::kDelete || mode == CCacheJob::kLookup;
}

} // namespace

CCacheQueue* CCacheQueue::GetInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (g_instance == nullptr) {
        g_instance = new CCacheQueue();
    }
    return g_instance;
}

CCacheQueue* CCacheQueue::FindInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance;
}

void CCacheQueue::DeleteInstance()
{
    CCacheQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_instanceLock);
        queue = g_instance;
        g_instance = nullptr;
    }
    // Deleted outside the instance lock, because the destructor waits for the worker, and a
    // callback running there may need that lock to finish.
    delete queue;
}

void CCacheQueue::WithdrawJobsOfOwner(void* owner)
{
    CCacheQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_instanceLock);
        queue = g_instance;
    }
    // Not under the instance lock: the callback waited for may itself ask for the queue.
    if (queue != nullptr) {
        queue->WithdrawJobs(owner);
    }
}

CCacheQueue::~CCacheQueue()
{
    HANDLE worker = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Set under the lock, so that a later Enqueue is refused and the worker, once it next
        // checks, leaves instead of waiting.
        m_stopping = true;
        m_jobs.RemoveAll();
        worker = m_worker;
        m_worker = nullptr;
    }
    m_jobAdded.notify_all();
    if (worker != nullptr) {
        // Waited for after m_lock is released: the worker needs that lock to finish its job and to
        // see m_stopping.
        WaitForSingleObject(worker, INFINITE);
        CloseHandle(worker);
    }
}

void CCacheQueue::SetFileName(const CString& name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_fileName = name;
    // Holding m_lock means the worker is not in a database step, so the file is never closed under
    // a running operation.
    m_database.Close();
    CUrlCacheDb::SetFileName(name);
}

CString CCacheQueue::GetFileName()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_fileName;
}

bool CCacheQueue::Enqueue(const CCacheJob& job)
{
    if (job.GetKey().IsEmpty()) {
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping) {
            return false;
        }
        m_jobs.AddTail(job);
        // True before the first job and after a failed start. A new worker needs no signal, since
        // it tests the list before it waits.
        if (m_stopped) {
            return StartWorker();
        }
    }
    // After the unlock: a worker woken under the lock would at once have to wait for it again.
    m_jobAdded.notify_one();
    return true;
}

bool CCacheQueue::StartWorker()
{
    if (m_worker != nullptr) {
        // The previous worker has left the queue for good; its handle is no longer needed.
        CloseHandle(m_worker);
        m_worker = nullptr;
    }
    DWORD threadId = 0;
    HANDLE worker = CreateThread(nullptr, 0, WorkerProc, this, 0, &threadId);
    if (worker == nullptr) {
        // The lock has been held since Enqueue appended the job, so the tail is still that job.
        // m_stopped stays true, and the next Enqueue tries again.
        m_jobs.RemoveTailNoReturn();
        return false;
    }
    m_worker = worker;
    // The caller still holds m_lock, which the new thread must take before its first job, so the
    // id is in place before a callback can run.
    m_workerThreadId = threadId;
    m_stopped = false;
    return true;
}

bool CCacheQueue::Reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (POSITION position = m_jobs.GetHeadPosition(); position != nullptr;) {
        // The jobs stay in the list; the worker later takes each one, skips its database operation
        // and still runs its callback.
        m_jobs.GetNext(position).SetCancelled(true);
    }
    // The database is closed before its file is deleted; the next operation then starts on a new
    // file.
    m_database.Close();
    const CString path = CUrlCacheDb::GetFilePath();
    if (path.IsEmpty()) {
        return false;
    }
    // A journal left by an interrupted write would otherwise be played into the next file.
    DeleteFileW(path + u"-journal");
    return DeleteFileW(path) != FALSE;
}

void CCacheQueue::WithdrawJobs(void* owner)
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (POSITION position = m_jobs.GetHeadPosition(); position != nullptr;) {
        const POSITION current = position;
        // GetNext moves position on before the removal, so the walk does not depend on the removed
        // element.
        if (m_jobs.GetNext(position).GetOwner() == owner) {
            m_jobs.RemoveAt(current);
        }
    }
    // On the worker itself the running callback is the caller, so waiting for it to end would
    // never return.
    if (GetCurrentThreadId() == m_workerThreadId) {
        return;
    }
    // The wait releases m_lock, which the worker needs to clear m_runningOwner.
    m_callbackDone.wait(lock, [&] { return m_runningOwner != owner; });
}

int CCacheQueue::GetPendingCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_jobs.GetCount());
}

DWORD CCacheQueue::WorkerProc(LPVOID queue)
{
    static_cast<CCacheQueue*>(queue)->RunJobs();
    return 0;
}

void CCacheQueue::RunJobs()
{
    for (;;) {
        CCacheJob job;
        CCacheJob result;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_jobAdded.wait(lock, [&] { return !m_jobs.IsEmpty() || m_stopping; });
            if (m_stopping) {
                // The last touch of the queue: from here the thread only returns.
                m_database.Close();
                m_stopped = true;
                return;
            }
            job = std::move(m_jobs.GetHead());
            m_jobs.RemoveHeadNoReturn();
            if (!IsKnownMode(job.GetMode())) {
                // A job of an unknown mode is dropped here, without a database operation or a
                // callback.
                continue;
            }
            RunDatabaseStep(job, result);
            // Set under the same lock that took the job off the list. WithdrawJobs therefore finds
            // a job either still pending or as the running owner, with no gap between in which its
            // callback could be missed.
            m_runningOwner = job.GetOwner();
        }
        RunCallback(job, result);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            // Cleared under the lock so that a WithdrawJobs between its test and its wait cannot
            // miss the change.
            m_runningOwner = nullptr;
        }
        m_callbackDone.notify_all();
    }
}

// Runs under m_lock. The mode, table, owner and callbacks are copied before the cancelled test, so
// a cancelled look-up still hands its callback a filled-in result, marked as cancelled.
void CCacheQueue::RunDatabaseStep(const CCacheJob& job, CCacheJob& result)
{
    result.SetMode(job.GetMode());
    result.SetTableName(job.GetTableName());
    result.SetLookupCallback(job.GetOwner(), job.GetLookupCallback());
    result.SetDeleteCallback(job.GetOwner(), job.GetDeleteCallback());
    if (job.IsCancelled()) {
        result.SetCancelled(true);
        return;
    }
    switch (job.GetMode()) {
    case CCacheJob::kStore:
        m_database.Store(job);
        break;
    case CCacheJob::kDelete:
        m_database.Delete(job.GetKey(), job.GetTableName());
        break;
    case CCacheJob::kLookup:
        m_database.Load(job.GetKey(), job.GetTableName(), result);
        break;
    default:
        break;
    }
}

// Store jobs have no callback. A delete callback receives only the owner, so its arguments do not
// tell a cancelled delete from one that ran; a look-up callback can ask the result, which lives
// only until the call returns.
void CCacheQueue::RunCallback(const CCacheJob& job, CCacheJob& result)
{
    if (job.GetMode() == CCacheJob::kDelete && job.GetDeleteCallback() != nullptr) {
        job.GetDeleteCallback()(job.GetOwner());
    } else if (job.GetMode() == CCacheJob::kLookup && job.GetLookupCallback() != nullptr) {
        job.GetLookupCallback()(job.GetOwner(), &result);
    }
}
