// The program's picture download pool over the local service's picture host: a few downloads at a
// time whatever the number of tickets, each ticket told of its own picture once, a download
// without a host told as one without an answer, a ticket withdrawn while waiting or running
// never told afterwards, its lane going on with the next ticket, and the pool deleted while its
// downloads hang.
#include "rows/RowsFixture.h"

#include "shell/PictureDownloadPool.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kLanes = CPictureDownloadPool::kLaneCount;

// What a ticket was told: the status and the size of the picture the bytes hold.
class CRecordingSink : public IPictureSink
{
public:
    void OnResponse(int status, const BYTE* bytes, int length) override
    {
        SIZE size{};
        if (bytes != nullptr && length > 0) {
            CImage picture(bytes, length);
            picture.GetSize(&size);
        }
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_calls;
        m_status = status;
        m_size = size;
    }
    int GetCalls()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }
    int GetStatus()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_status;
    }
    SIZE GetSize()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_size;
    }

private:
    std::mutex m_lock;
    int m_calls = 0;
    int m_status = 0;
    SIZE m_size{};
};

struct CTicketWithSink
{
    CRecordingSink sink;
    CPictureDownloadPool::CTicket ticket;
};

class PictureDownloadPoolThreads : public CRowsFixture
{
protected:
    void TearDown() override
    {
        // Tickets in flight are withdrawn before they go.
        for (auto& entry : m_tickets) {
            Pool().Withdraw(&entry->ticket);
        }
        m_tickets.clear();
        CRowsFixture::TearDown();
    }

    static CPictureDownloadPool& Pool() { return *CPictureDownloadPool::GetInstance(); }

    // A ticket for a picture of the given size under the seed, enqueued.
    CTicketWithSink& Enqueue(const char16_t* seed, int width, int height, int showBusy = 1)
    {
        auto entry = std::make_unique<CTicketWithSink>();
        entry->ticket.sink = &entry->sink;
        entry->ticket.url.Format(u"http://pictures.orivo.test:8080/%s_%dx%d.jpg", seed, width, height);
        entry->ticket.showBusy = showBusy;
        EXPECT_TRUE(Pool().Enqueue(&entry->ticket));
        m_tickets.push_back(std::move(entry));
        return *m_tickets.back();
    }
    void HoldPictures(const char16_t* prefix)
    {
        std::string text;
        CString form;
        form.Format(u"kind=late&delay=600000&path=%s", prefix);
        ASSERT_EQ(200, Admin(u"POST", u"__admin/fault", form.GetString(), text));
    }

    std::vector<std::unique_ptr<CTicketWithSink>> m_tickets;
};

TEST_F(PictureDownloadPoolThreads, RunsAFewDownloadsAtATimeAndTellsEachTicketItsOwnPictureOnce)
{
    std::string text;
    ASSERT_EQ(200, Admin(u"POST", u"__admin/fault", u"kind=late&delay=300&path=few", text));
    constexpr int kTickets = 3 * kLanes;
    for (int i = 0; i < kTickets; ++i) {
        Enqueue(u"few", 20 + i, 10 + i);
    }
    LONG mostBusy = 0;
    ASSERT_TRUE(WaitUntil([&] {
        mostBusy = std::max(mostBusy, GetBusyCount());
        return std::all_of(m_tickets.begin(), m_tickets.end(),
                           [](const auto& entry) { return entry->sink.GetCalls() > 0; });
    }));
    EXPECT_EQ(kLanes, mostBusy);
    EXPECT_TRUE(WaitUntil([] { return GetBusyCount() == 0; }));
    for (int i = 0; i < kTickets; ++i) {
        CRecordingSink& sink = m_tickets[static_cast<std::size_t>(i)]->sink;
        EXPECT_EQ(1, sink.GetCalls()) << i;
        EXPECT_EQ(200, sink.GetStatus()) << i;
        EXPECT_EQ(20 + i, sink.GetSize().cx) << i;
        EXPECT_EQ(10 + i, sink.GetSize().cy) << i;
        EXPECT_FALSE(Pool().IsInFlight(&m_tickets[static_cast<std::size_t>(i)]->ticket));
    }
}

