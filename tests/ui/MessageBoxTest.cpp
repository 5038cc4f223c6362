// Message boxes over a screen: the layouts and their geometry, the results of every button, row
// and box, the list callbacks, the 3-second self-close on the manual clock, the notice helper,
// and a screenshot of a dialog over a screen.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/Screenshot.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ImageResourceStore.h"
#include "ui/CheckBox.h"
#include "ui/ControlTimers.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/MessageBoxes.h"
#include "ui/NoticeHelper.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextWrapping.h"
#include "ui/Widget.h"

#include "platform/TestDriver.h"

#include "support/Printers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Control rectangles count from the top of the screen, but the driver's taps and pixels count from
// further up, so this is added to each row given to the driver.
constexpr int kTop = 52;
// In a case's clicks: the Esc key in place of a control's click.
constexpr int kEscape = -1;

// What the callbacks reported, in order. Each call adds an entry, so a missing or repeated answer
// shows up as well as a wrong one.
struct CAnswers
{
    std::vector<int> results;
    std::vector<std::vector<int>> lists;
};

// The user pointer must be the CAnswers that was passed along with the function, since the cast
// can't check it.
void OnResult(int result, void* user)
{
    static_cast<CAnswers*>(user)->results.push_back(result);
}

// Copies the indices, so that the answer doesn't depend on the box's array after the call. An
// empty array still adds an entry, an empty list.
void OnList(CSimpleArray<int>& indices, void* user)
{
    std::vector<int> list;
    for (int i = 0; i < indices.GetSize(); ++i) {
        list.push_back(indices[i]);
    }
    static_cast<CAnswers*>(user)->lists.push_back(list);
}

// Runs each test over one open base screen, which counts as one in GetShownCount, so a box over it
// makes two. The tests build a box with NewBox, open it with Show and work it with Click or the
// pen.
class MessageBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        Manager().OpenScreen(new CLoggedPage("base", m_log), nullptr);
        m_driver.PumpUntilIdle();
    }
    void TearDown() override { CImageResourceStore::DeleteInstance(); }

    CScreenManager& Manager() { return m_window.Manager(); }

    // The box is not open yet: texts, rows and the selection are set between this call and Show.
    // Both callbacks write to the same answers, so a test sees which of the two was used.
    CMessageBox* NewBox(int layout, int buttons)
    {
        auto* box = new CMessageBox();
        box->SetLayout(layout);
        box->SetButtons(buttons);
        box->SetCallback(&OnResult, &m_answers);
        box->SetListCallback(&OnList, &m_answers);
        return box;
    }
    // Opens the box over the current screen and returns it once the message queue is idle, so that
    // its controls can be looked up at once.
    CMessageBox* Show(CMessageBox* box)
    {
        Manager().OpenOverlay(box, nullptr);
        m_driver.PumpUntilIdle();
        return box;
    }
    // A click as the main window delivers it, then whatever it posted; kEscape is the Esc key as
    // the main window hands it to the navigation manager.
    void Click(CMessageBox* box, int id)
    {
        if (id == kEscape) {
            Manager().OnKeyDown(VK_ESCAPE);
            m_driver.PumpUntilIdle();
            return;
        }
        // A missing control and one that is no CWidget both end as null here. The assertion leaves
        // only this method, so the test goes on with its own checks. The click may close the box,
        // so a caller must not use the box afterwards unless it is known to stay open.
        auto* widget = dynamic_cast<CWidget*>(box->FindControl(id));
        ASSERT_NE(widget, nullptr) << "control " << id;
        widget->OnClick();
        m_driver.PumpUntilIdle();
    }
    bool IsShown() { return Manager().HasOverlay(); }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    // Declared before the window, like the log, so that both are still there when the window goes
    // and takes its screens and boxes with it.
    CAnswers m_answers;
    CUiTestWindow m_window;
};

// One row of the table: how the box is built, what is clicked in it, and everything it must have
// reported by the end.
struct CAnswerCase
{
    const char* title;
    int layout;
    int buttons;
    int items;
    // The row chosen before the box opens, counted from 0; -1 for none.
    int selection;
    // Control ids: 1 to 3 are the buttons, 100 + n is row n, and 200 + n is the check box in row
    // n.
    std::vector<int> clicks;
    std::vector<int> results;
    std::vector<std::vector<int>> lists;
    bool stillShown;
};

