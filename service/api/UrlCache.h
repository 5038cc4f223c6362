// IUrlCache: what the request managers need of the program's URL cache, which the shell keeps
// (a queue with a thread of its own over an SQLite file): queue a look-up, a store or a delete,
// throw every entry away after a write, and take an owner's pending jobs back when it cancels or
// ends. The shell implements it and installs it at start-up (shell/ShellHost.h); without one,
// requests go to the network every time.
//
// Threads: the request managers call it from the UI thread and from their workers; the
// implementation must be safe from any thread.
#pragma once

#include "service/api/CacheJob.h"

class IUrlCache
{
public:
    IUrlCache() = default;
    IUrlCache(const IUrlCache&) = delete;
    IUrlCache& operator=(const IUrlCache&) = delete;
    virtual ~IUrlCache() = default;

    // Queues a copy of the job; false when it cannot be queued (its callback never runs then).
    virtual bool Enqueue(const CCacheJob& job) = 0;
    // Drops every entry.
    virtual void Reset() = 0;
    // Takes the owner's pending jobs away; a job already running finishes first.
    virtual void WithdrawJobs(void* owner) = 0;
};

// The installed cache, or null. Safe from any thread.
IUrlCache* GetUrlCache();
// Null uninstalls. The cache must outlive every request manager.
void SetUrlCache(IUrlCache* cache);
