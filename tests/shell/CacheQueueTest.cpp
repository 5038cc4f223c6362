/*
 * Tests the cache queue, whose worker thread runs store, look-up and delete jobs against a
 * database file in a temporary folder. Small builders make the jobs, and callbacks running on the
 * worker record results in a log that the test thread waits on. Where timing matters, a gate job
 * holds the worker inside a callback while further jobs are queued, withdrawn or cancelled by a
 * reset. Jobs carry plain pointers to their owners, so an owner must be withdrawn, or the queue be
 * gone, before that owner is destroyed.
 */
#include "shell/CacheQueue.h"

#include "platform/Thread.h"
#include "support/ManualClock.h"
#include "support/Patience.h"
#include "support/PhoneDatabase.h"
#include "support/Printers.h"
#include "support/ThreadHold.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What the queue's callbacks delivered to one owner.
struct CJobLog
{
    // One callback's result. An entry from a delete sets only the deleted flag and the thread id,
    // so its key and data stay empty.
    struct CEntry
    {
        CString key;
        std::string data;
        bool cancelled = false;
        bool deleted = false;
        DWORD threadId = 0;
    };

    static int OnLookup(void* owner, CCacheJob* job)
    {
        auto* log = static_cast<CJobLog*>(owner);
        CEntry entry;
        entry.key = job->GetKey();
        // A look-up that found nothing has no data, and the entry's data then stays empty. Found
        // data is copied by length, so it needs no terminator.
        if (job->GetData() != nullptr) {
            entry.data.assign(reinterpret_cast<const char*>(job->GetData()), job->GetLength());
        }
        entry.cancelled = job->IsCancelled();
        entry.threadId = GetCurrentThreadId();
        log->Add(entry);
        return 0;
    }

    static int OnDelete(void* owner)
    {
        CEntry entry;
        entry.deleted = true;
        entry.threadId = GetCurrentThreadId();
        static_cast<CJobLog*>(owner)->Add(entry);
        return 0;
    }

    // Notifies under the lock, so that a waiter that saw the entry may drop the log at once.
    void Add(const CEntry& entry)
    {
        std::lock_guard<std::mutex> guard(lock);
        entries.push_back(entry);
        changed.notify_all();
    }

    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate is tested before sleeping, so entries added before the call count too. It
        // returns false if the count is not reached within kPatience.
        return changed.wait_for(guard, kPatience, [&] { return entries.size() >= count; });
    }

    // Returns a copy made under the lock, because the worker may still be appending.
    std::vector<CEntry> Entries()
    {
        std::lock_guard<std::mutex> guard(lock);
        return entries;
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<CEntry> entries;
};

// Holds the worker inside a callback until opened. Going away, it opens and waits until the
// worker has left the callback.
struct CGate
{
    explicit CGate(CCacheQueue& owningQueue) : queue(owningQueue) {}
    ~CGate()
    {
        // Must come before the withdrawal: WithdrawJobs waits for this owner's running callback,
        // and that callback waits for the gate to open. The other order would deadlock.
        Open();
        queue.WithdrawJobs(this);
    }

    static int OnLookup(void* owner, CCacheJob* job)
    {
        // Blocks the worker here, so that whatever is queued meanwhile stays pending.
        static_cast<CGate*>(owner)->hold.Enter();
        return 0;
    }

    bool WaitEntered() { return hold.AwaitEntered(); }
    void Open() { hold.Open(); }

    CCacheQueue& queue;
    CThreadHold hold;
};

// The callback set here casts the owner to CJobLog. A test with another kind of owner must replace
// the callback before it queues the job.
CCacheJob Lookup(const WCHAR* key, void* owner, const WCHAR* table = u"STRING_CACHE")
{
    CCacheJob job;
    job.SetKey(key);
    job.SetTableName(table);
    job.SetMode(CCacheJob::kLookup);
    job.SetLookupCallback(owner, CJobLog::OnLookup);
    return job;
}

// Has no callback, so a store leaves no entry in a log. Its completion is seen only through a
// later look-up or through the file.
CCacheJob Store(const WCHAR* key, const std::string& data, void* owner = nullptr)
{
    CCacheJob job;
    job.SetKey(key);
    job.SetTableName(u"STRING_CACHE");
    job.SetMode(CCacheJob::kStore);
    job.SetData(reinterpret_cast<const BYTE*>(data.data()), static_cast<int>(data.size()));
    job.SetLookupCallback(owner, nullptr);
    return job;
}