// Found by GoogleTest through the argument's type, so a failure names the case instead of printing
// its bytes.
void PrintTo(const CAnswerCase& item, std::ostream* out)
{
    *out << item.title;
}

class MessageBoxAnswers : public MessageBoxTest, public testing::WithParamInterface<CAnswerCase>
{};

TEST_P(MessageBoxAnswers, ReportTheMembersChoice)
{
    const CAnswerCase& item = GetParam();
    CMessageBox* box = NewBox(item.layout, item.buttons);
    box->SetText(u"질문");
    for (int i = 0; i < item.items; ++i) {
        // Numbers the rows with one digit counted from 1, so the row with index 2 ends in 3; this
        // works for up to nine rows.
        box->AddItem((u"항목 " + std::u16string(1, static_cast<char16_t>(u'1' + i))).c_str());
    }
    box->m_selection = item.selection;
    Show(box);
    for (int id : item.clicks) {
        Click(box, id);
    }
    // Both records are compared in every case, so an answer that comes through the wrong callback
    // fails even if its value is right.
    EXPECT_EQ(m_answers.results, item.results);
    EXPECT_EQ(m_answers.lists, item.lists);
    EXPECT_EQ(IsShown(), item.stillShown);
    EXPECT_TRUE(Manager().IsIdle());
}

// Buttons answer 1 for id 3, 0 for id 2 and -1 for a lone id 1. In the lists, a tapped row of
// layout 1 answers at once with its index, while layouts 4 and 2 wait for id 3 and treat id 2 as
// cancel. Layout 2 gives its rows to the list callback, but its cancel goes to the result
// callback. Tapping 101 twice and then 202 leaves only row 2 checked, hence {2}.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MessageBoxAnswers,
    testing::Values(CAnswerCase{"OkAloneIsMinusOne", 0, 2, 0, -1, {1}, {-1}, {}, false},
                    CAnswerCase{"CancelIsMinusOne", 0, 1, 0, -1, {1}, {-1}, {}, false},
                    CAnswerCase{"YesIsOne", 0, 3, 0, -1, {3}, {1}, {}, false},
                    CAnswerCase{"NoIsZero", 0, 3, 0, -1, {2}, {0}, {}, false},
                    CAnswerCase{"TwoTextsYes", 5, 3, 0, -1, {3}, {1}, {}, false},
                    CAnswerCase{"ARowGivesItsIndex", 1, 0, 3, -1, {101}, {1}, {}, false},
                    CAnswerCase{"TheItemListsCancel", 1, 3, 3, -1, {1}, {-1}, {}, false},
                    CAnswerCase{"RadioWithoutChoice", 4, 0, 3, -1, {3}, {-1}, {}, false},
                    CAnswerCase{"RadioPreselected", 4, 0, 3, 1, {3}, {1}, {}, false},
                    CAnswerCase{"RadioLastTappedRow", 4, 0, 3, -1, {100, 102, 3}, {2}, {}, false},
                    CAnswerCase{"RadioBoxTapped", 4, 0, 3, 2, {200, 3}, {0}, {}, false},
                    CAnswerCase{"RadioCancel", 4, 0, 3, 1, {2}, {-1}, {}, false},
                    CAnswerCase{"ChecksGiveTheCheckedRows", 2, 0, 4, -1, {100, 102, 3}, {}, {{0, 2}}, false},
                    CAnswerCase{
                        "ChecksRowTwiceIsUnchecked", 2, 0, 3, -1, {101, 101, 202, 3}, {}, {{2}}, false},
                    CAnswerCase{"ChecksCancel", 2, 0, 3, -1, {100, 2}, {-1}, {}, false},
                    // Esc answers as the last button does.
                    CAnswerCase{"EscAnswersOk", 0, 2, 0, -1, {kEscape}, {-1}, {}, false},
                    CAnswerCase{"EscAnswersCancel", 0, 1, 0, -1, {kEscape}, {-1}, {}, false},
                    CAnswerCase{"EscAnswersNo", 0, 3, 0, -1, {kEscape}, {0}, {}, false},
                    CAnswerCase{"EscAnswersNoOfTwoTexts", 5, 3, 0, -1, {kEscape}, {0}, {}, false},
                    CAnswerCase{"EscCancelsTheItemList", 1, 3, 3, -1, {kEscape}, {-1}, {}, false},
                    CAnswerCase{"EscCancelsTheRadioChoice", 4, 0, 3, 1, {102, kEscape}, {-1}, {}, false},
                    CAnswerCase{"EscCancelsTheChecks", 2, 0, 3, -1, {100, kEscape}, {-1}, {}, false},
                    CAnswerCase{"EscLeavesABoxWithoutButtons", 0, 0, 0, -1, {kEscape}, {}, {}, true}),
    [](const testing::TestParamInfo<CAnswerCase>& param) { return std::string(param.param.title); });

