// The standard handling of an answer: what follows each status and error answer, and that a
// pending transition never stays pending.
#include "screens/ScreenTest.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenCalls.h"
#include "screens/home/gate/ServiceBlockedScreen.h"
#include "shell/RequestHandover.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

#include "service/api/MainIdRequest.h"
#include "service/api/RequestManager.h"

#include "support/Patience.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The usual table of a call: 200 builds, 204 shows nothing, a block notice cancels first and opens
// the blocked screen, anything else says what the service said, or the generic text.
constexpr SAnswerRow kStandardAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen},
};

// A screen that waits for its data: its transition stays pending until the test answers.
class CWaitingScreen : public CScreen
{
public:
    void OnArgs(CNavArg* /*argument*/) override { ++m_opened; }
    void OnBuilt(EAnswerStep /*step*/) { m_built = true; }
    // Handed the answer as the hand-over hands it; whether the screen is to build from it.
    bool Answer(CApiRequest& request)
    {
        m_calls.Answer(request, kStandardAnswers, &CWaitingScreen::OnBuilt);
        return m_built;
    }
    int m_opened = 0;
    bool m_built = false;
    CScreenCalls<CWaitingScreen> m_calls{*this};
};

enum class EFollows
{
    Nothing,
    Notice,
    BlockedScreen,
};

struct SAnswerRow
{
    int status;
    const char16_t* code;
    const char16_t* imagePath;
    const char16_t* description;
    bool built; // the screen builds from the answer
    EFollows follows;
    const char16_t* notice;
};

class StandardAnswer : public CScreenTest, public testing::WithParamInterface<SAnswerRow>
{};

TEST_P(StandardAnswer, EndsThePendingTransitionAndShowsWhatTheAnswerSays)
{
    const SAnswerRow& row = GetParam();
    auto* below = new CWaitingScreen;
    Manager().OpenScreen(below, nullptr);
    Pump();
    Manager().CompleteTransition();
    Pump();
    auto* waiting = new CWaitingScreen;
    Manager().OpenScreen(waiting, nullptr);
    Pump();
    ASSERT_EQ(waiting->m_opened, 1);
    ASSERT_FALSE(Manager().IsIdle());

    CMainIdRequest request;
    request.SetStatus(row.status);
    request.GetErrorInfo().Code = row.code;
    request.GetErrorInfo().ImagePath = row.imagePath;
    request.GetErrorInfo().Description = row.description;
    const bool built = waiting->Answer(request);
    Pump();
    EXPECT_EQ(built, row.built);
    if (row.built) {
        // The screen carries on and completes itself.
        EXPECT_FALSE(Manager().IsIdle());
        Manager().CompleteTransition();
        Pump();
        EXPECT_EQ(TopPage(), waiting);
        return;
    }
    EXPECT_TRUE(Manager().IsIdle());
    switch (row.follows) {
    case EFollows::Nothing:
        EXPECT_EQ(TopPage(), below);
        break;
    case EFollows::Notice: {
        auto* box = dynamic_cast<CMessageBox*>(TopPage());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetText(), CString(row.notice));
        EXPECT_EQ(box->GetTitle(), CString(u"알림"));
        break;
    }
    case EFollows::BlockedScreen: {
        auto* blocked = dynamic_cast<CServiceBlockedScreen*>(TopPage());
        ASSERT_NE(blocked, nullptr);
        EXPECT_EQ(blocked->GetBlockCode(), CString(row.code));
        EXPECT_EQ(blocked->GetImagePath(), CString(row.imagePath));
        // Over the screen that was shown; the one that waited is gone.
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), below);
        break;
    }
    }
}

constexpr char16_t kGeneric[] = u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";