CCacheJob Delete(const WCHAR* key, void* owner)
{
    CCacheJob job;
    job.SetKey(key);
    job.SetTableName(u"STRING_CACHE");
    job.SetMode(CCacheJob::kDelete);
    job.SetDeleteCallback(owner, CJobLog::OnDelete);
    return job;
}

CCacheJob Blocker(CGate& gate)
{
    CCacheJob job;
    job.SetKey(u"blocker");
    job.SetTableName(u"STRING_CACHE");
    job.SetMode(CCacheJob::kLookup);
    job.SetLookupCallback(&gate, CGate::OnLookup);
    return job;
}

// Waits for an empty list only. The job being run is not counted, so its callback may still be
// active when this returns true.
bool WaitForDrained(CCacheQueue& queue)
{
    return WaitUntil([&queue] { return queue.GetPendingCount() == 0; });
}

// Jobs run one after another in the order they came: once a look-up queued now has answered,
// every job queued before it has run or been dropped.
bool WaitForEarlierJobs(CCacheQueue& queue)
{
    CJobLog marker;
    const bool answered = queue.Enqueue(Lookup(u"marker", &marker)) && marker.WaitFor(1);
    // Needed even after a timeout: a marker job still queued or running would otherwise reach a
    // log that no longer exists.
    queue.WithdrawJobs(&marker);
    return answered;
}

class CacheQueueThreads : public testing::Test
{
protected:
    // Names the file before a test queues its first job, so the worker opens it in the temporary
    // folder.
    void SetUp() override { m_queue.SetFileName(u"\\HmydCache"); }

    CTemporaryProgramFolder m_folder;
    CManualClock m_clock;
    CJobLog m_log;
    // Goes first, once its worker has ended.
    CCacheQueue m_queue;
};

TEST_F(CacheQueueThreads, ALookUpOfAMissingKeyAnswersWithAnEmptyJobOnTheWorker)
{
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"missing", &m_log)));
    ASSERT_TRUE(m_log.WaitFor(1));
    const auto entries = m_log.Entries();
    EXPECT_TRUE(entries[0].key.IsEmpty());
    EXPECT_TRUE(entries[0].data.empty());
    EXPECT_FALSE(entries[0].cancelled);
    EXPECT_NE(GetCurrentThreadId(), entries[0].threadId);
}

TEST_F(CacheQueueThreads, JobsRunInTheOrderTheyCame)
{
    ASSERT_TRUE(m_queue.Enqueue(Store(u"k", "answer")));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"k", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Delete(u"k", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"k", &m_log)));
    // Four jobs give three entries, because the store has no callback. The entries are the look-up
    // that finds the data, the delete, and the look-up that finds nothing.
    ASSERT_TRUE(m_log.WaitFor(3));
    const auto entries = m_log.Entries();
    EXPECT_EQ(CString(u"k"), entries[0].key);
    EXPECT_EQ("answer", entries[0].data);
    EXPECT_TRUE(entries[1].deleted);
    EXPECT_TRUE(entries[2].key.IsEmpty());
    EXPECT_TRUE(m_folder.FileExists("HmydCache"));
}

TEST_F(CacheQueueThreads, JobsWithoutAKeyOrWithAnUnknownModeAreNotRun)
{
    // An empty key is refused by Enqueue itself, while the unknown mode below is accepted and only
    // dropped when its turn comes.
    EXPECT_FALSE(m_queue.Enqueue(Lookup(u"", &m_log)));
    CCacheJob odd = Lookup(u"k", &m_log);
    odd.SetMode(7);
    ASSERT_TRUE(m_queue.Enqueue(odd));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"last", &m_log)));
    ASSERT_TRUE(WaitForEarlierJobs(m_queue));
    // Only the last job reached a callback.
    EXPECT_EQ(1u, m_log.Entries().size());
}