TEST_F(MessageBoxTest, InTheRadioListOnlyTheLastTappedRowIsChecked)
{
    CMessageBox* box = NewBox(MSGBOX_LAYOUT_RADIO, 0);
    for (LPCWSTR item : {u"가", u"나", u"다"}) {
        box->AddItem(item);
    }
    box->m_selection = 1;
    Show(box);
    // Looks the check box up on each call, so it may be used only while the box is open.
    auto checked = [&](int index) {
        return dynamic_cast<CCheckBox*>(box->FindControl(200 + index))->IsChecked();
    };
    EXPECT_TRUE(checked(1));
    Click(box, 100);
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    Click(box, 200); // the selected row's own box: stays checked
    EXPECT_TRUE(checked(0));
    Click(box, 202);
    EXPECT_FALSE(checked(0));
    EXPECT_TRUE(checked(2));
    EXPECT_EQ(box->m_selection, 2);
    // Choosing a row reports nothing by itself; the answer waits for a button.
    EXPECT_TRUE(m_answers.results.empty());
}

TEST_F(MessageBoxTest, EscAnswersOnlyTheTopBoxAndWaitsWhileTheProgramIsBusy)
{
    // By the table above, Esc would answer 0 for this box and -1 for the one over it, so the
    // result tells which of them heard the key.
    Show(NewBox(MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_YES_NO));
    CMessageBox* upper = Show(NewBox(MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK));
    StartBusyCount();
    Click(upper, kEscape);
    // While the busy count is up, the key neither answers nor closes anything, and it is not kept
    // for later: the second Esc below gives exactly one answer.
    EXPECT_TRUE(m_answers.results.empty());
    EXPECT_EQ(Manager().GetTopScreen(), upper);
    StopBusyCount();
    Click(upper, kEscape);
    EXPECT_EQ(m_answers.results, std::vector<int>{-1});
    // The base screen and the lower box are left.
    EXPECT_EQ(Manager().GetShownCount(), 2);
}

TEST_F(MessageBoxTest, TheCustomLayoutsBoxTellsTheListCallbackAndStaysOpen)
{
    // Both controls belong to the test and live on its stack. The box only borrows them and must
    // let go of them when it closes, which the last check looks for in the first one.
    CControl first;
    first.Create(200, 0, 0, 100, 40);
    CWidget second;
    second.Create(150, 0, 0, 100, 60);
    CMessageBox* box = NewBox(MSGBOX_LAYOUT_CUSTOM, MSGBOX_BUTTONS_NONE);
    box->AddControl(&first);
    box->AddControl(&second);
    Show(box);
    // One pixel separates the two controls, so the second starts at 40 + 1 = 41 and the body is
    // 101 high. The box also sets their places and widens the first from 100 to 375.
    EXPECT_EQ(box->GetBodyHeight(), 40 + 1 + 60);
    EXPECT_EQ(first.m_rect.top, 0);
    EXPECT_EQ(first.GetWidth(), 375);
    EXPECT_EQ(second.m_rect.top, 41);
    box->OnCommand(&first, 0, 0, 0);
    m_driver.PumpUntilIdle();
    // The control with id 200 makes one call with an empty list, which is different from no call
    // at all, and leaves the box open.
    EXPECT_EQ(m_answers.lists, (std::vector<std::vector<int>>{{}}));
    EXPECT_TRUE(IsShown());
    box->OnCommand(&second, 0, 0, 0);
    m_driver.PumpUntilIdle();
    // The answer for id 150 is 150 - 100 = 50, in line with the item list, where id 101 gives 1.
    // This one closes the box.
    EXPECT_EQ(m_answers.results, std::vector<int>{50});
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(first.m_parent, nullptr);
}

