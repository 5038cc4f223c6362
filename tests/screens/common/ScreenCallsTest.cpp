// The kit's answer tables: which row an answer meets, what each step does to the pending
// transition and what the member is shown, and that a box outliving its screen calls nothing.
#include "screens/BusyRequestManager.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenCalls.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

#include "service/api/MainIdRequest.h"
#include "service/http/HttpResponse.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// A screen whose opening waits for its call; the test answers the call in place.
class CCallingScreen : public CScreen, public IAnswerReceiver
{
public:
    // AnswerTable refers to the caller's rows rather than copying them, which is why tests can
    // compare table.data() with an array. The rows must therefore still exist whenever an answer
    // is delivered.
    explicit CCallingScreen(AnswerTable answers) : m_answers(answers) {}
    ~CCallingScreen() override { ++s_deleted; }

    // Counts the opening but does not complete it, so the navigation manager stays busy until a
    // delivered answer or the test settles the transition.
    void OnArgs(CNavArg* /*argument*/) override { ++m_opened; }
    // Reached for the Content, Empty and Closed steps. It only records what arrived and leaves the
    // transition pending, so a test can check that state before completing it.
    void OnMainId(CApiRequest& request, EAnswerStep step)
    {
        m_answered = &request;
        m_step = step;
    }
    // Runs when a box whose row says EBoxClose::Reports is closed while this screen still exists.
    // The count is static so that it can be read even when the screen is gone.
    void OnAnswerBoxClosed(CApiRequest& /*request*/, EBoxAnswer answer) override
    {
        ++s_closedReports;
        m_closedAnswer = answer;
    }
    // The answer as the hand-over would deliver it.
    void Deliver(CApiRequest& request) { m_calls.Answer(request, m_answers, &CCallingScreen::OnMainId); }
    // Sends the request through the same table and handler as Deliver. It returns false when the
    // request manager refuses, and the box for the refusal is then already chosen from the table.
    bool Submit(CMainIdRequest& request)
    {
        return m_calls.Submit(request, m_answers, &CCallingScreen::OnMainId);
    }

    // Static because tests read them after the screen is deleted. They carry over from one test to
    // the next, so a test that checks one sets it to zero first.
    static inline int s_deleted = 0;
    static inline int s_closedReports = 0;
    int m_opened = 0;
    // Null means no answer has been handed to the screen. Otherwise it is the address of the
    // test's local request, good for comparison while that request is in scope.
    CApiRequest* m_answered = nullptr;
    EAnswerStep m_step = EAnswerStep::Quiet;
    EBoxAnswer m_closedAnswer = EBoxAnswer::Yes;

private:
    AnswerTable m_answers;
    // Declared after m_answers and so destroyed before it: the table is still there while the
    // calls object shuts down.
    CScreenCalls<CCallingScreen> m_calls{*this, *this};
};

// Fixture for the tests that need real navigation: the calling screen must be caught in the middle
// of its opening, with another screen below it to fall back to.
class ScreenCalls : public CScreenTest
{
protected:
    // A screen on top, then the calling screen opened over it and left pending.
    CCallingScreen* OpenPending(AnswerTable answers)
    {
        // The lower screen is opened and pumped first, so that a cancelled opening has somewhere
        // to return to. Tests recognise a cancel by finding m_below on top again.
        m_below = new CResultReceiverPage;
        Manager().OpenScreen(m_below, nullptr);
        Pump();
        auto* screen = new CCallingScreen(answers);
        Manager().OpenScreen(screen, nullptr);
        Pump();
        EXPECT_EQ(screen->m_opened, 1);
        EXPECT_FALSE(Manager().IsIdle());
        return screen;
    }
    // Fills in the status and error fields as a received answer would and returns the same
    // request, so the call can be nested in Deliver. An empty description counts as none when rows
    // are matched.
    static CMainIdRequest& Answered(CMainIdRequest& request, int status, const char16_t* description = u"",
                                    const char16_t* code = u"", const char16_t* imagePath = u"")
    {
        request.SetStatus(status);
        request.GetErrorInfo().Description = description;
        request.GetErrorInfo().Code = code;
        request.GetErrorInfo().ImagePath = imagePath;
        return request;
    }