TEST_F(CacheQueueThreads, ResetDeletesTheFileAndCompletesPendingJobsAsCancelled)
{
    // Queued ahead of the gate, so once the gate is entered this store has run and the file exists
    // for the reset to delete.
    ASSERT_TRUE(m_queue.Enqueue(Store(u"old", "stored before")));
    CGate gate(m_queue);
    ASSERT_TRUE(m_queue.Enqueue(Blocker(gate)));
    ASSERT_TRUE(gate.WaitEntered());
    ASSERT_TRUE(m_folder.FileExists("HmydCache"));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"old", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Delete(u"old", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Store(u"pending", "queued before the reset")));

    // Called while the worker is still held in the gate's callback, so Reset must not wait for it.
    // It returns true because there was a file to delete.
    EXPECT_TRUE(m_queue.Reset());
    EXPECT_FALSE(m_folder.FileExists("HmydCache"));
    // Nothing left to delete.
    EXPECT_FALSE(m_queue.Reset());

    gate.Open();
    // The pending look-up and delete still get their callbacks, which makes two entries. The
    // pending store has none and is simply dropped.
    ASSERT_TRUE(m_log.WaitFor(2));
    const auto entries = m_log.Entries();
    EXPECT_TRUE(entries[0].cancelled);
    EXPECT_TRUE(entries[0].key.IsEmpty());
    EXPECT_TRUE(entries[0].data.empty());
    EXPECT_TRUE(entries[1].deleted);
    ASSERT_TRUE(WaitForDrained(m_queue));
    // The store queued before the reset never reached the file.
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"pending", &m_log)));
    ASSERT_TRUE(m_log.WaitFor(3));
    EXPECT_TRUE(m_log.Entries()[2].data.empty());
    EXPECT_FALSE(m_log.Entries()[2].cancelled);
}

// The database stays open between jobs; a reset closes it before deleting the file, so what is
// stored afterwards goes to a new file that another connection can read.
TEST_F(CacheQueueThreads, StoresAfterAResetGoToTheNewFile)
{
    ASSERT_TRUE(m_queue.Enqueue(Store(u"before", "stored before the reset")));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"before", &m_log)));
    ASSERT_TRUE(m_log.WaitFor(1));
    ASSERT_EQ("stored before the reset", m_log.Entries()[0].data);
    ASSERT_TRUE(m_queue.Reset());
    ASSERT_FALSE(m_folder.FileExists("HmydCache"));

    ASSERT_TRUE(m_queue.Enqueue(Store(u"after", "stored after the reset")));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"before", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"after", &m_log)));
    // One entry from before the reset and two from after it. Entry 1 is the old key, now empty,
    // and entry 2 the new one.
    ASSERT_TRUE(m_log.WaitFor(3));
    EXPECT_TRUE(m_log.Entries()[1].data.empty());
    EXPECT_EQ("stored after the reset", m_log.Entries()[2].data);
    ASSERT_TRUE(m_folder.FileExists("HmydCache"));
    const CUnlockedReader raw(CTemporaryProgramFolder::PhonePath("HmydCache"));
    // Reading through a second connection shows that the row is in the file on disk and that
    // nothing from before the reset came along.
    EXPECT_EQ(std::vector<std::string>{"after"}, raw.Column("select URL from STRING_CACHE;"));
}

// One worker serves burst after burst: a burst that finds the list empty does not wait for a
// new thread.
TEST_F(CacheQueueThreads, OneWorkerServesEveryBurst)
{
    constexpr std::size_t kBursts = 5;
    for (std::size_t burst = 0; burst < kBursts; ++burst) {
        ASSERT_TRUE(m_queue.Enqueue(Lookup(u"k", &m_log)));
        ASSERT_TRUE(m_queue.Enqueue(Lookup(u"k", &m_log)));
        // Each burst adds two entries, so the totals awaited are 2, 4, 6, 8 and 10.
        ASSERT_TRUE(m_log.WaitFor(2 * (burst + 1)));
        ASSERT_TRUE(WaitForDrained(m_queue));
        // Gives the worker time to find the list empty, so that the next burst meets an idle
        // worker and not one still busy.
        std::this_thread::sleep_for(5ms);
    }
    const auto entries = m_log.Entries();
    for (const auto& entry : entries) {
        EXPECT_EQ(entries[0].threadId, entry.threadId);
    }
}