TEST_F(PictureDownloadPoolThreads, AWithdrawnTicketIsNeverToldAndItsLaneGoesOnWithTheNext)
{
    HoldPictures(u"held");
    for (int i = 0; i < kLanes; ++i) {
        Enqueue(u"held", 30, 20 + i);
    }
    CTicketWithSink& waitingHeld = Enqueue(u"held", 40, 40);
    CTicketWithSink& next = Enqueue(u"free", 50, 30);
    // Every lane waits for a held picture; two tickets wait for a lane.
    ASSERT_TRUE(WaitUntil([] { return GetBusyCount() == kLanes; }));
    EXPECT_EQ(2, Pool().GetWaitingCount());
    EXPECT_FALSE(Pool().Enqueue(&next.ticket));

    EXPECT_TRUE(Pool().Withdraw(&waitingHeld.ticket));
    EXPECT_FALSE(Pool().Withdraw(&waitingHeld.ticket));
    EXPECT_EQ(1, Pool().GetWaitingCount());
    // A running download ends without waiting for its answer, and its lane takes the next ticket.
    CTicketWithSink& running = *m_tickets.front();
    EXPECT_TRUE(Pool().Withdraw(&running.ticket));
    ASSERT_TRUE(WaitUntil([&] { return next.sink.GetCalls() > 0; }));
    EXPECT_EQ(200, next.sink.GetStatus());
    EXPECT_EQ(50, next.sink.GetSize().cx);
    EXPECT_EQ(0, Pool().GetWaitingCount());

    for (std::size_t i = 1; i < static_cast<std::size_t>(kLanes); ++i) {
        EXPECT_TRUE(Pool().Withdraw(&m_tickets[i]->ticket));
    }
    EXPECT_TRUE(WaitUntil([] { return GetBusyCount() == 0; }));
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLanes); ++i) {
        EXPECT_EQ(0, m_tickets[i]->sink.GetCalls()) << i;
    }
    EXPECT_EQ(0, waitingHeld.sink.GetCalls());
}

// The busy count tells only of a download on the network: one that shows the busy indicator but
// still waits for a lane (or for its look-up in the URL cache) is told by the pool itself.
TEST_F(PictureDownloadPoolThreads, ADownloadThatWillShowTheBusyStateIsToldBeforeTheBusyCountRises)
{
    EXPECT_TRUE(Pool().IsIdle());
    EXPECT_FALSE(Pool().HasBusyDownload());
    HoldPictures(u"quiet");
    for (int i = 0; i < kLanes; ++i) {
        Enqueue(u"quiet", 30, 20 + i, 0);
    }
    ASSERT_TRUE(WaitUntil([] { return Pool().GetWaitingCount() == 0; }));
    // Every lane runs a download that shows no busy state.
    EXPECT_FALSE(Pool().IsIdle());
    EXPECT_FALSE(Pool().HasBusyDownload());

    CTicketWithSink& shown = Enqueue(u"shown", 40, 30);
    EXPECT_EQ(1, Pool().GetWaitingCount());
    EXPECT_EQ(0, GetBusyCount());
    EXPECT_TRUE(Pool().HasBusyDownload());

    EXPECT_TRUE(Pool().Withdraw(&m_tickets.front()->ticket));
    ASSERT_TRUE(WaitUntil([&] { return shown.sink.GetCalls() > 0; }));
    EXPECT_EQ(200, shown.sink.GetStatus());
    EXPECT_TRUE(WaitUntil([] { return !Pool().HasBusyDownload(); }));
    EXPECT_FALSE(Pool().IsIdle());
    for (std::size_t i = 1; i < static_cast<std::size_t>(kLanes); ++i) {
        EXPECT_TRUE(Pool().Withdraw(&m_tickets[i]->ticket));
    }
    EXPECT_TRUE(WaitUntil([] { return Pool().IsIdle(); }));
    EXPECT_EQ(0, GetBusyCount());
}

// A withdrawal and the answer of the same download, from two threads, over and over: the sink is
// told at most once and never after the withdrawal returned.
TEST_F(PictureDownloadPoolThreads, AWithdrawalRacingTheAnswerNeverLetsTheSinkBeToldAfterIt)
{
    for (int round = 0; round < 40; ++round) {
        CTicketWithSink& entry = Enqueue(u"race", 16 + round, 16);
        ASSERT_TRUE(WaitUntil([&] { return entry.sink.GetCalls() > 0 || round % 3 == 0; }));
        Pool().Withdraw(&entry.ticket);
        const int told = entry.sink.GetCalls();
        EXPECT_LE(told, 1);
        ASSERT_TRUE(WaitUntil([] { return GetBusyCount() == 0; }));
        EXPECT_EQ(told, entry.sink.GetCalls());
    }
}

// Deleted (as the program's shutdown deletes it) while every lane's call waits for an answer that
// never comes and more tickets wait for a lane: the deletion wakes the calls and waits for them,
// so when it returns no worker runs (each stopped the busy state it showed), and no ticket was or
// is told of anything.
TEST_F(PictureDownloadPoolThreads, DeletedWhileItsDownloadsHangItEndsEveryCallAndTellsNobody)
{
    HoldPictures(u"hang");
    for (int i = 0; i < kLanes + 2; ++i) {
        Enqueue(u"hang", 20 + i, 10);
    }
    ASSERT_TRUE(WaitUntil([] { return GetBusyCount() == kLanes; }));
    EXPECT_EQ(2, Pool().GetWaitingCount());
    CPictureDownloadPool::DeleteInstance();
    EXPECT_EQ(nullptr, CPictureDownloadPool::FindInstance());
    EXPECT_EQ(0, GetBusyCount());
    for (const auto& entry : m_tickets) {
        EXPECT_EQ(0, entry->sink.GetCalls());
    }
}