    CResultReceiverPage* m_below = nullptr; // not owned: the navigation manager's
};

// A list's opening call, in the frame's reference form.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .text = kServiceUnavailableTwoLineText,
     .close = EBoxClose::GoesBack},
};

TEST_F(ScreenCalls, ContentStepsHandTheAnswerToTheScreenWhichStaysPending)
{
    struct SCase
    {
        int status;
        EAnswerStep step;
    };
    for (const SCase& item : {SCase{200, EAnswerStep::Content}, SCase{204, EAnswerStep::Empty},
                              SCase{503, EAnswerStep::Closed}}) {
        // Each round opens a new pair of screens over the last one, so the round has to end with
        // its transition completed before the next can start.
        CCallingScreen* screen = OpenPending(kListAnswers);
        CMainIdRequest request;
        screen->Deliver(Answered(request, item.status));
        Pump();
        EXPECT_EQ(screen->m_answered, &request) << item.status;
        EXPECT_EQ(screen->m_step, item.step) << item.status;
        EXPECT_FALSE(Manager().IsIdle()) << "the screen completes once it has built";
        Manager().CompleteTransition();
        Pump();
        EXPECT_EQ(TopPage(), screen);
    }
}

// Status 500 meets the last row of kListAnswers. EPending::Complete finishes the transition
// without handing over the answer, the box appears over the empty screen, and EBoxClose::GoesBack
// leaves that screen once the box is closed.
TEST_F(ScreenCalls, AFailedOpeningShowsTheScreenUnderItsBoxAndClosingItGoesBack)
{
    CCallingScreen* screen = OpenPending(kListAnswers);
    CMainIdRequest request;
    screen->Deliver(Answered(request, 500));
    Pump();
    EXPECT_EQ(screen->m_answered, nullptr); // completed, so still there
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(BoxText(), kServiceUnavailableTwoLineText);
    EXPECT_EQ(Manager().GetShownAt(0), screen);
    Tap(FindByText(u"확인"));
    // Going back is itself a transition, so the test waits for both the idle manager and the lower
    // screen before it looks at what that screen received.
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_below; }));
    ASSERT_NE(m_below->GetLast(), nullptr);
    EXPECT_EQ(m_below->GetLast()->argumentClass, nullptr); // gone back with no argument
}

// Which row an answer meets and what the member reads.
struct SRowCase
{
    const char* name;
    int status;
    const char16_t* description;
    const char* body;     // a 200 answer's body that does not read as a document; null: none
    const char16_t* text; // the box's; null: no box (the screen below on top, nothing pending)
};

// Order decides here. A 503 tries three rows: a description starting with 법인 shows the row's own
// text, any other description is shown as it is, and an empty one gets the text ending in [503].
// These rows stand before ANSWER_SERVICE because that set covers 503 too and would take the answer
// first. None sets pending, so the opening is cancelled.
constexpr SAnswerRow kWriteAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_306, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .text = u"닫혀 있습니다.",
     .textChoice = EBoxText::RowText,
     .descriptionPrefix = u"법인"},
    {.statuses = ANSWER_503, .step = EAnswerStep::Box, .descriptionPrefix = u""},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusLastText,
     .textChoice = EBoxText::RowTextWithStatus},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box, .text = kServiceDelayedText},
    {.statuses = ANSWER_OTHER, .step = EAnswerStep::Box},
};

class ScreenCallRows : public ScreenCalls, public testing::WithParamInterface<SRowCase>
{};