TEST_F(CacheQueueThreads, WithdrawnJobsNeverReachTheirOwner)
{
    CJobLog other;
    CGate gate(m_queue);
    ASSERT_TRUE(m_queue.Enqueue(Blocker(gate)));
    ASSERT_TRUE(gate.WaitEntered());
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"a", &m_log)));
    ASSERT_TRUE(m_queue.Enqueue(Lookup(u"b", &other)));
    ASSERT_TRUE(m_queue.Enqueue(Delete(u"a", &m_log)));
    m_queue.WithdrawJobs(&m_log);
    // Of three pending jobs the two owned by m_log are gone. The blocker is running and not
    // counted, which leaves the look-up of b.
    EXPECT_EQ(1, m_queue.GetPendingCount());
    gate.Open();
    ASSERT_TRUE(WaitForEarlierJobs(m_queue));
    EXPECT_EQ(1u, other.Entries().size());
    // The look-up's entry shows that its callback was entered, not that it was left. Withdrawing
    // waits for that before the local log is destroyed.
    m_queue.WithdrawJobs(&other);
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(CacheQueueThreads, WithdrawWaitsForTheOwnersRunningCallback)
{
    CGate gate(m_queue);
    ASSERT_TRUE(m_queue.Enqueue(Blocker(gate)));
    ASSERT_TRUE(gate.WaitEntered());
    std::atomic<bool> returned{false};
    std::thread withdraw([&] {
        m_queue.WithdrawJobs(&gate);
        returned = true;
    });
    // Another owner is not held up by the running callback.
    m_queue.WithdrawJobs(&m_log);
    // Ample time for a withdrawal that wrongly does not wait. The flag must still be false,
    // because the gate is closed.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(returned);
    gate.Open();
    withdraw.join();
    EXPECT_TRUE(returned);
}

// An owner that withdraws itself from within its own callback. Waiting for that callback there
// would block the worker for good, so the queue must recognise a call made on its own thread.
struct CSelfWithdrawing
{
    static int OnLookup(void* owner, CCacheJob* job)
    {
        auto* self = static_cast<CSelfWithdrawing*>(owner);
        self->queue->WithdrawJobs(self);
        self->log.Add(CJobLog::CEntry());
        return 0;
    }

    CCacheQueue* queue = nullptr;
    CJobLog log;
};

TEST_F(CacheQueueThreads, AnOwnerMayWithdrawFromInsideItsCallback)
{
    CSelfWithdrawing self;
    self.queue = &m_queue;
    CCacheJob job = Lookup(u"k", &self);
    // Replaces the callback set by Lookup, which would treat this owner as a CJobLog.
    job.SetLookupCallback(&self, CSelfWithdrawing::OnLookup);
    // Both jobs wait behind a held one, so that the second is queued when the first runs.
    CGate gate(m_queue);
    ASSERT_TRUE(m_queue.Enqueue(Blocker(gate)));
    ASSERT_TRUE(gate.WaitEntered());
    ASSERT_TRUE(m_queue.Enqueue(job));
    ASSERT_TRUE(m_queue.Enqueue(job));
    gate.Open();
    ASSERT_TRUE(WaitForEarlierJobs(m_queue));
    m_queue.WithdrawJobs(&self);
    // The first callback withdrew the second job.
    EXPECT_EQ(1u, self.log.Entries().size());
}

// A job appended while the worker finds the list empty and ends still runs.
TEST_F(CacheQueueThreads, AJobAppendedAsTheWorkerEndsStillRuns)
{
    constexpr std::size_t kRounds = 300;
    for (std::size_t i = 0; i < kRounds; ++i) {
        ASSERT_TRUE(m_queue.Enqueue(Lookup(u"k", &m_log)));
        // Waiting for each answer puts the next job into the moment when the worker has just
        // finished one and looks at an empty list. A lost job shows up as a timeout in that round.
        ASSERT_TRUE(m_log.WaitFor(i + 1)) << "round " << i;
    }
    EXPECT_EQ(kRounds, m_log.Entries().size());
}

// One owner for each look-up, so a missing answer and a double answer can both be tied to a single
// job.
struct CCountingOwner
{
    static int OnLookup(void* owner, CCacheJob* job)
    {
        auto* self = static_cast<CCountingOwner*>(owner);
        self->calls.fetch_add(1);
        if (job->IsCancelled()) {
            self->cancelled.fetch_add(1);
        }
        return 0;
    }