// Every lane waits for an answer that never comes, and as many tickets again wait for a lane: one
// call's time-out after they were enqueued, every ticket gives up, on its lane (its call cancelled)
// or waiting, each told it got no answer once, so that nothing waits one time-out after another.
TEST_F(PictureDownloadPoolThreads, TicketsOfAHostThatNeverAnswersGiveUpTogether)
{
    HoldPictures(u"held");
    for (int i = 0; i < 2 * kLanes; ++i) {
        Enqueue(u"held", 30, 20 + i);
    }
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == kLanes; }));
    EXPECT_EQ(kLanes, Pool().GetWaitingCount());

    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds - 1);
    m_driver.PumpUntilIdle();
    for (const auto& entry : m_tickets) {
        EXPECT_EQ(0, entry->sink.GetCalls());
    }
    EXPECT_EQ(kLanes, Pool().GetWaitingCount());
    EXPECT_TRUE(Pool().HasBusyDownload());

    m_driver.AdvanceClock(1);
    ASSERT_TRUE(WaitUntil([this] {
        return std::all_of(m_tickets.begin(), m_tickets.end(),
                           [](const auto& entry) { return entry->sink.GetCalls() > 0; });
    }));
    for (std::size_t i = 0; i < m_tickets.size(); ++i) {
        EXPECT_EQ(1, m_tickets[i]->sink.GetCalls()) << i;
        EXPECT_EQ(-1000, m_tickets[i]->sink.GetStatus()) << i;
        EXPECT_FALSE(Pool().IsInFlight(&m_tickets[i]->ticket)) << i;
    }
    EXPECT_TRUE(WaitUntil([] { return Pool().IsIdle() && GetBusyCount() == 0; }));
    EXPECT_FALSE(Pool().HasBusyDownload());
    // None of the tickets behind the lanes was sent.
    EXPECT_EQ(kLanes, m_server->GetHeldAnswerCount());
}

// Tells the test when it is told, and returns only once the test lets it go.
class CGatedSink : public IPictureSink
{
public:
    void OnResponse(int status, const BYTE*, int) override
    {
        m_status = status;
        m_told = true;
        m_told.notify_all();
        m_released.wait(false);
    }
    bool IsTold() const { return m_told; }
    void Release()
    {
        m_released = true;
        m_released.notify_all();
    }
    int GetStatus() const { return m_status; }

private:
    std::atomic<bool> m_told{false};
    std::atomic<bool> m_released{false};
    std::atomic<int> m_status{0};
};

// A ticket with a gated sink; let go and withdrawn when it goes, whatever the test got to.
struct CGatedTicket
{
    CGatedSink sink;
    CPictureDownloadPool::CTicket ticket;
    ~CGatedTicket()
    {
        sink.Release();
        CPictureDownloadPool::GetInstance()->Withdraw(&ticket);
    }
};

// The pool is not idle while it tells a sink that its ticket gave up, though the ticket's lane is
// free again by then: whoever waits for the pool to be idle sees the time-out's notice first.
TEST_F(PictureDownloadPoolThreads, ThePoolIsBusyUntilTheSinkOfATicketThatGaveUpHasBeenTold)
{
    HoldPictures(u"held");
    CGatedTicket gated;
    gated.ticket.sink = &gated.sink;
    gated.ticket.url = u"http://pictures.orivo.test:8080/held_30x20.jpg";
    ASSERT_TRUE(Pool().Enqueue(&gated.ticket));
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 1; }));

    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds);
    ASSERT_TRUE(WaitUntil([&] { return gated.sink.IsTold(); }));
    EXPECT_EQ(-1000, gated.sink.GetStatus());
    EXPECT_FALSE(Pool().IsIdle());
    gated.sink.Release();
    EXPECT_TRUE(WaitUntil([] { return Pool().IsIdle(); }));
    EXPECT_FALSE(Pool().IsInFlight(&gated.ticket));
}

