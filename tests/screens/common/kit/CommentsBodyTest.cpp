// The comment screens' shared body on its own: where the taps on its title bar, header and rows
// lead, who may enter the delete mode, the question of the ticked rows, the run of deletions and
// its notices, and the page a written comment leads to.
#include "screens/common/kit/KitTest.h"

#include "screens/common/CommentsBody.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/PageNavigator.h"
#include "ui/Screen.h"
#include "ui/VerticalPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives one CCommentsBody by hand, with neither a server nor real message boxes behind it. A
// screen that is also the body's host holds it and notes what the body calls back: deletions sent,
// boxes shown, forms and pages opened. A test sets the writers and the page state, lets a builder
// lay out the controls, clicks them or calls the body, then compares the notes. A box is closed
// through the function it was shown with, and a run of deletions goes on when the test calls
// DeleteNextChecked. The member is minji, so the writers decide which rows are the member's own.
constexpr const char16_t* kNoneDeletable = u"삭제 가능한 댓글이 없습니다.";
constexpr const char16_t* kNoneChosen = u"삭제 할 댓글을 선택해 주세요";
constexpr const char16_t* kAskDelete = u"댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?";
constexpr const char16_t* kDeleted = u"삭제 되었습니다.";

// Both roles the body needs, in one object. Its answers come from m_writers and m_own, which a
// test may change between calls.
class CBodyScreen final : public CScreen, public ICommentsBodyHost
{
public:
    int GetCommentCount() const override { return static_cast<int>(m_writers.size()); }
    CString GetCommentWriterId(int index) const override { return CString(m_writers[index].c_str()); }
    bool IsOwnComments() const override { return m_own; }
    // True with nothing following: no reply arrives, so a test calls DeleteNextChecked itself
    // where the run is to go on.
    bool SendCommentDeletion(int index) override
    {
        m_deleted.push_back(index);
        return true;
    }
    void OpenDeleteMode() override { ++m_deleteModes; }
    void ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) override
    {
        // No box opens. Text, buttons and function are noted together, but CloseLastBox takes from
        // m_closings alone and some tests clear m_notices alone, so the lists need not stay the
        // same length.
        m_notices.emplace_back(texts.text);
        m_buttons.push_back(buttons);
        m_closings.push_back(std::move(onClosed));
    }
    // Leaving is noted among the taps, so an empty m_taps also shows that no box has led out of
    // the delete mode yet.
    void LeaveDeleteMode() override { m_taps.emplace_back("left delete mode"); }
    void LeaveAfterDeleting() override { m_taps.emplace_back("left after deleting"); }
    // The last box shown closes with the answer.
    void CloseLastBox(EBoxAnswer answer)
    {
        ASSERT_FALSE(m_closings.empty());
        // Copied and taken out before the call: the answer may show another box, and its push_back
        // could move the elements under a reference.
        const TBoxAnswer closed = m_closings.back();
        m_closings.pop_back();
        ASSERT_TRUE(static_cast<bool>(closed));
        closed(answer);
    }
    void GoBackFromComments() override { m_taps.emplace_back("back"); }
    void OpenWriteForm(int row) override { m_taps.push_back("form " + std::to_string(row)); }
    void OpenWriterOf(int row) override { m_taps.push_back("writer " + std::to_string(row)); }
    void OpenCommentedItem() override { m_taps.emplace_back("item"); }
    void OpenPage(const CPageChoice& choice) override { m_choices.push_back(choice.page); }

    std::vector<std::u16string> m_writers;
    bool m_own = false;
    std::vector<int> m_deleted;
    int m_deleteModes = 0;
    std::vector<std::u16string> m_notices;
    std::vector<EBoxButtons> m_buttons;
    std::vector<TBoxAnswer> m_closings; // each box's function, in the order shown
    std::vector<std::string> m_taps;
    std::vector<int> m_choices; // the pages chosen, counted from 0
    // Declared last, so the lists above exist before the body is made and outlive it. The same
    // object is passed twice, as the screen and as the host.
    CCommentsBody m_body{*this, *this};
};