INSTANTIATE_TEST_SUITE_P(
    Answers, StandardAnswer,
    testing::Values(SAnswerRow{200, u"", u"", u"", true, EFollows::Nothing, nullptr},
                    SAnswerRow{204, u"", u"", u"", false, EFollows::Nothing, nullptr},
                    SAnswerRow{503, u"", u"", u"비공개 다이어리입니다.", false, EFollows::Notice,
                               u"비공개 다이어리입니다."},
                    SAnswerRow{500, u"", u"", u"", false, EFollows::Notice, kGeneric},
                    SAnswerRow{-999, u"", u"", u"", false, EFollows::Notice, kGeneric},
                    SAnswerRow{-1000, u"", u"", u"", false, EFollows::Notice, kGeneric},
                    // A code alone, or a picture alone, is no block notice.
                    SAnswerRow{403, u"SPAM", u"", u"막힘", false, EFollows::Notice, u"막힘"},
                    SAnswerRow{403, u"", u"http://p/c.jpg", u"막힘", false, EFollows::Notice, u"막힘"},
                    SAnswerRow{403, u"SPAM", u"http://p/c.jpg", u"막힘", false, EFollows::BlockedScreen,
                               nullptr}));

// The hand-over of a finished call to the UI thread.
class RequestHandoverThreads : public CScreenTest
{
protected:
    static void Receive(void* owner, CApiRequest* request)
    {
        auto* self = static_cast<RequestHandoverThreads*>(owner);
        self->m_receivedOn = std::this_thread::get_id();
        self->m_received = request;
        ++self->m_count;
    }

    std::thread::id m_receivedOn;
    CApiRequest* m_received = nullptr;
    int m_count = 0;
};

TEST_F(RequestHandoverThreads, ACallbackOnAWorkerReachesTheReceiverOnTheUiThread)
{
    CRequestHandover handover(this, &RequestHandoverThreads::Receive);
    CMainIdRequest request;
    std::thread worker([&] { CRequestHandover::OnRequestDone(&handover, &request); });
    worker.join();
    EXPECT_EQ(m_count, 0); // nothing runs on the worker
    ASSERT_TRUE(WaitFor([this] { return m_count == 1; }));
    EXPECT_EQ(m_receivedOn, std::this_thread::get_id());
    EXPECT_EQ(m_received, &request);
}

TEST_F(RequestHandoverThreads, AHandOverQueuedForAScreenThatIsGoneIsDropped)
{
    CMainIdRequest request;
    {
        CRequestHandover gone(this, &RequestHandoverThreads::Receive);
        std::thread worker([&] { CRequestHandover::OnRequestDone(&gone, &request); });
        worker.join();
    }
    CRequestHandover live(this, &RequestHandoverThreads::Receive);
    std::thread worker([&] { CRequestHandover::OnRequestDone(&live, &request); });
    worker.join();
    ASSERT_TRUE(WaitFor([this] { return m_count >= 1; }));
    Pump();
    EXPECT_EQ(m_count, 1);
}

TEST_F(RequestHandoverThreads, ARealCallIsAnsweredOnTheUiThread)
{
    CRequestHandover handover(this, &RequestHandoverThreads::Receive);
    CMainIdRequest request;
    request.SetAuthToken(u"no-such-key");
    ASSERT_TRUE(handover.Submit(&request, 0));
    ASSERT_TRUE(WaitFor([this] { return m_count == 1; }));
    EXPECT_EQ(m_receivedOn, std::this_thread::get_id());
    EXPECT_EQ(request.GetStatus(), 401);
    EXPECT_EQ(ReceivedCalls(), std::vector<std::string>{"GET /vidiziv.azi/mainid"});
}

// A request submitted again before its first answer reached the UI thread: the earlier answer,
// still queued, is not taken for the new call's; the receiver runs once, with the new call done.
TEST_F(RequestHandoverThreads, AnAnswerQueuedBeforeTheRequestWasSubmittedAgainIsDropped)
{
    CRequestHandover handover(this, &RequestHandoverThreads::Receive);
    CMainIdRequest request;
    request.SetAuthToken(u"no-such-key");
    CRequestManager* manager = CRequestManager::GetInstance();
    ASSERT_TRUE(handover.Submit(&request, 0));
    // The first answer is posted, not dispatched: this thread does not pump meanwhile.
    ASSERT_TRUE(WaitUntil([manager] { return !manager->IsBusy(); }));
    ASSERT_TRUE(handover.Submit(&request, 0));
    EXPECT_EQ(request.GetStatus(), -1000);
    ASSERT_TRUE(WaitFor([this] { return m_count >= 1; }));
    ASSERT_TRUE(WaitFor([manager] { return !manager->IsBusy(); }));
    Pump();
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(request.GetStatus(), 401);
    EXPECT_EQ(ReceivedCalls().size(), 2U);
}

} // namespace