struct CLinesCase
{
    std::u16string text;
    std::vector<std::u16string> lines;
};

TEST_F(MessageBoxTest, TheTextIsSplitIntoTrimmedLinesAndSetsTheBodyHeight)
{
    const CLinesCase cases[] = {
        {u"하나\r\n둘\r\n셋", {u"하나", u"", u"둘", u"", u"셋"}},
        {u"", {}},
        {u"가\n나", {u"가", u"나"}},
        {u"  양쪽 공백  ", {u"양쪽 공백"}},
    };
    for (const CLinesCase& item : cases) {
        CSimpleArray<CString> lines;
        const int count = CMessageBox::SplitTextLines(
            item.text.c_str(), CFontTable::GetInstance()->GetFont24(), CMessageBox::kLineWidth, &lines);
        // Stops the test on a wrong count, so that the loop below doesn't read past the end of
        // either list.
        ASSERT_EQ(count, static_cast<int>(item.lines.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(lines[i], CString(item.lines[static_cast<std::size_t>(i)].c_str()));
        }
    }
    CMessageBox* box = NewBox(MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK);
    box->SetText(u"하나\r\n둘\r\n셋");
    Show(box);
    // Five lines, two of them empty, and two more rows of 34 pixels: 7 * 34 = 238.
    EXPECT_EQ(box->GetBodyHeight(), 7 * 34);
    // The lines take the ids from 6 on and start one row down: id 6 is at 34 and id 10 at 170.
    for (int id = 6; id <= 10; ++id) {
        const CControl* line = box->FindControl(id);
        ASSERT_NE(line, nullptr) << id;
        EXPECT_EQ(line->m_rect.top, 34 * (id - 5));
    }
    EXPECT_EQ(box->FindControl(11), nullptr);
    // T = (748 - 238 - 120) / 2.
    EXPECT_EQ(box->GetBodyPanel()->m_rect.top, 195 + 58);
    // The body starts 58 below T, which leaves 62 of the 120 for the part under it, where the
    // button begins right at the body's end.
    EXPECT_EQ(box->FindControl(1)->m_rect.top, 195 + 58 + 238);
}

TEST_F(MessageBoxTest, AnEmptyTextLeavesTwoEmptyLinesAndAnEmptyTitleSaysNotice)
{
    CMessageBox* box = Show(NewBox(MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_NONE));
    // No lines, but the two extra rows remain: 2 * 34 = 68.
    EXPECT_EQ(box->GetBodyHeight(), 68);
    EXPECT_EQ(box->FindControl(6), nullptr);
    // The title is the box's first child, which is how the tests reach it without an id.
    auto* title = dynamic_cast<CLabel*>(box->GetChildren().GetHead());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_text, CString(u"알림"));
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(box->FindControl(id), nullptr) << "button " << id;
    }
}

TEST_F(MessageBoxTest, TwoTextsAndItemListsHaveTheirOwnHeights)
{
    CMessageBox* box = NewBox(MSGBOX_LAYOUT_TWO_TEXTS, MSGBOX_BUTTONS_YES_NO);
    box->SetText(u"첫째\r\n둘째");
    box->SetSecondText(u"설명");
    Show(box);
    // The first text gives three lines because of its break, the second gives one, and each gets
    // two extra rows of its own height: 170 + 84 - 62 = 192.
    EXPECT_EQ(box->GetBodyHeight(), (3 + 2) * 34 + (1 + 2) * 28 - 62);
    Manager().CloseOverlay();
    m_driver.PumpUntilIdle();

    CMessageBox* list = NewBox(MSGBOX_LAYOUT_ITEMS, MSGBOX_BUTTONS_YES_NO);
    for (LPCWSTR item : {u"가", u"나", u"다"}) {
        list->AddItem(item);
    }
    Show(list);
    EXPECT_EQ(list->GetBodyHeight(), 3 * 63);
    // Rows are 63 high with a pixel between them, so the tops go from 1 to 1 + 63 + 1 = 65.
    EXPECT_EQ(list->FindControl(100)->m_rect.top, 1);
    EXPECT_EQ(list->FindControl(101)->m_rect.top, 65);
    EXPECT_EQ(list->FindControl(102)->GetHeight(), 63);
    EXPECT_EQ(list->FindControl(3), nullptr); // the item list has only its cancel button
    EXPECT_NE(list->FindControl(1), nullptr);
}