class CommentsBody : public CKitTest
{
protected:
    CommentsBody()
    {
        // A row is the member's own where its writer id equals this one: with the writers below,
        // row 1 is, rows 0 and 2 are not.
        CSettingsStore::GetInstance()->SetValue(u"TidOrivoMe", u"minji", 1);
        m_screen->m_writers = {u"junho", u"minji", u"junho"};
        Manager().OpenScreen(m_screen, nullptr);
        m_driver.PumpUntilIdle();
    }
    // The delete mode's rows, the ones at the indexes ticked.
    void BuildDeleteRows(const std::vector<int>& ticked)
    {
        CCommentsBody& body = m_screen->m_body;
        // Clearing first lets a test build its rows more than once on the same body.
        body.ClearPage();
        body.SetDeleteMode(true);
        body.AddTitleBar(u"댓글");
        CVerticalPanel* panel = body.AddPanel(m_screen->GetHeight());
        body.BeginComments();
        for (int i = 0; i < m_screen->GetCommentCount(); ++i) {
            // The true lets the row be deleted; a later test passes false for one that may not be.
            // No row here is a reply, so each is expected back as a CCommentEntryRow.
            auto* row = dynamic_cast<CCommentEntryRow*>(body.AddComment(
                {.name = u"글쓴이", .text = u"댓글", .index = i}, true, CCommentEntryRow::MODE_REPLY));
            ASSERT_NE(row, nullptr);
            const bool tick = std::find(ticked.begin(), ticked.end(), i) != ticked.end();
            row->m_checkBox.SetChecked(tick ? 1 : 0, 0);
        }
        body.EndComments(*panel);
    }

    // A page of the body's controls: the title bar, the header and a comment row for each writer,
    // a reply under the first, and the navigator of three pages, on the first.
    void BuildPage(bool deleteMode)
    {
        CCommentsBody& body = m_screen->m_body;
        body.ClearPage();
        body.SetDeleteMode(deleteMode);
        m_titleBar = body.AddTitleBar(u"댓글");
        CVerticalPanel* panel = body.AddPanel(m_screen->GetHeight());
        m_header = body.GetControls().Add(new CContainer);
        body.AddHeader(m_header, *panel);
        body.BeginComments();
        m_rows.clear();
        // With the constructor's three writers this gives a comment, a reply and a comment. The
        // two kinds are different classes, so the tests cast m_rows[0] and m_rows[1] differently.
        for (int i = 0; i < m_screen->GetCommentCount(); ++i) {
            m_rows.push_back(
                body.AddComment({.reply = i == 1, .name = u"글쓴이", .text = u"댓글", .index = i}, true,
                                CCommentEntryRow::MODE_REPLY));
        }
        body.EndComments(*panel);
        // 14 becomes the navigator's id. Its pages count from 0, while the body's SetPage and
        // GetPage count from 1.
        m_navigator = body.AddNavigator(*panel, 14, 3, 0, true);
    }

    CBodyScreen* m_screen = new CBodyScreen; // owned by the navigation manager once opened
    CTitleBar* m_titleBar = nullptr;
    CContainer* m_header = nullptr;
    CPageNavigator* m_navigator = nullptr;
    std::vector<CControl*> m_rows;
};

TEST_F(CommentsBody, TheTapsOnThePageLeadWhereTheScreenSays)
{
    BuildPage(false);
    auto* comment = dynamic_cast<CCommentEntryRow*>(m_rows[0]);
    auto* reply = dynamic_cast<CCommentReplyRow*>(m_rows[1]);
    ASSERT_NE(comment, nullptr);
    ASSERT_NE(reply, nullptr);
    CCommentsBody& body = m_screen->m_body;

    body.SetLastRow(4);
    m_titleBar->m_rightButton.OnClick();
    // Opening the form counts nothing; the total changes in TurnToWritten, once a comment is
    // written.
    EXPECT_EQ(body.GetTotal(), 0);
    comment->m_replyButton.OnClick();
    comment->m_rowButton.OnClick();
    // A row is reported by its index on the page, so the reply's tap gives "writer 1".
    reply->m_rowButton.OnClick();
    dynamic_cast<CImageButton*>(m_header->FindChild(CCommentsPageIds::ID_HEADER_BUTTON))->OnClick();
    m_titleBar->m_leftButton.OnClick();
    ASSERT_NE(m_navigator, nullptr);
    EXPECT_EQ(m_navigator->m_id, 14);
    auto* last = dynamic_cast<CImageButton*>(m_navigator->FindChild(CPageNavigator::ID_LAST));
    ASSERT_NE(last, nullptr);
    last->OnClick();

    // The taps in the order made. The title bar's write belongs to no row and gives -1; a row's
    // reply button gives the row's index.
    EXPECT_EQ(m_screen->m_taps,
              (std::vector<std::string>{"form -1", "form 0", "writer 0", "writer 1", "item", "back"}));
    EXPECT_EQ(m_screen->m_choices, std::vector<int>{2});
}