// A ticket enqueued later than the ones on the lanes waits one time-out from its own enqueuing:
// the lanes give up at theirs, it takes one, and gives up at its own, not one more time-out on.
TEST_F(PictureDownloadPoolThreads, ATicketThatTookALaneLateGivesUpAtItsOwnTime)
{
    HoldPictures(u"held");
    for (int i = 0; i < kLanes; ++i) {
        Enqueue(u"held", 30, 20 + i, 0);
    }
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == kLanes; }));
    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds / 2);
    CTicketWithSink& late = Enqueue(u"held", 40, 40, 0);
    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds / 2);
    // The lanes gave up; the late ticket has one and waits for its picture.
    ASSERT_TRUE(WaitUntil([&] {
        return std::all_of(m_tickets.begin(), m_tickets.end() - 1,
                           [](const auto& entry) { return entry->sink.GetCalls() > 0; }) &&
               m_server->GetHeldAnswerCount() == kLanes + 1;
    }));
    EXPECT_EQ(0, late.sink.GetCalls());
    EXPECT_TRUE(Pool().IsInFlight(&late.ticket));
    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds / 2);
    ASSERT_TRUE(WaitUntil([&] { return late.sink.GetCalls() > 0; }));
    EXPECT_EQ(-1000, late.sink.GetStatus());
    EXPECT_TRUE(WaitUntil([] { return Pool().IsIdle(); }));
}

// While the lanes get answers, however slowly, the tickets behind them wait their turn: a ticket
// that has waited longer than the time-out, but behind a lane that answered meanwhile, still gets
// its picture once a lane is free.
TEST_F(PictureDownloadPoolThreads, TicketsBehindLanesThatGetAnswersWaitTheirTurn)
{
    HoldPictures(u"held");
    std::string text;
    ASSERT_EQ(200, Admin(u"POST", u"__admin/fault", u"kind=late&delay=3000&path=slow", text));
    for (int i = 0; i < kLanes - 1; ++i) {
        Enqueue(u"held", 30, 20 + i, 0);
    }
    CTicketWithSink& slow = Enqueue(u"slow", 40, 30, 0);
    CTicketWithSink& first = Enqueue(u"free", 50, 30, 0);
    CTicketWithSink& blocker = Enqueue(u"held", 70, 30, 0);
    CTicketWithSink& second = Enqueue(u"free", 60, 30, 0);
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == kLanes; }));
    // Nine tenths of the time-out on, the slow picture comes; the first ticket waiting takes its
    // lane and gets its picture, and the next one takes the lane after it and hangs.
    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds * 9 / 10);
    ASSERT_TRUE(WaitUntil([&] { return slow.sink.GetCalls() > 0 && first.sink.GetCalls() > 0; }));
    EXPECT_EQ(200, slow.sink.GetStatus());
    EXPECT_EQ(200, first.sink.GetStatus());
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == kLanes; }));
    EXPECT_EQ(0, blocker.sink.GetCalls());
    EXPECT_EQ(0, second.sink.GetCalls());
    EXPECT_EQ(1, Pool().GetWaitingCount());
    // The held lanes give up at the time-out; the second ticket, waiting since the start, takes one.
    m_driver.AdvanceClock(CPictureDownloadPool::kGiveUpMilliseconds / 10);
    ASSERT_TRUE(WaitUntil([&] { return second.sink.GetCalls() > 0; }));
    EXPECT_EQ(200, second.sink.GetStatus());
    EXPECT_EQ(60, second.sink.GetSize().cx);
    for (int i = 0; i < kLanes - 1; ++i) {
        ASSERT_TRUE(WaitUntil([&] { return m_tickets[static_cast<std::size_t>(i)]->sink.GetCalls() > 0; }));
        EXPECT_EQ(-1000, m_tickets[static_cast<std::size_t>(i)]->sink.GetStatus()) << i;
    }
    // The ticket that took the lane after the answer waits a time-out from that answer.
    EXPECT_TRUE(Pool().IsInFlight(&blocker.ticket));
    EXPECT_EQ(0, blocker.sink.GetCalls());
}

TEST_F(PictureDownloadPoolThreads, ADownloadWithoutAHostIsToldAsOneWithoutAnAnswer)
{
    auto entry = std::make_unique<CTicketWithSink>();
    entry->ticket.sink = &entry->sink;
    // No "/" after the scheme: no host to ask.
    entry->ticket.url = u"http://nowhere";
    ASSERT_TRUE(Pool().Enqueue(&entry->ticket));
    ASSERT_TRUE(WaitUntil([&] { return entry->sink.GetCalls() > 0; }));
    EXPECT_EQ(-1000, entry->sink.GetStatus());
    EXPECT_TRUE(WaitUntil([&] { return !Pool().IsInFlight(&entry->ticket); }));

    CPictureDownloadPool::CTicket empty;
    EXPECT_FALSE(Pool().Enqueue(&empty));
    EXPECT_FALSE(Pool().Withdraw(&empty));
}

} // namespace
