// CCacheQueue: the URL cache's job queue and its worker thread.
//
// Producers (the request managers, on the UI thread and on their workers) append jobs; one
// worker thread, started by the first job, takes them first in first out and, when the list is
// empty, waits for the next job rather than ending, so a burst of calls never waits for a new
// thread; it ends when the queue goes. For each job the worker, in one locked step, takes it off
// the list and runs its database operation (store, delete or look up); then, outside the lock,
// it runs the job's callback: the delete callback with the owner, the look-up callback with the
// owner and a job holding what was found. The database stays open between jobs.
//
// Reset empties the cache: pending jobs are not forgotten but completed as cancelled (the
// worker runs their callbacks without touching the file), and under the lock, so never in the
// middle of a job, the database is closed and the file deleted; the next job opens a new file. WithdrawJobs
// takes an owner's pending jobs away and waits out a callback of that owner that is running, so that an owner
// going away (a cancelled request, a deleted manager) is never called afterwards.
#pragma once

#include "platform/AtlList.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "service/api/CacheJob.h"
#include "shell/UrlCacheDb.h"
#include "shell/VirtualBase.h"

#include <condition_variable>
#include <mutex>

class CCacheQueue : public CVirtualBase
{
public:
    // The program's queue, made on first use.
    static CCacheQueue* GetInstance();
    // The program's queue when there is one; never makes one.
    static CCacheQueue* FindInstance();
    // Deletes the program's queue (at shutdown); a later GetInstance makes a new one.
    static void DeleteInstance();
    // WithdrawJobs on the program's queue, when there is one; never makes one. Not to be called
    // while DeleteInstance runs.
    static void WithdrawJobsOfOwner(void* owner);

    CCacheQueue() = default;
    // Pending jobs are dropped without their callbacks (nothing waits for an answer once the
    // program shuts down); a running job finishes and the worker ends before the queue goes.
    ~CCacheQueue() override;
    CCacheQueue(const CCacheQueue&) = delete;
    CCacheQueue& operator=(const CCacheQueue&) = delete;

    // The cache file's name below the program folder, for the queue and its database; the
    // database is closed, so the next job opens the file of the new name.
    void SetFileName(const CString& name);
    CString GetFileName();

    // Appends a copy of the job and starts the worker when none runs. False, and the job is not
    // kept, for an empty key, while the queue is being deleted, or when no worker can be
    // started.
    bool Enqueue(const CCacheJob& job);
    // Completes every pending job as cancelled and deletes the cache file; the result of the
    // deletion.
    bool Reset();
    // Takes the owner's pending jobs off the list without running them, then waits until no
    // callback of the owner runs (except on the worker itself, inside such a callback).
    void WithdrawJobs(void* owner);

    int GetPendingCount();

private:
    // Starts a worker for the job just appended; under the lock. False (and the job taken back)
    // when no thread can be started.
    bool StartWorker();
    static DWORD WorkerProc(LPVOID queue);
    void RunJobs();
    // The job's database operation; what a look-up found goes into result.
    void RunDatabaseStep(const CCacheJob& job, CCacheJob& result);
    static void RunCallback(const CCacheJob& job, CCacheJob& result);

    std::mutex m_lock;
    std::condition_variable m_callbackDone;
    std::condition_variable m_jobAdded; // also when the queue is being deleted
    CAtlList<CCacheJob> m_jobs{10};
    // The worker; closed when the queue goes (or when a new one must start after a failed
    // start of the thread).
    HANDLE m_worker = nullptr; // owned
    DWORD m_workerThreadId = 0;
    bool m_stopped = true;
    bool m_stopping = false;
    void* m_runningOwner = nullptr; // not owned: the owner whose callback runs now
    CString m_fileName;
    CUrlCacheDb m_database;
};