TEST_F(CommentsBody, AWriteLandsAfterTheRowItWasTappedOn)
{
    // A reply under the page's first row stays on the page; a comment goes to the end of the last.
    BuildPage(false);
    CCommentsBody& body = m_screen->m_body;
    body.SetPage(2);
    // 18 comments on 2 pages are nine to a page, so both are full and one more comment needs a
    // third.
    body.SetTotals(18, 2);
    // The tap makes row 0 the one written under, and TurnToWritten then keeps the page. The title
    // bar's tap below puts -1 in its place, so the same call moves past the full page 2 to page 3.
    dynamic_cast<CCommentEntryRow*>(m_rows[0])->m_replyButton.OnClick();
    body.TurnToWritten();
    EXPECT_EQ(body.GetPage(), 2);
    m_titleBar->m_rightButton.OnClick();
    body.TurnToWritten();
    EXPECT_EQ(body.GetPage(), 3);
}

TEST_F(CommentsBody, InDeleteModeTheRowsTickAndTheTitleBarAsks)
{
    BuildPage(true);
    auto* comment = dynamic_cast<CCommentEntryRow*>(m_rows[0]);
    auto* reply = dynamic_cast<CCommentReplyRow*>(m_rows[1]);
    ASSERT_NE(comment, nullptr);
    ASSERT_NE(reply, nullptr);

    // Outside the delete mode this tap leads to "writer 0"; the empty m_taps below shows that here
    // it leads nowhere.
    comment->m_rowButton.OnClick();
    comment->m_checkBox.OnClick();
    EXPECT_TRUE(comment->IsChecked());
    EXPECT_TRUE(reply->IsChecked()); // the reply under it follows
    // The button that otherwise opens the write form now asks. The ticks include row 1, the
    // member's own, which the question needs: row 0 ticked alone brings none.
    m_titleBar->m_rightButton.OnClick();

    EXPECT_TRUE(m_screen->m_taps.empty());
    EXPECT_EQ(m_screen->m_notices, std::vector<std::u16string>{kAskDelete});
    EXPECT_EQ(m_screen->m_buttons, std::vector<EBoxButtons>{EBoxButtons::YesNo});
}

