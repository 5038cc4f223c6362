// Typed callbacks on the controls: a button, the title bar and the list rows call the function
// their owner set with what was tapped, and nothing reaches the parent; without one they report up
// the tree as before.
#include "ui/harness/CommandSink.h"
#include "ui/harness/RowsPageTest.h"

#include "ui/Button.h"
#include "ui/CommandCallback.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentReplyRow.h"
#include "ui/ImageButton.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CCounter
{
public:
    void Add(int value) { m_values.push_back(value); }
    std::vector<int> m_values;
};

TEST(CommandCallback, CallsWhatWasSetOrTellsThatNothingWas)
{
    CCommandCallback<int> callback;
    EXPECT_FALSE(callback.IsSet());
    EXPECT_FALSE(callback.Call(1));

    CCounter counter;
    callback.Bind(counter, &CCounter::Add);
    EXPECT_TRUE(callback.Call(2));
    std::vector<int> seen;
    callback.Set([&seen](int value) { seen.push_back(value * 10); });
    EXPECT_TRUE(callback.Call(3));
    callback.Clear();
    EXPECT_FALSE(callback.Call(4));

    EXPECT_EQ(counter.m_values, std::vector<int>{2});
    EXPECT_EQ(seen, std::vector<int>{30});
}

// An owner that builds its page anew under the tap deletes the control whose callback runs.
TEST(CommandCallback, MayDeleteTheControlThatHoldsIt)
{
    auto button = std::make_unique<CButton>();
    button->Create(7, 0, 0, 10, 10);
    std::vector<int> after;
    button->m_clicked.Set([&button, &after, kept = std::make_shared<int>(5)] {
        button.reset();
        after.push_back(*kept); // the capture lives on while the function runs
    });
    button->OnClick();
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(after, std::vector<int>{5});
}

TEST(Button, AClickCallsItsCallbackAloneAndNoneWhileNotifyingIsOff)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CImageButton button;
    button.Create(7, 0, 0, 10, 10);
    parent.AddChild(&button);
    int clicks = 0;
    button.m_clicked.Set([&clicks] { ++clicks; });

    button.OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(parent.m_commands.empty());

    button.m_notify = 0;
    button.OnClick();
    EXPECT_EQ(clicks, 1);

    button.m_notify = 1;
    button.m_clicked.Clear();
    button.OnClick();
    ASSERT_EQ(parent.m_commands.size(), 1u);
    EXPECT_EQ(parent.m_commands[0].sender, &button);
}

// A title bar with both buttons on a parent that notes what reaches it.
class TitleBar : public testing::Test
{
protected:
    TitleBar()
    {
        parent.Create(1, 0, 0, 480, 800);
        constexpr CImagePair kPair{1, 2};
        bar.Setup(3, u"제목", &kPair, &kPair);
        parent.AddChild(&bar);
    }

    CCommandSink parent;
    CTitleBar bar;
};

TEST_F(TitleBar, EachButtonPressesItsCodeIntoTheCallbackOrToTheParent)
{
    std::vector<ETitleBarCode> pressed;
    bar.m_pressed.Set([&pressed](ETitleBarCode code) { pressed.push_back(code); });
    bar.m_rightButton.OnClick();
    bar.m_leftButton.OnClick();
    bar.OnCommand(&bar.m_title, 0, 0, 0); // no button: nothing
    EXPECT_EQ(pressed, (std::vector<ETitleBarCode>{TITLEBAR_RIGHT, TITLEBAR_LEFT}));
    EXPECT_TRUE(parent.m_commands.empty());

    bar.m_pressed.Clear();
    bar.m_rightButton.OnClick();
    ASSERT_EQ(parent.m_commands.size(), 1u);
    EXPECT_EQ(parent.m_commands[0], (CCommand{&bar, TITLEBAR_RIGHT, 0, 0}));
}

// Each button runs its own action; a button given none does nothing, and the parent hears neither.
TEST_F(TitleBar, ButtonActionsRunOnePerButton)
{
    std::vector<std::string> actions;
    bar.SetButtonActions([&actions] { actions.push_back("left"); },
                         [&actions] { actions.push_back("right"); });
    bar.m_rightButton.OnClick();
    bar.m_leftButton.OnClick();
    EXPECT_EQ(actions, (std::vector<std::string>{"right", "left"}));

    bar.SetButtonActions([&actions] { actions.push_back("left only"); });
    bar.m_rightButton.OnClick();
    bar.m_leftButton.OnClick();
    EXPECT_EQ(actions, (std::vector<std::string>{"right", "left", "left only"}));
    EXPECT_TRUE(parent.m_commands.empty());
}

class CommentRowCallbacks : public CRowsPageTest
{
protected:
    CCommentEntryRow* PutComment(int mode)
    {
        auto* row = new CCommentEntryRow;
        row->SetWriterName(u"이준호");
        row->SetBodyText(u"댓글");
        row->SetMode(mode);
        row->SetIndex(4);
        row->Create(CCommentEntryRow::kRowId, 0, 15, 450, 0);
        return m_page->Put(row);
    }
    CCommentReplyRow* PutReply(int mode)
    {
        auto* row = new CCommentReplyRow;
        row->SetName(u"김민지");
        row->SetText(u"답글");
        row->SetMode(mode);
        row->SetIndex(5);
        row->Create(CCommentReplyRow::kRowId, 0, 15, 450, 0);
        return m_page->Put(row);
    }
};

TEST_F(CommentRowCallbacks, EveryButtonOfARowTellsItsPart)
{
    CCommentEntryRow* reply = PutComment(CCommentEntryRow::MODE_REPLY);
    CCommentEntryRow* second = PutComment(CCommentEntryRow::MODE_SECOND);
    CCommentEntryRow* deletable = PutComment(CCommentEntryRow::MODE_DELETE);
    CCommentReplyRow* answer = PutReply(CCommentReplyRow::kDeleteMode);
    std::vector<ERowPart> parts;
    for (CCommentEntryRow* row : {reply, second, deletable}) {
        row->m_tapped.Set([&parts](ERowPart part) { parts.push_back(part); });
    }
    answer->m_tapped.Set([&parts](ERowPart part) { parts.push_back(part); });

    reply->m_rowButton.OnClick();
    reply->m_replyButton.OnClick();
    second->m_secondButton.OnClick();
    deletable->m_checkBox.OnClick();
    answer->m_rowButton.OnClick();
    answer->m_checkBox.OnClick();

    EXPECT_EQ(parts, (std::vector<ERowPart>{ERowPart::Row, ERowPart::Reply, ERowPart::Second,
                                            ERowPart::CheckBox, ERowPart::Row, ERowPart::CheckBox}));
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_TRUE(deletable->IsChecked());
}

TEST_F(CommentRowCallbacks, WithoutACallbackARowReportsItsChildAndIndex)
{
    CCommentEntryRow* comment = PutComment(CCommentEntryRow::MODE_REPLY);
    CCommentReplyRow* answer = PutReply(0);
    comment->m_replyButton.OnClick();
    answer->m_rowButton.OnClick();
    ASSERT_EQ(m_page->m_commands.size(), 2u);
    EXPECT_EQ(m_page->m_commands[0], (CCommand{comment, CCommentEntryRow::kReplyButtonId, 4, 0}));
    EXPECT_EQ(m_page->m_commands[1], (CCommand{answer, CCommentReplyRow::kRowButtonId, 5, 0}));
}

} // namespace
