// The kit's boxes: a box is shown with the function that hears its answer, as a typed answer; a
// screen's box ends a pending change first and calls nothing once the screen is gone; a notice and
// a box of the program end nothing.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shows message boxes over an open page, presses a button by its label or lets the clock run, and
// compares the answers noted with those expected. Boxes are asked for through a CScreenBox, whose
// lifetime decides whether the function is still called, or through the free functions ShowBox and
// ShowNotice. Each test opens the page below first, and pumps the driver after asking for a box,
// before it looks for one.
class ScreenBox : public CKitTest
{
protected:
    // The function a box is shown with: it notes the answer.
    TBoxAnswer Note()
    {
        return [this](EBoxAnswer answer) { m_answers.push_back(answer); };
    }

    std::vector<EBoxAnswer> m_answers;
};

TEST_F(ScreenBox, EachButtonGivesItsAnswer)
{
    struct SCase
    {
        const char* name;
        EBoxButtons buttons;
        const char16_t* pressed;
        EBoxAnswer answer;
    };
    // OK and cancel both give OkOrCancel, so the answer alone does not tell which of the two
    // buttons was pressed.
    const SCase cases[] = {
        {"yes", EBoxButtons::YesNo, u"예", EBoxAnswer::Yes},
        {"no", EBoxButtons::YesNo, u"아니오", EBoxAnswer::No},
        {"ok", EBoxButtons::Ok, u"확인", EBoxAnswer::OkOrCancel},
        {"cancel", EBoxButtons::Cancel, u"취소", EBoxAnswer::OkOrCancel},
        {"ok of a timed box", EBoxButtons::TimedOk, u"확인", EBoxAnswer::OkOrCancel},
    };
    OpenBelow();
    CScreenBox box;
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        m_answers.clear();
        ASSERT_EQ(box.Show({u"정말 삭제하시겠습니까?", u"삭제"}, row.buttons, Note()), 1);
        m_driver.PumpUntilIdle();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), CString(u"정말 삭제하시겠습니까?"));
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        AnswerBox(row.pressed);
        EXPECT_EQ(Box(), nullptr);
        // Comparing the whole list also shows that the function ran exactly once. Without the
        // clear above, the second row would find Yes and No here.
        EXPECT_EQ(m_answers, std::vector<EBoxAnswer>{row.answer});
    }
}

TEST_F(ScreenBox, ATimedBoxLeftAloneClosesItselfAsTimedOut)
{
    OpenBelow();
    ShowBox({u"저장 실패"}, EBoxButtons::TimedOk, Note());
    m_driver.PumpUntilIdle();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    // No button is pressed: moving the clock by the full delay closes the box, and the function
    // hears TimedOut instead of the button's OkOrCancel.
    m_driver.AdvanceClock(CMessageBox::kAutoCloseDelay);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(m_answers, std::vector<EBoxAnswer>{EBoxAnswer::TimedOut});
}

TEST_F(ScreenBox, ABoxAnsweredAfterItsScreenWentCallsNothing)
{
    OpenBelow();
    auto box = std::make_unique<CScreenBox>();
    box->Show({u"삭제할 글을 선택해주세요"}, EBoxButtons::Ok, Note());
    m_driver.PumpUntilIdle();
    // The screen's piece goes while its box is still unanswered. The button then closes the box,
    // but the function is not called.
    box.reset();
    AnswerBox(u"확인");
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(m_answers.empty());

    // A box of the program is heard whatever became of the screens.
    ShowBox({u"로그아웃 하시겠습니까?"}, EBoxButtons::YesNo, Note());
    m_driver.PumpUntilIdle();
    AnswerBox(u"예");
    EXPECT_EQ(m_answers, std::vector<EBoxAnswer>{EBoxAnswer::Yes});
}

TEST_F(ScreenBox, TwoBoxesOpenAtOnceEachHearTheirOwnAnswer)
{
    OpenBelow();
    CScreenBox box;
    std::vector<std::string> heard;
    box.Show({u"첫째"}, EBoxButtons::YesNo, [&heard](EBoxAnswer answer) {
        heard.push_back(answer == EBoxAnswer::No ? "first no" : "first other");
    });
    box.Show({u"둘째"}, EBoxButtons::Ok, [&heard](EBoxAnswer answer) {
        heard.push_back(answer == EBoxAnswer::OkOrCancel ? "second ok" : "second other");
    });
    m_driver.PumpUntilIdle();
    // Only the second box has this button, so the box shown last is answered first. The first
    // keeps its own function and hears its answer afterwards.
    AnswerBox(u"확인");
    AnswerBox(u"아니오");
    EXPECT_EQ(heard, (std::vector<std::string>{"second ok", "first no"}));
}

TEST_F(ScreenBox, AScreensBoxCancelsThePendingChangeWhereANoticeWaitsForIt)
{
    CLoggedPage* below = OpenBelow();
    struct SCase
    {
        const char* name;
        bool screensBox;
        bool pendingLeft; // the change is still pending once the box was asked for
    };
    const SCase cases[] = {{"the screen's box", true, false}, {"a notice", false, true}};
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        // EOnArgs::Wait leaves the change to this page unfinished, so the manager is still busy
        // after the pump.
        auto* waiting = new CLoggedPage("waiting", m_log, EOnArgs::Wait);
        Manager().OpenScreen(waiting, nullptr);
        m_driver.PumpUntilIdle();
        ASSERT_FALSE(Manager().IsIdle());
        CScreenBox box;
        if (row.screensBox) {
            box.Show({u"정말 삭제하시겠습니까?"}, EBoxButtons::YesNo, Note());
        } else {
            ShowNotice({u"내용을 입력하세요"});
        }
        m_driver.PumpUntilIdle();
        EXPECT_EQ(!Manager().IsIdle(), row.pendingLeft);
        if (row.pendingLeft) {
            EXPECT_EQ(Box(), nullptr) << "the notice waits for the change";
            // Ending the change by hand lets the waiting notice appear, so both rows reach the
            // checks below with a box up and the same page at the bottom.
            Manager().CancelTransition();
            m_driver.PumpUntilIdle();
        }
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Manager().GetShownAt(0), below);
        AnswerBox(row.screensBox ? u"예" : u"확인");
    }
}

} // namespace