// A text of n characters: words of a service's error description, or one word without a space.
std::u16string Repeat(const std::u16string& piece, std::size_t length)
{
    std::u16string text;
    // Adds whole pieces until the length is reached, then cuts the excess, so the text may end
    // inside a piece. The piece must not be empty, or the loop would not end.
    while (text.size() < length) {
        text += piece;
    }
    text.resize(length);
    return text;
}

std::vector<CControl*> ChildrenOf(const CContainer& container)
{
    std::vector<CControl*> children;
    // GetNext returns the item at the position and moves the position on; it becomes null after
    // the last item, which ends the loop. The children come out in list order.
    for (POSITION position = container.GetChildren().GetHeadPosition(); position != nullptr;) {
        children.push_back(container.GetChildren().GetNext(position));
    }
    return children;
}

struct CLongTextCase
{
    const char* title;
    int layout;
    int buttons;
    std::u16string text;
    std::u16string secondText;
    bool cut; // the first text ends with ".."
    // The id of the button to tap, followed by the answer it must give.
    int button;
    int result;
};

void PrintTo(const CLongTextCase& item, std::ostream* out)
{
    *out << item.title;
}

const std::u16string kDescription = u"요청을 처리하는 중에 서비스 오류가 발생했습니다. ";

class MessageBoxLongTexts : public MessageBoxTest, public testing::WithParamInterface<CLongTextCase>
{};

// However long the text, the box lies within the screen, its text ends with ".." where it is cut,
// and its button, tapped with the pen, answers.
TEST_P(MessageBoxLongTexts, FitTheScreenAndTheButtonAnswersThePen)
{
    const CLongTextCase& item = GetParam();
    CMessageBox* box = NewBox(item.layout, item.buttons);
    box->SetText(item.text.c_str());
    box->SetSecondText(item.secondText.c_str());
    Show(box);
    ASSERT_TRUE(IsShown());
    // The box keeps the whole text; only the labels that show it are cut.
    EXPECT_EQ(box->GetText(), CString(item.text.c_str()));
    for (CControl* child : ChildrenOf(*box)) {
        EXPECT_GE(child->m_rect.top, 0) << child->m_id;
        EXPECT_LE(child->m_rect.bottom, box->GetHeight()) << child->m_id;
    }
    // The lines lie within the body, and none is wider than a line.
    const HFONT font = CFontTable::GetInstance()->GetFont24();
    // Lines of the first text are known by their font. The lowest one is found by its top edge, so
    // the order of the children doesn't matter.
    const CLabel* lastOfFirstText = nullptr;
    int lines = 0;
    for (CControl* child : ChildrenOf(*box->GetBodyPanel())) {
        EXPECT_LE(child->m_rect.bottom, box->GetBodyHeight()) << child->m_id;
        const auto* line = dynamic_cast<const CLabel*>(child);
        // Ids from 6 on are text lines; the rest of the body is skipped.
        if (line == nullptr || child->m_id < 6) {
            continue;
        }
        ++lines;
        EXPECT_LE(MeasureTextWidth(line->m_font, line->m_text), CMessageBox::kLineWidth) << child->m_id;
        if (line->m_font == font &&
            (lastOfFirstText == nullptr || line->m_rect.top > lastOfFirstText->m_rect.top)) {
            lastOfFirstText = line;
        }
    }
    // Guards the checks above: they would pass just as well if the body held no lines.
    EXPECT_GE(lines, 10);
    ASSERT_NE(lastOfFirstText, nullptr);
    // Compares two truth values, so a short first text must also stay uncut, even when the long
    // second text is what fills the box.
    EXPECT_EQ(lastOfFirstText->m_text.Right(2) == CString(u".."), item.cut)
        << ToUtf8(lastOfFirstText->m_text.GetString());
    if (std::string(item.title) == "Description2000") {
        EXPECT_TRUE(SaveScreenshot(m_driver, "message-box-long-description"));
    }

    RECT button{};
    auto* widget = dynamic_cast<CWidget*>(box->FindControl(item.button));
    ASSERT_NE(widget, nullptr);
    widget->GetScreenRect(&button);
    EXPECT_GE(button.top, 0);
    EXPECT_LE(button.bottom, box->GetHeight());
    // Taps the middle of the button, so the press goes the way of a real pen and would miss a
    // button that lies off the screen.
    m_driver.Tap((button.left + button.right) / 2, (button.top + button.bottom) / 2 + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(m_answers.results, std::vector<int>{item.result});
}

// The lengths go from a few hundred characters to 100000, with spaces to break at, without any,
// and with many breaks. The piece with a break is three units long, so 2000 units hold 666 of them
// and give many short lines. The last row has a short first text, which must stay whole beside a
// long second one.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxLongTexts,
    testing::Values(CLongTextCase{"Description480", MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK,
                                  Repeat(kDescription, 480), u"", true, 1, -1},
                    CLongTextCase{"Description2000", MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK,
                                  Repeat(kDescription, 2000), u"", true, 1, -1},
                    CLongTextCase{"Description100000", MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_YES_NO,
                                  Repeat(kDescription, 100000), u"", true, 3, 1},
                    CLongTextCase{"OneWord2000", MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK, Repeat(u"가", 2000),
                                  u"", true, 1, -1},
                    CLongTextCase{"FiveHundredLines", MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_CANCEL,
                                  Repeat(u"줄\r\n", 2000), u"", true, 1, -1},
                    CLongTextCase{"TwoLongTexts", MSGBOX_LAYOUT_TWO_TEXTS, MSGBOX_BUTTONS_YES_NO,
                                  Repeat(kDescription, 2000), Repeat(kDescription, 2000), true, 2, 0},
                    CLongTextCase{"ALongSecondText", MSGBOX_LAYOUT_TWO_TEXTS, MSGBOX_BUTTONS_YES_NO,
                                  u"알리미를 확인하시겠습니까?", Repeat(kDescription, 2000), false, 3, 1}),
    [](const testing::TestParamInfo<CLongTextCase>& row) { return std::string(row.param.title); });