    std::atomic<int> calls{0};
    std::atomic<int> cancelled{0};
};

// Producers on several threads and resets in between: every look-up is answered exactly once,
// answered or cancelled, and the worker ends with an empty list.
TEST_F(CacheQueueThreads, ConcurrentEnqueueAndResetAnswerEveryLookUpOnce)
{
    constexpr int kProducers = 4;
    constexpr int kJobsEach = 150;
    // Sized once to 4 x 150 = 600 and not resized, since the jobs hold pointers to the elements.
    std::vector<CCountingOwner> owners(kProducers * kJobsEach);
    std::atomic<bool> producing{true};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kJobsEach; ++i) {
                // Gives each job its own owner: producer 2 with i = 5 uses owner 2 * 150 + 5 = 305
                // and the key "keyc5". Keys repeat every ten jobs, owners do not.
                const int index = p * kJobsEach + i;
                const std::u16string key = u"key" + std::u16string(1, static_cast<char16_t>(u'a' + p)) +
                                           std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
                if (i % 3 == 0) {
                    m_queue.Enqueue(Store(key.c_str(), "data"));
                }
                CCacheJob job = Lookup(key.c_str(), &owners[index]);
                job.SetLookupCallback(&owners[index], CCountingOwner::OnLookup);
                EXPECT_TRUE(m_queue.Enqueue(job));
            }
        });
    }
    std::thread resetter([&] {
        while (producing) {
            m_queue.Reset();
            std::this_thread::sleep_for(2ms);
        }
    });
    for (std::thread& producer : producers) {
        producer.join();
    }
    // The resets go on while the list empties, so they also meet the last jobs.
    ASSERT_TRUE(WaitForDrained(m_queue));
    producing = false;
    resetter.join();
    // An empty list does not mean that the last callback has counted yet, so the total of 600
    // calls is awaited as well.
    WaitUntil([&owners] {
        int total = 0;
        for (const CCountingOwner& owner : owners) {
            total += owner.calls.load();
        }
        return total >= kProducers * kJobsEach;
    });
    int cancelled = 0;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        ASSERT_EQ(1, owners[i].calls.load()) << "job " << i;
        cancelled += owners[i].cancelled.load();
    }
    EXPECT_EQ(0, m_queue.GetPendingCount());
    // How many look-ups a reset catches depends on timing, so the number is recorded and not
    // checked.
    RecordProperty("cancelled", cancelled);
}

TEST_F(CacheQueueThreads, DeletingTheQueueDropsPendingJobsAndWaitsForTheRunningOne)
{
    auto queue = std::make_unique<CCacheQueue>();
    queue->SetFileName(u"\\HmydCache");
    // The gate is tied to m_queue although its job goes to the other queue. Its destructor can
    // then still withdraw from a live queue after the other one is deleted.
    CGate gate(m_queue);
    ASSERT_TRUE(queue->Enqueue(Blocker(gate)));
    ASSERT_TRUE(gate.WaitEntered());
    ASSERT_TRUE(queue->Enqueue(Lookup(u"k", &m_log)));
    std::atomic<bool> deleted{false};
    std::thread deleter([&] {
        queue.reset();
        deleted = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(deleted);
    gate.Open();
    deleter.join();
    EXPECT_TRUE(deleted);
    // Unlike a reset, deletion gives pending jobs no cancelled callback; the look-up is dropped
    // silently.
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(CacheQueueThreads, TheProgramQueueIsMadeOnceAndDeletedOnRequest)
{
    CCacheQueue* first = CCacheQueue::GetInstance();
    EXPECT_EQ(first, CCacheQueue::GetInstance());
    first->SetFileName(u"\\HmydCache");
    EXPECT_EQ(CString(u"\\HmydCache"), first->GetFileName());
    CCacheQueue::DeleteInstance();
    // Withdrawing without a queue makes none.
    CCacheQueue::WithdrawJobsOfOwner(&m_log);
    CCacheQueue* second = CCacheQueue::GetInstance();
    // The empty file name shows that this is a new object. Comparing addresses would not, as the
    // memory may be reused.
    EXPECT_TRUE(second->GetFileName().IsEmpty());
    CCacheQueue::DeleteInstance();
}

} // namespace