TEST_F(CommentsBody, TheDeleteModeOpensWhereTheMemberMayDeleteAComment)
{
    struct SCase
    {
        const char* name;
        bool own;
        std::vector<std::u16string> writers;
        int deleteModes;
        std::vector<std::u16string> notices;
    };
    // Each case ends in the mode opening or in the notice, not both. On the member's own page
    // junho's comment is enough; elsewhere one row by minji is needed.
    const SCase cases[] = {
        {"own page", true, {u"junho"}, 1, {}},
        {"a comment of the member's", false, {u"junho", u"minji"}, 1, {}},
        {"none of the member's", false, {u"junho", u"sora"}, 0, {kNoneDeletable}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        m_screen->m_own = item.own;
        m_screen->m_writers = item.writers;
        // One screen serves all the cases, so the notes of the last are cleared. No page is built:
        // the writers set above are all the body has to decide by.
        m_screen->m_deleteModes = 0;
        m_screen->m_notices.clear();
        m_screen->m_body.EnterDeleteMode();
        EXPECT_EQ(m_screen->m_deleteModes, item.deleteModes);
        EXPECT_EQ(m_screen->m_notices, item.notices);
    }
}

TEST_F(CommentsBody, NothingTickedIsToldAndOthersCommentsAloneAreNotAsked)
{
    BuildDeleteRows({});
    m_screen->m_body.AskDeleteChecked();
    EXPECT_EQ(m_screen->m_notices, std::vector<std::u16string>{kNoneChosen});

    m_screen->m_notices.clear();
    // Row 0 is junho's, on a page that is not the member's: neither the question nor the notice of
    // nothing chosen appears.
    BuildDeleteRows({0});
    m_screen->m_body.AskDeleteChecked();
    EXPECT_TRUE(m_screen->m_notices.empty());
}

TEST_F(CommentsBody, TheTickedRowsAreDeletedLastFirstThenTheRunIsTold)
{
    BuildDeleteRows({0, 1});
    CCommentsBody& body = m_screen->m_body;
    body.AskDeleteChecked();
    ASSERT_EQ(m_screen->m_notices, std::vector<std::u16string>{kAskDelete});
    // The question stays unanswered and the run is stepped directly: the first call sends row 1,
    // the second row 0, and the third, finding none left, shows the notice. Going from the end
    // keeps the lower indexes meaning the same rows.
    body.DeleteNextChecked();
    body.DeleteNextChecked();
    EXPECT_EQ(m_screen->m_deleted, (std::vector<int>{1, 0}));
    // Both deletions are sent, yet the run ends with the call that finds nothing more to send.
    EXPECT_FALSE(body.IsDeleteRunFinished());
    body.DeleteNextChecked();
    EXPECT_TRUE(body.IsDeleteRunFinished());
    EXPECT_EQ(m_screen->m_notices.back(), kDeleted);
    // Two rows were deleted: of three one remains, of two none does.
    EXPECT_FALSE(body.DeletedWholePage(3));
    EXPECT_TRUE(body.DeletedWholePage(2));
}

// Each box of the run carries its function: the question's "예" alone sends the first deletion, the
// run's last notice leaves the delete mode, and the notice of nothing ticked leaves a delete mode
// in which nothing may be deleted.
TEST_F(CommentsBody, EachBoxOfTheRunLeadsWhereItsAnswerSays)
{
    BuildDeleteRows({0, 1});
    CCommentsBody& body = m_screen->m_body;
    body.SetBuilt();
    body.AskDeleteChecked();
    // No leaves the ticks as they were, so the next AskDeleteChecked can ask about the same rows.
    m_screen->CloseLastBox(EBoxAnswer::No);
    EXPECT_TRUE(m_screen->m_deleted.empty());
    EXPECT_TRUE(m_screen->m_taps.empty());

    body.AskDeleteChecked();
    m_screen->CloseLastBox(EBoxAnswer::Yes);
    // Yes sends one deletion, not both; row 0 waits for the next DeleteNextChecked.
    EXPECT_EQ(m_screen->m_deleted, std::vector<int>{1});
    body.DeleteNextChecked();
    body.DeleteNextChecked();
    ASSERT_EQ(m_screen->m_notices.back(), kDeleted);
    // Showing the last notice does not leave the page; that waits for the notice to close.
    EXPECT_TRUE(m_screen->m_taps.empty());
    m_screen->CloseLastBox(EBoxAnswer::OkOrCancel);
    EXPECT_EQ(m_screen->m_taps, std::vector<std::string>{"left after deleting"});

    // Nothing ticked where rows may be deleted: the notice alone.
    m_screen->m_taps.clear();
    BuildDeleteRows({});
    body.SetBuilt();
    body.AskDeleteChecked();
    ASSERT_EQ(m_screen->m_notices.back(), kNoneChosen);
    m_screen->CloseLastBox(EBoxAnswer::OkOrCancel);
    EXPECT_TRUE(m_screen->m_taps.empty());

    // A delete mode whose rows the member may not delete: the notice leads out of it.
    body.ClearPage();
    body.SetDeleteMode(true);
    body.AddTitleBar(u"댓글");
    CVerticalPanel* panel = body.AddPanel(m_screen->GetHeight());
    body.BeginComments();
    // The false makes the page's one row undeletable, which is what HasNothingDeletable reports
    // below.
    body.AddComment({.name = u"글쓴이", .text = u"댓글", .index = 0}, false, CCommentEntryRow::MODE_REPLY);
    body.EndComments(*panel);
    body.SetBuilt();
    ASSERT_TRUE(body.HasNothingDeletable());
    body.AskDeleteChecked();
    // The same text as for nothing ticked above; the difference is where closing it leads.
    ASSERT_EQ(m_screen->m_notices.back(), kNoneChosen);
    m_screen->CloseLastBox(EBoxAnswer::OkOrCancel);
    EXPECT_EQ(m_screen->m_taps, std::vector<std::string>{"left delete mode"});
}

TEST_F(CommentsBody, AWrittenCommentOpensANewPageWhereTheLastPageWasFull)
{
    CCommentsBody& body = m_screen->m_body;
    body.SetPage(2);
    body.SetTotals(18, 2);
    // -1 means a comment of its own, not a reply: 18 + 1 = 19, and at nine a page the 19th begins
    // page 3.
    body.SetLastRow(-1);
    body.TurnToWritten();
    EXPECT_EQ(body.GetPage(), 3);
    EXPECT_EQ(body.GetTotal(), 19);

    body.SetPage(1);
    body.SetTotals(18, 2);
    body.SetLastRow(3);
    body.TurnToWritten();
    EXPECT_EQ(body.GetPage(), 1);
    // Row 3 makes the write a reply, which joins its comment's page and is not counted: the total
    // stays 18.
    EXPECT_EQ(body.GetTotal(), 18);
}

} // namespace
