// The stall fault: the service takes a call's head and no more of it, so that a large body finds
// no room to be sent, and holds the call, counted as held, until its delay, a release or a stop
// ends it with 503; every other call is answered meanwhile.
#include "DevServiceFixture.h"

#include "platform/NetCancel.h"
#include "service/api/HomeMainRequest.h"
#include "support/ManualClock.h"
#include "support/Patience.h"

#include <future>
#include <thread>
#include <vector>

namespace {

class StallFaultThreads : public CTwoMembersFixture
{
protected:
    bool AddFault(const char16_t* form)
    {
        std::string text;
        return Admin(u"POST", u"__admin/fault", form, text) == 200;
    }

    int AskHome()
    {
        CHomeMainRequest home;
        home.SetAuthToken(m_minji.GetString());
        home.SetOwnerId(u"minji");
        return StatusOf(home);
    }

    // The status recorded for the last call to the path, -1 when none was.
    int RecordedStatus(const std::string& path) const
    {
        int status = -1;
        for (const auto& call : m_server->GetReceivedCalls()) {
            status = call.path == path ? call.status : status;
        }
        return status;
    }
};

TEST(StallFaultPlan, TheFormReadsWithItsDelayAndIsMetOnTheHead)
{
    devservice::Fault fault;
    std::string error;
    ASSERT_TRUE(
        devservice::CFaultPlan::ReadFault("kind=stall&path=upload_mo.xfs&count=1&delay=600000", fault, error))
        << error;
    EXPECT_EQ(devservice::FaultKind::Stall, fault.kind);
    EXPECT_EQ(devservice::FaultMoment::Head, devservice::GetFaultMoment(fault.kind));
    EXPECT_EQ("kind=stall&path=upload_mo.xfs&count=1&delay=600000", devservice::CFaultPlan::Describe(fault));
    // A stall is met on a call's head only, every other fault on its answer.
    devservice::CFaultPlan plan;
    plan.Add(fault);
    EXPECT_FALSE(plan.Take("POST", "upload_mo.xfs", "", devservice::FaultMoment::Answer));
    EXPECT_TRUE(plan.Take("POST", "upload_mo.xfs", "", devservice::FaultMoment::Head));
    EXPECT_FALSE(plan.Take("POST", "upload_mo.xfs", "", devservice::FaultMoment::Head));
}

// An upload far larger than the connection's buffers, through the program's client on the manual
// clock: the service holds its body unread, the client finds no room and gives up at its read
// time-out; the service still holds the call until it is released, and answers it 503.
TEST_F(StallFaultThreads, AStalledUploadFindsNoRoomToSend)
{
    ASSERT_TRUE(AddFault(u"kind=stall&path=upload_mo.xfs&count=1&delay=600000"));
    CManualClock clock;
    platform::CNetCancel cancel;
    CHttpRequest upload;
    upload.SetMethod(HTTP_POST);
    upload.SetHost(u"blog-upload.orivo.test");
    upload.SetPath(u"upload_mo.xfs?ftype=image&id=asora");
    const std::vector<BYTE> photo(16 * 1024 * 1024, 0xA5);
    ASSERT_GT(upload.SetBodyBytes(photo.data(), static_cast<int>(photo.size())), 0);
    std::future<bool> sent = std::async(std::launch::async, [&] {
        platform::AttachNetCancel(&cancel);
        CHttpClient client;
        CHttpResponse response;
        client.OpenSocket();
        const bool done = client.Execute(upload, response, 10000);
        platform::AttachNetCancel(nullptr);
        return done;
    });
    // No ASSERT while the client runs: the cancel below ends it should the clock not.
    EXPECT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 1; }));
    EXPECT_TRUE(CManualClock::AwaitListeners(1));
    // The client gives up once the clock has passed its read time-out, long before its answer's
    // time limit (each move of the clock gives it a real second to do so).
    DWORD advanced = 0;
    while (sent.wait_for(std::chrono::seconds(advanced > 0 ? 1 : 0)) != std::future_status::ready &&
           advanced < 60000) {
        clock.Advance(10000);
        advanced += 10000;
    }
    cancel.Cancel();
    EXPECT_FALSE(sent.get());
    EXPECT_LT(advanced, 60000U);
    // The client gave up; the service holds the call until it is let go.
    EXPECT_EQ(1, m_server->GetHeldAnswerCount());
    EXPECT_EQ(-1, RecordedStatus("/upload_mo.xfs"));
    m_server->ReleaseHeldAnswers();
    EXPECT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 0; }));
    EXPECT_TRUE(WaitUntil([this] { return RecordedStatus("/upload_mo.xfs") == 503; }));
}

// A stalled call holds only itself: the other calls are answered meanwhile; a release ends it
// without its answer, and the fault spent, the same call is answered as usual.
TEST_F(StallFaultThreads, TheStallHoldsOnlyItsCallUntilReleased)
{
    ASSERT_TRUE(AddFault(u"kind=stall&path=hmyd.svc/minji/main&count=1&delay=600000"));
    std::future<int> stalled = std::async(std::launch::async, [this] { return AskHome(); });
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 1; }));
    CHomeMainRequest junhos;
    junhos.SetAuthToken(m_junho.GetString());
    junhos.SetOwnerId(u"junho");
    EXPECT_EQ(200, StatusOf(junhos));
    EXPECT_EQ(1, m_server->GetHeldAnswerCount());
    m_server->ReleaseHeldAnswers();
    EXPECT_EQ(503, stalled.get());
    EXPECT_EQ(0, m_server->GetHeldAnswerCount());
    EXPECT_EQ(503, RecordedStatus("/hmyd.svc/minji/main"));
    EXPECT_EQ(200, AskHome());
}

// Its delay over, a stalled call ends by itself with 503.
TEST_F(StallFaultThreads, TheStallEndsAfterItsDelay)
{
    ASSERT_TRUE(AddFault(u"kind=stall&path=hmyd.svc/minji/main&count=1&delay=50"));
    EXPECT_EQ(503, AskHome());
    EXPECT_EQ(503, RecordedStatus("/hmyd.svc/minji/main"));
    EXPECT_EQ(0, m_server->GetHeldAnswerCount());
}

} // namespace