TEST_F(MessageBoxTest, ATimedBoxClosesItselfAfterThreeSecondsWithOne)
{
    ShowTimedMessageBox(&OnResult, &m_answers, u"로그인에 실패했습니다.", nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_TRUE(IsShown());
    // The clock moves only when told to, so the limit can be tested to the millisecond: still open
    // at 2999, closed at 3000.
    m_driver.AdvanceClock(2999);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(IsShown());
    m_driver.AdvanceClock(1);
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(IsShown());
    // Closing by itself answers 1, the same value as the yes button, while a tap on the box's own
    // button answers -1 as the next test shows.
    EXPECT_EQ(m_answers.results, std::vector<int>{1});
}

TEST_F(MessageBoxTest, TappingOkBeforeTheSelfCloseReportsMinusOneAndStopsTheTimer)
{
    ShowTimedMessageBox(&OnResult, &m_answers, u"로그인에 실패했습니다.", nullptr);
    m_driver.PumpUntilIdle();
    auto* box = dynamic_cast<CMessageBox*>(Manager().GetTopScreen());
    ASSERT_NE(box, nullptr);
    // Copied while the box is open, since the tap closes it.
    const RECT ok = box->FindControl(1)->m_rect;
    m_driver.Tap((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2 + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(IsShown());
    // Twice the box's time: a timer left running would add a second answer or still be counted
    // below.
    m_driver.AdvanceClock(6000);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_answers.results, std::vector<int>{-1});
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST_F(MessageBoxTest, ATimedBoxUnderAnotherPopupClosesOnlyItselfOnceOnTop)
{
    ShowTimedMessageBox(&OnResult, &m_answers, u"첫째", nullptr);
    m_driver.PumpUntilIdle();
    CMessageBox* upper = Show(NewBox(MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK));
    m_driver.AdvanceClock(3000);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(Manager().GetTopScreen(), upper);
    // The base screen, the timed box and the upper one. The time has run out, but the timed box
    // stays while something lies over it, and the upper box is not closed in its place.
    EXPECT_EQ(Manager().GetShownCount(), 3);
    Click(upper, 1);
    EXPECT_EQ(m_answers.results, std::vector<int>{-1});
    // After another three seconds the timed box is on top and closes. The -1 below comes from the
    // upper box's button, the 1 from the timed box itself.
    m_driver.AdvanceClock(3000);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(Manager().GetShownCount(), 1);
    EXPECT_EQ(m_answers.results, (std::vector<int>{-1, 1}));
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST_F(MessageBoxTest, ADialogClosedByTheScreenChangeLeavesNoTimer)
{
    ShowTimedMessageBox(&OnResult, &m_answers, u"첫째", nullptr);
    m_driver.PumpUntilIdle();
    Manager().OpenScreenClearHistory(new CLoggedPage("next", m_log), nullptr);
    m_driver.PumpUntilIdle();
    // Counted before the clock moves, so the timer must go with the box and not merely run out. A
    // box removed by a screen change gives no answer either.
    EXPECT_EQ(GetControlTimerCount(), 0u);
    m_driver.AdvanceClock(3000);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(m_answers.results.empty());
}

TEST_F(MessageBoxTest, TheNoticeHelperShowsItsDialogs)
{
    CNoticeHelper helper;
    helper.AskWithDetail(&OnResult, &m_answers, u"받으시겠습니까?", u"자세히");
    m_driver.PumpUntilIdle();
    CMessageBox* box = helper.GetLastDialog();
    ASSERT_EQ(Manager().GetTopScreen(), box);
    EXPECT_EQ(box->GetLayout(), MSGBOX_LAYOUT_TWO_TEXTS);
    // The helper sets its own title here, which differs from the one a box shows when none is
    // given.
    EXPECT_EQ(dynamic_cast<CLabel*>(box->GetChildren().GetHead())->m_text, CString(u"알리미"));
    Click(box, 2);
    EXPECT_EQ(m_answers.results, std::vector<int>{0});

    helper.ShowNotice(u"알림입니다");
    m_driver.PumpUntilIdle();
    // Set after the notice is already open: the helper passes the callback on to its last dialog,
    // so the click below still reports.
    helper.SetCallback(&OnResult, &m_answers);
    Click(helper.GetLastDialog(), 1);
    EXPECT_EQ(m_answers.results, (std::vector<int>{0, -1}));
}

TEST_F(MessageBoxTest, TheNoticeHelperForgetsADialogThatIsGone)
{
    CNoticeHelper helper;
    helper.ShowNotice(u"첫 번째");
    m_driver.PumpUntilIdle();
    Click(helper.GetLastDialog(), 1);
    // The helper must drop its pointer when the dialog closes, or the call after this would reach
    // a box that is gone.
    EXPECT_EQ(helper.GetLastDialog(), nullptr);
    helper.SetCallback(&OnResult, &m_answers); // reaches nothing
    EXPECT_FALSE(IsShown());

    // A dialog that outlives its helper does not write into the helper when it goes.
    auto* later = new CNoticeHelper;
    later->ShowNotice(u"두 번째");
    m_driver.PumpUntilIdle();
    // Taken from the helper before it is deleted; the box stays open without it.
    CMessageBox* box = later->GetLastDialog();
    ASSERT_NE(box, nullptr);
    delete later;
    Click(box, 1);
    EXPECT_FALSE(IsShown());
    // Neither dialog had a callback while it was open, so both closed without an answer.
    EXPECT_TRUE(m_answers.results.empty());
}

TEST_F(MessageBoxTest, AScreenshotShowsTheDialogOverTheScreen)
{
    InvalidateMainWindow();
    m_driver.PumpUntilIdle();
    // Shows that the screen was painted grey before the box opened, so the white found later comes
    // from the box.
    const COLORREF screen = m_driver.GetPixel(240, 400 + kTop);
    EXPECT_EQ(screen, kScreenGrey);
    ShowMessageBox(&OnResult, &m_answers, u"저장되었습니다.\r\n목록으로 이동합니다.", nullptr,
                   MSGBOX_BUTTONS_YES_NO);
    m_driver.PumpUntilIdle();
    auto* box = dynamic_cast<CMessageBox*>(Manager().GetTopScreen());
    ASSERT_NE(box, nullptr);
    // The body's place is read from the box, so the pixel check follows the layout when the number
    // of lines changes.
    const RECT body = box->GetBodyPanel()->m_rect;
    // The body's white background, drawn over the screen's grey.
    EXPECT_EQ(m_driver.GetPixel(60, body.top + 2 + kTop), RGB(255, 255, 255));
    const std::string path = testing::TempDir() + "message-box-over-screen.png";
    ASSERT_TRUE(m_driver.SaveScreen(path));
    // Only shows that a picture of some size was written; the file is removed straight after.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
}

} // namespace
