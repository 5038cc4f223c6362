// Typed callbacks on the controls: a button, the title bar, the list rows, the check box, the combo
// button and the choice controls call the function their owner set with what was tapped, and
// nothing reaches the parent. Without one, a plain button or check box tells its parent;
// a row, a panel, the title bar, the combo button and the choice controls do nothing.
#include "ui/harness/CommandSink.h"
#include "ui/harness/RowsPageTest.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboButton.h"
#include "ui/CommandCallback.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentReplyRow.h"
#include "ui/GroupTabStrip.h"
#include "ui/ImageButton.h"
#include "ui/NewsMenuBar.h"
#include "ui/NotifyPostRow.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/StickerGrid.h"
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

TEST_F(TitleBar, EachButtonPressesItsCodeIntoTheCallbackAlone)
{
    std::vector<ETitleBarCode> pressed;
    bar.m_pressed.Set([&pressed](ETitleBarCode code) { pressed.push_back(code); });
    bar.m_rightButton.OnClick();
    bar.m_leftButton.OnClick();
    bar.OnCommand(&bar.m_title, 0, 0, 0); // no button: nothing
    EXPECT_EQ(pressed, (std::vector<ETitleBarCode>{TITLEBAR_RIGHT, TITLEBAR_LEFT}));
    EXPECT_TRUE(parent.m_commands.empty());

    bar.m_pressed.Clear();
    bar.m_rightButton.OnClick(); // nobody to press it to: nothing
    EXPECT_EQ(pressed, (std::vector<ETitleBarCode>{TITLEBAR_RIGHT, TITLEBAR_LEFT}));
    EXPECT_TRUE(parent.m_commands.empty());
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

// A row whose owner set no function: its taps do nothing, and nothing goes up the tree.
TEST_F(CommentRowCallbacks, WithoutACallbackATapDoesNothing)
{
    CCommentEntryRow* comment = PutComment(CCommentEntryRow::MODE_DELETE);
    CCommentReplyRow* answer = PutReply(CCommentReplyRow::kDeleteMode);
    comment->m_rowButton.OnClick();
    comment->m_checkBox.OnClick();
    answer->m_rowButton.OnClick();
    answer->m_checkBox.OnClick();
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_TRUE(comment->IsChecked()) << "the box still marks the comment";
}

// The choice controls hand their choice to the callback their owner set, and the parent hears
// nothing; without one the choice goes nowhere. Each reads which child reported by its id, so a
// stand-in child of that id reports here.
class ChoiceControls : public testing::Test
{
protected:
    struct SCase
    {
        const char* name;
        int childId;
        int choice; // what the callback is given
    };

    // Reports the child's tap to the control, with the callback set to note the choice and then
    // without it; the choices noted.
    template <class TControl, class TSet>
    std::vector<int> Tap(TControl& control, const SCase& row, TSet setNoting)
    {
        std::vector<int> noted;
        control.m_parent = &m_parent;
        CButton child;
        child.m_id = row.childId;
        setNoting(control, noted);
        control.OnCommand(&child, 0, 0, 0);
        EXPECT_TRUE(m_parent.m_commands.empty()) << row.name;
        Unset(control);
        control.OnCommand(&child, 0, 0, 0);
        EXPECT_TRUE(m_parent.m_commands.empty()) << row.name;
        control.m_parent = nullptr;
        return noted;
    }
    template <class TControl>
    static void Unset(TControl& control)
    {
        if constexpr (requires { control.m_chosen; }) {
            control.m_chosen.Clear();
        } else if constexpr (requires { control.m_cellChosen; }) {
            control.m_cellChosen.Clear();
        } else {
            control.m_tapped.Clear();
        }
    }

    CCommandSink m_parent;
};

TEST_F(ChoiceControls, EachHandsItsChoiceToItsCallbackAlone)
{
    const SCase news{"news menu bar", 3, 3};
    CNewsMenuBar bar;
    EXPECT_EQ(Tap(bar, news,
                  [](CNewsMenuBar& c, std::vector<int>& n) {
                      c.m_chosen.Set([&n](int button) { n.push_back(button); });
                  }),
              std::vector<int>{3});

    const SCase groups[] = {{"group tab", 2, 1},
                            {"more button", CGroupTabStrip::kMoreButtonId, CGroupTabStrip::kMoreCode}};
    for (const SCase& row : groups) {
        CGroupTabStrip strip;
        EXPECT_EQ(Tap(strip, row,
                      [](CGroupTabStrip& c, std::vector<int>& n) {
                          c.m_chosen.Set([&n](int group) { n.push_back(group); });
                      }),
                  std::vector<int>{row.choice})
            << row.name;
    }

    const SCase cell{"mosaic cell", 2, 2};
    CPhotoMosaicPanel mosaic;
    EXPECT_EQ(Tap(mosaic, cell,
                  [](CPhotoMosaicPanel& c, std::vector<int>& n) {
                      c.m_cellChosen.Set([&n](int k) { n.push_back(k); });
                  }),
              std::vector<int>{2});

    const SCase post{"notified post's action", CNotifyPostRow::kActionId, NOTIFYPOST_ACTION};
    CNotifyPostRow row;
    EXPECT_EQ(Tap(row, post,
                  [](CNotifyPostRow& c, std::vector<int>& n) {
                      c.m_tapped.Set([&n](ENotifyPostCode part) { n.push_back(part); });
                  }),
              std::vector<int>{NOTIFYPOST_ACTION});

    // What was chosen goes with the number: the grid's code and the number, both noted.
    struct SStickerCase
    {
        SCase tap;
        EStickerGridCode code;
    };
    const SStickerCase stickers[] = {
        {{"sticker", CStickerGrid::kFirstStickerId + 2, 3}, STICKER_GRID_STICKER},
        {{"background", CStickerGrid::kFirstBackgroundId + 4, 5}, STICKER_GRID_BACKGROUND},
        {{"photo", CStickerGrid::kPhotoButtonId, 0}, STICKER_GRID_PHOTO},
    };
    for (const SStickerCase& item : stickers) {
        CStickerGrid grid;
        EXPECT_EQ(Tap(grid, item.tap,
                      [](CStickerGrid& c, std::vector<int>& n) {
                          c.m_chosen.Set([&n](EStickerGridCode code, int number) {
                              n.push_back(code);
                              n.push_back(number);
                          });
                      }),
                  (std::vector<int>{item.code, item.tap.choice}))
            << item.tap.name;
    }
}

TEST(CheckBox, AClickCallsItsCallbackOnceTheStateChangedOrElseTellsTheParent)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CCheckBox box;
    box.Create(7, 0, 0, 10, 10);
    parent.AddChild(&box);
    std::vector<bool> states;
    box.m_clicked.Set([&box, &states] { states.push_back(box.IsChecked()); });
    box.OnClick();
    box.SetChecked(0, 1);
    box.SetChecked(1, 0); // told nobody
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(parent.m_commands.empty());

    box.m_clicked.Clear();
    box.OnClick();
    ASSERT_EQ(parent.m_commands.size(), 1u);
    EXPECT_EQ(parent.m_commands[0], (CCommand{&box, CHECKBOX_UNCHECKED, 0, 0}));
}

TEST(ComboButton, AChoiceCallsItsCallbackWithTheItemShownAndWithoutOneOnlyShowsIt)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CComboButton combo;
    combo.AddItem(u"  전체보기");
    combo.AddItem(u"  내가 쓴 방명록");
    combo.Create(7, 0, 0, 200, 40);
    parent.AddChild(&combo);
    std::vector<int> chosen;
    combo.m_clicked.Set([&combo, &chosen] { chosen.push_back(combo.m_selectedIndex); });
    combo.SelectItem(1);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(combo.m_currentText, CString(u"  내가 쓴 방명록"));
    EXPECT_TRUE(parent.m_commands.empty());

    combo.m_clicked.Clear();
    combo.SelectItem(0);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(combo.m_currentText, CString(u"  전체보기"));
    EXPECT_TRUE(parent.m_commands.empty());
}

} // namespace
