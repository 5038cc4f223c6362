// The answer rows' options that some screens need: a row that applies only when the answer holds
// something more, a box that closes itself, a box whose closing needs no screen, the blocked
// screen in the top screen's place; and the screen hearing of every answer first.
#include "screens/ScreenTest.h"

#include "screens/ResultReceiverPage.h"
#include "screens/common/ScreenCalls.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Screen.h"

#include "service/api/MainIdRequest.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen that asks for the member's main id with the table it is given, and writes down what
// reaches it (into the test's list: the screen may be gone before the test reads it).
class CProbeScreen : public CScreen, private IAnswerReceiver
{
public:
    CProbeScreen(AnswerTable answers, bool shownFirst, std::vector<std::string>& events)
        : m_answers(answers), m_shownFirst(shownFirst), m_events(events)
    {}

    void OnArgs(CNavArg* /*argument*/) override
    {
        if (m_shownFirst) {
            GetScreenManager()->CompleteTransition();
        }
        m_calls.Submit(m_request, m_answers, &CProbeScreen::OnMainId);
    }

private:
    void OnAnswerArrived(CApiRequest& /*request*/) override { m_events.push_back("arrived"); }
    void OnMainId(EAnswerStep /*step*/)
    {
        m_events.push_back("answer");
        EndPendingTransition(EPending::Complete);
    }
    void OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer answer) override
    {
        m_events.push_back(answer == EBoxAnswer::TimedOut ? "closed by itself" : "closed by its button");
    }

    AnswerTable m_answers;
    bool m_shownFirst;
    std::vector<std::string>& m_events; // not owned: the test's
    CMainIdRequest m_request;
    CScreenCalls<CProbeScreen> m_calls{*this, *this};
};

bool IsDescribedAsMaintenance(const CApiRequest& request)
{
    return request.GetErrorInfo().Description == CString(u"점검 중");
}

int g_closedAnyway = 0;

void CountClosing(EBoxAnswer /*answer*/)
{
    ++g_closedAnyway;
}

class AnswerRowOptions : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        Manager().OpenScreen(m_opener, nullptr);
        Pump();
    }
    void Open(AnswerTable answers, bool shownFirst)
    {
        Manager().OpenScreen(new CProbeScreen(answers, shownFirst, m_events), nullptr);
        ASSERT_TRUE(WaitForRequests());
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the manager's
    std::vector<std::string> m_events;
};

constexpr SAnswerRow kMaintenanceAnswers[] = {
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .text = u"점검 때문",
     .textChoice = EBoxText::RowText,
     .when = &IsDescribedAsMaintenance},
    {.statuses = ANSWER_503, .step = EAnswerStep::Box, .text = u"다른 까닭", .textChoice = EBoxText::RowText},
};

TEST_F(AnswerRowOptions, ARowWithAConditionAppliesOnlyWhenItHolds)
{
    AddFault("kind=refuse&path=vidiziv.azi/&status=503&description=점검 중&count=1");
    Open(kMaintenanceAnswers, false);
    EXPECT_EQ(BoxText(), u"점검 때문");
    Tap(FindByText(u"확인"));
    AddFault("kind=refuse&path=vidiziv.azi/&status=503&description=다른 일&count=1");
    Open(kMaintenanceAnswers, false);
    EXPECT_EQ(BoxText(), u"다른 까닭");
    // The screen heard of each answer before its box.
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived", "arrived"}));
}

constexpr SAnswerRow kTimedAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports,
     .title = u"로그인 실패",
     .timed = true},
};

TEST_F(AnswerRowOptions, ATimedBoxClosesItselfAndIsReportedLikeOk)
{
    AddFault("kind=refuse&path=vidiziv.azi/&status=500&count=1");
    Open(kTimedAnswers, true);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"로그인 실패"));
    AdvanceClock(2900);
    EXPECT_NE(Box(), nullptr);
    AdvanceClock(200);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived", "closed by itself"}));
    // An answer of a content row reaches the screen after it heard of it.
    m_events.clear();
    Open(kTimedAnswers, false);
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived", "answer"}));
}

constexpr SAnswerRow kClosedAnywayAnswers[] = {
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .close = EBoxClose::Reports,
     .closedAnyway = &CountClosing},
};

TEST_F(AnswerRowOptions, ABoxWhoseClosingNeedsNoScreenIsHeardAfterItsScreenIsGone)
{
    g_closedAnyway = 0;
    AddFault("kind=refuse&path=vidiziv.azi/&status=503&description=점검 중");
    // The opening is cancelled before the box: the screen is gone when it closes.
    Open(kClosedAnywayAnswers, false);
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    Tap(FindByText(u"확인"));
    EXPECT_EQ(g_closedAnyway, 1);
    EXPECT_EQ(TopPage(), m_opener);
    // Only the row's function heard of the closing.
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived"}));
}

constexpr SAnswerRow kReplacedAnswers[] = {
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenReplace},
};

TEST_F(AnswerRowOptions, TheBlockedScreenCanTakeTheTopScreensPlace)
{
    AddFault("kind=block&path=vidiziv.azi/");
    Open(kReplacedAnswers, true);
    ASSERT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    // The screen that asked is gone; leaving the blocked screen leads to its opener.
    ASSERT_GE(Manager().GetHistoryCount(), 1);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    EXPECT_EQ(m_events, (std::vector<std::string>{"arrived"}));
}

} // namespace