TEST_P(ScreenCallRows, TheFirstRowThatCoversTheAnswerApplies)
{
    const SRowCase& row = GetParam();
    CCallingScreen* screen = OpenPending(kWriteAnswers);
    CMainIdRequest request;
    Answered(request, row.status, row.description);
    // Only a real response can mark the request malformed, so the body is wrapped in a minimal
    // HTTP message whose Content-Length is computed from it.
    if (row.body != nullptr) {
        // A 200 whose body did not read as a document.
        CHttpResponse response;
        const std::string body = row.body;
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ASSERT_GT(
            response.Parse(reinterpret_cast<const BYTE*>(answer.data()), static_cast<int>(answer.size())), 0);
        // OnResponse returns 1 even for a body that cannot be read, so the return value alone does
        // not reveal the failure; IsAnswerMalformed does.
        ASSERT_EQ(request.OnResponse(&response), 1);
        ASSERT_TRUE(request.IsAnswerMalformed());
    }
    screen->Deliver(request);
    EXPECT_EQ(screen->m_answered, nullptr); // before the cancel deletes the screen
    Pump();
    EXPECT_TRUE(Manager().IsIdle());
    // A quiet row cancels the opening without a word, even when the service sent a description, as
    // in the quiet306 case.
    if (row.text == nullptr) {
        EXPECT_EQ(TopPage(), m_below);
        return;
    }
    EXPECT_EQ(BoxText(), row.text);
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), m_below);
}

// The last two cases have status 200 and would meet the Content row by status alone. Being
// malformed, they end in a box with the generic text instead. The case names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenCallRows,
    testing::Values(SRowCase{"quiet", 204, u"", nullptr, nullptr},
                    SRowCase{"quiet306", 306, u"무시", nullptr, nullptr},
                    SRowCase{"prefix", 503, u"법인 홈뜰", nullptr, u"닫혀 있습니다."},
                    SRowCase{"description", 503, u"점검 중", nullptr, u"점검 중"},
                    SRowCase{"withStatus", 503, u"", nullptr,
                             u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[503]"},
                    SRowCase{"service", 400, u"", nullptr, kServiceDelayedText},
                    SRowCase{"other", 404, u"", nullptr, kServiceUnavailableText},
                    SRowCase{"noConnection", -999, u"", nullptr, kServiceUnavailableText},
                    SRowCase{"malformed", 200, u"", "<mainid><main_id>a<", kServiceUnavailableText},
                    SRowCase{"controlCharacter", 200, u"", "<mainid><main_id>a\x01b</main_id></mainid>",
                             kServiceUnavailableText}),
    [](const testing::TestParamInfo<SRowCase>& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(ScreenCalls, ABlockNoticeOpensTheBlockedScreenAfterCompletingOrCancelling)
{
    // With block left at its default the opening completes before the blocked screen opens, so the
    // calling screen stays in the history. CancelThenOpen removes it first, and NotExamined treats
    // the same 403 as an ordinary failure.
    constexpr SAnswerRow kCompleting[] = {{.statuses = ANSWER_FAILED, .step = EAnswerStep::Box}};
    constexpr SAnswerRow kCancelling[] = {
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen}};
    constexpr SAnswerRow kUnexamined[] = {
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::NotExamined}};
    for (const AnswerTable table :
         {AnswerTable(kCompleting), AnswerTable(kCancelling), AnswerTable(kUnexamined)}) {
        CCallingScreen* screen = OpenPending(table);
        CMainIdRequest request;
        screen->Deliver(Answered(request, 403, u"막힘", u"SPAM", u"http://p/c.jpg"));
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
        if (table.data() == kUnexamined) {
            EXPECT_EQ(BoxText(), u"막힘");
            // The box is left open here. This is the last table in the list, so no later round has
            // to open its screens beneath it.
            continue;
        }
        EXPECT_TRUE(IsScreenOfClass(TopPage(), u"CServiceBlockedScreen"));
        // Under it: the screen whose opening completed, or the one below it.
        const bool completed = table.data() == kCompleting;
        // The newest history entry is the screen directly under the top one. The casts give both
        // branches the common type CPage*.
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                  completed ? static_cast<CPage*>(screen) : static_cast<CPage*>(m_below));
    }
}

// With a single row for 200, a 500 finds nothing. The opening is still cancelled, because
// otherwise the navigation manager would stay busy.
TEST_F(ScreenCalls, NoRowEndsTheOpeningQuietly)
{
    constexpr SAnswerRow kOnlyContent[] = {{.statuses = ANSWER_200, .step = EAnswerStep::Content}};
    CCallingScreen* screen = OpenPending(kOnlyContent);
    CMainIdRequest request;
    screen->Deliver(Answered(request, 500));
    Pump();
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), m_below);
}

