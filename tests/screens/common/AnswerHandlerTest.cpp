// The handler named with each submit: which answers reach it, with which step, and what reaches
// the hooks a call names besides it. The calls go to the local service.
#include "screens/ScreenTest.h"

#include "screens/common/ScreenCalls.h"

#include "service/api/MainIdRequest.h"
#include "service/api/RequestManager.h"

#include "support/Patience.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 200 builds; a 503 is the closed board's page; anything else a box whose closing is reported.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .block = EBlockNotice::NotExamined},
};

// Every answer, also one that is no answer yet, to the handler.
constexpr SAnswerRow kAnyAnswers[] = {{.statuses = ANSWER_ANY, .step = EAnswerStep::Content}};

const char* StepName(EAnswerStep step)
{
    switch (step) {
    case EAnswerStep::Content:
        return "content";
    case EAnswerStep::Empty:
        return "empty";
    case EAnswerStep::Closed:
        return "closed";
    default:
        return "other";
    }
}

// Two calls of its own, each with its handler; writes down what reaches it (into the test's list:
// the owner may be gone before the test reads it).
class CCallOwner
{
public:
    explicit CCallOwner(std::vector<std::string>& events) : m_events(events) {}

    bool SubmitFirst() { return m_calls.Submit(m_first, kAnswers, &CCallOwner::OnFirst); }
    bool SubmitFirstAgain() { return m_calls.Submit(m_first, kAnyAnswers, &CCallOwner::OnFirstAgain); }
    bool SubmitSecond() { return m_calls.Submit(m_second, kAnswers, &CCallOwner::OnSecond); }
    bool SubmitWithHooks()
    {
        return m_calls.Submit(m_first, kAnswers, &CCallOwner::OnFirst,
                              {.arrived = &CCallOwner::OnArrived, .boxClosed = &CCallOwner::OnBoxClosed});
    }
    const CMainIdRequest& GetSecond() const { return m_second; }

private:
    void OnFirst(EAnswerStep step) { m_events.push_back(std::string("first ") + StepName(step)); }
    void OnFirstAgain(EAnswerStep step) { m_events.push_back(std::string("again ") + StepName(step)); }
    // Typed on the request it was submitted with.
    void OnSecond(CMainIdRequest& request, EAnswerStep step)
    {
        m_events.push_back(std::string(&request == &m_second ? "second " : "second elsewhere ") +
                           StepName(step));
    }
    void OnArrived() { m_events.push_back("arrived"); }
    void OnBoxClosed(EBoxAnswer /*answer*/) { m_events.push_back("box closed"); }

    std::vector<std::string>& m_events; // not owned: the test's
    CMainIdRequest m_first;
    CMainIdRequest m_second;
    CScreenCalls<CCallOwner> m_calls{*this};
};

class AnswerHandlers : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        LogInAs(kMinji);
        m_owner = std::make_unique<CCallOwner>(m_events);
    }
    void TearDown() override
    {
        m_owner.reset();
        CScreenTest::TearDown();
    }
    // Until the manager has posted the answer, which stays queued: this thread does not pump.
    static bool WaitUntilPosted()
    {
        CRequestManager* manager = CRequestManager::GetInstance();
        return WaitUntil([manager] { return !manager->IsBusy(); });
    }

    std::vector<std::string> m_events;
    std::unique_ptr<CCallOwner> m_owner;
};

TEST_F(AnswerHandlers, EachCallsAnswerReachesTheHandlerNamedWithItsSubmitWithItsStep)
{
    ASSERT_TRUE(m_owner->SubmitFirst());
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(m_events, (std::vector<std::string>{"first content"}));
    AddFault("kind=refuse&path=vidiziv.azi/&status=503&count=1");
    ASSERT_TRUE(m_owner->SubmitSecond());
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(m_events, (std::vector<std::string>{"first content", "second closed"}));
    EXPECT_EQ(m_owner->GetSecond().GetStatus(), 503);
}

TEST_F(AnswerHandlers, AnAnswerOfAnEarlierSubmitReachesNoHandler)
{
    ASSERT_TRUE(m_owner->SubmitFirst());
    ASSERT_TRUE(WaitUntilPosted());
    // Submitted again with another handler while the first answer waits in the queue.
    ASSERT_TRUE(m_owner->SubmitFirstAgain());
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitUntilPosted());
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"again content"}));
}

TEST_F(AnswerHandlers, AnAnswerForAnOwnerThatIsGoneReachesNothing)
{
    std::vector<std::string> events;
    auto owner = std::make_unique<CCallOwner>(events);
    ASSERT_TRUE(owner->SubmitFirst());
    ASSERT_TRUE(WaitUntilPosted());
    owner.reset();
    Pump();
    EXPECT_TRUE(events.empty());
}

TEST_F(AnswerHandlers, ABoxRowCallsNoHandlerAndItsClosingReachesTheCallsHook)
{
    AddFault("kind=refuse&path=vidiziv.azi/&status=500&count=1");
    ASSERT_TRUE(m_owner->SubmitWithHooks());
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived"}));
    Tap(FindByText(u"확인"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived", "box closed"}));
    // The content answer of the same call: heard of first, then handled.
    m_events.clear();
    ASSERT_TRUE(m_owner->SubmitWithHooks());
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived", "first content"}));
}

TEST_F(AnswerHandlers, ABoxOfACallWithoutHooksClosesWithoutTheHandler)
{
    AddFault("kind=refuse&path=vidiziv.azi/&status=500&count=1");
    ASSERT_TRUE(m_owner->SubmitSecond());
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Box(), nullptr);
    Tap(FindByText(u"확인"));
    EXPECT_TRUE(m_events.empty());
}

} // namespace