// The box of a screen whose own opening the box cancelled: the screen is deleted with the cancel,
// and closing the box reaches nothing.
TEST_F(ScreenCalls, ABoxThatOutlivesItsScreenCallsNothing)
{
    constexpr SAnswerRow kReporting[] = {
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .close = EBoxClose::Reports}};
    CCallingScreen::s_deleted = 0;
    CCallingScreen::s_closedReports = 0;
    CCallingScreen* screen = OpenPending(kReporting);
    CMainIdRequest request;
    screen->Deliver(Answered(request, 500));
    Pump();
    // The row does not set pending, so the cancel has deleted the screen by now. The screen
    // pointer is dangling from here on and only the static counters may be read.
    EXPECT_EQ(CCallingScreen::s_deleted, 1);
    ASSERT_NE(Box(), nullptr);
    Tap(FindByText(u"확인"));
    EXPECT_EQ(CCallingScreen::s_closedReports, 0);
    EXPECT_EQ(TopPage(), m_below);
}

// Differs from the test above in EPending::Complete: the screen survives its failed opening, so
// closing the box reaches it once and leaves it on top.
TEST_F(ScreenCalls, AReportingBoxOfAShownScreenTellsItsScreen)
{
    constexpr SAnswerRow kReporting[] = {{.statuses = ANSWER_FAILED,
                                          .step = EAnswerStep::Box,
                                          .pending = EPending::Complete,
                                          .close = EBoxClose::Reports}};
    CCallingScreen::s_closedReports = 0;
    CCallingScreen* screen = OpenPending(kReporting);
    CMainIdRequest request;
    screen->Deliver(Answered(request, 500, u"안내"));
    Pump();
    Tap(FindByText(u"확인"));
    EXPECT_EQ(CCallingScreen::s_closedReports, 1);
    EXPECT_EQ(TopPage(), screen);
}

// A submit the request manager refuses: the table's row for it, else the generic notice.
TEST_F(ScreenCalls, ARefusedSubmitShowsTheRowThatNamesItOrTheGenericNotice)
{
    // ANSWER_REFUSED has to be named beside ANSWER_FAILED, since a refused submit never got a
    // status for the other bits to match.
    constexpr SAnswerRow kNamingRefusal[] = {
        {.statuses = ANSWER_200, .step = EAnswerStep::Content},
        {.statuses = ANSWER_FAILED | ANSWER_REFUSED,
         .step = EAnswerStep::Box,
         .text = u"로그인 실패",
         .textChoice = EBoxText::RowText,
         .close = EBoxClose::Reports},
    };
    constexpr SAnswerRow kSilentOnRefusal[] = {{.statuses = ANSWER_200, .step = EAnswerStep::Content}};
    for (const AnswerTable table : {AnswerTable(kNamingRefusal), AnswerTable(kSilentOnRefusal)}) {
        CCallingScreen::s_closedReports = 0;
        CCallingScreen* screen = OpenPending(table);
        // The opening is completed first, so the refusal meets a screen already shown and there is
        // no pending transition to settle.
        Manager().CompleteTransition();
        Pump();
        CBusyRequestManager busy;
        ASSERT_TRUE(busy.Hold());
        CMainIdRequest request;
        // Starts as true so that the check below fails if the lambda never runs.
        bool submitted = true;
        CBusyRequestManager::RunWhileClockRuns([&] { submitted = screen->Submit(request); });
        Pump();
        EXPECT_FALSE(submitted);
        const bool named = table.data() == kNamingRefusal;
        EXPECT_EQ(BoxText(),
                  named ? std::u16string(u"로그인 실패") : std::u16string(kServiceUnavailableText));
        Tap(FindByText(u"확인"));
        // The named row asks for a report, so closing its box counts one. The generic notice
        // belongs to no row and reports nothing.
        EXPECT_EQ(CCallingScreen::s_closedReports, named ? 1 : 0);
        // The hold must end before the next round, which makes its own manager and takes its own
        // hold.
        ASSERT_TRUE(busy.Release());
    }
}

} // namespace
