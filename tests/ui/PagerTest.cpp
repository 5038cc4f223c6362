// The page navigator and the page number bar over 1, 5, 10, 12 and 57 pages: the numbers shown,
// where the buttons stand, the steps and what happens at either end; the navigator over page
// counts past any real list.
#include "ui/harness/CommandSink.h"
#include "ui/harness/LoggedPage.h"
#include "ui/harness/Screenshot.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ImageResourceStore.h"
#include "ui/PageNavigator.h"
#include "ui/PageNumberBar.h"
#include "ui/TextWrapping.h"

#include "platform/TestDriver.h"
#include "platform/WideString.h"

#include "support/Printers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Turns a caption into plain chars so it can be compared with string literals and printed in a
// failure. Characters from 128 up become '?', so a caption such as 2011년 would come out as
// "2011?".
std::string Narrow(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        out += static_cast<char>(text[i] < 128 ? text[i] : '?');
    }
    return out;
}

// The captions of the visible numbered buttons, left to right.
std::vector<std::string> Numbers(const CContainer& pager, int firstId)
{
    // Walks the five ids from firstId upwards, the size of a full group. A missing child makes the
    // cast give null and is skipped like a hidden one, so a short group simply gives a shorter
    // list. The order is that of the ids; the positions themselves are checked through LeftOf.
    std::vector<std::string> captions;
    for (int id = firstId; id < firstId + 5; ++id) {
        auto* button = dynamic_cast<CTextButton*>(pager.FindChild(id));
        if (button != nullptr && button->m_visible != 0) {
            captions.push_back(Narrow(button->m_caption));
        }
    }
    return captions;
}

// The left edge of a child, or -1 when the pager has no child of that id. The tables below use -1
// to say that a button must be absent, not merely hidden.
int LeftOf(const CContainer& pager, int id)
{
    const CControl* child = pager.FindChild(id);
    return child != nullptr ? child->m_rect.left : -1;
}

// What a navigator is told before it is created. The defaults let a case give just {pages,
// current}, which leaves year mode off. The current page counts from zero: {12, 7} shows "[8]".
struct CNavigatorSetup
{
    int pages;
    int current;
    bool yearMode = false;
    int previousYear = -1;
    int nextYear = -1;
};

class PageNavigator : public testing::Test
{
protected:
    // Replaces the fixture's navigator, so a reference from an earlier call dies here. The
    // settings, the parent and the function are in place before Create. The sink stands in as
    // parent so that a command sent upwards would be noticed.
    CPageNavigator& Make(const CNavigatorSetup& setup)
    {
        m_navigator = std::make_unique<CPageNavigator>();
        m_navigator->SetYearMode(setup.yearMode);
        m_navigator->SetYears(setup.previousYear, setup.nextYear);
        m_navigator->SetPageCount(setup.pages);
        m_navigator->SetCurrentPage(setup.current);
        m_navigator->m_parent = &m_sink;
        m_navigator->m_pageChosen.Set([this](CPageChoice choice) {
            // Press clears m_pressed beforehand, so a value already present here means the
            // function ran twice for one press.
            EXPECT_FALSE(m_pressed.has_value()) << "one choice a press";
            m_pressed = choice;
        });
        m_navigator->Create(1, 0, 0, 480, 59);
        return *m_navigator;
    }
    // What pressing the button hands the navigator's function: {year flag, year, page}, or nothing.
    std::optional<CPageChoice> Press(int id)
    {
        // Cleared first so that an empty result means this press reported nothing, not that an
        // older choice was left standing.
        m_pressed.reset();
        m_navigator->OnCommand(m_navigator->FindChild(id), 0, 0, 0);
        EXPECT_TRUE(m_sink.m_commands.empty()) << "the parent hears nothing";
        return m_pressed;
    }

    CCommandSink m_sink;
    std::unique_ptr<CPageNavigator> m_navigator;
    std::optional<CPageChoice> m_pressed;
};

// The expected lefts follow from centring a row of 50-pixel buttons in 480. Five numbers and four
// end buttons take 450, leaving 15 on either side; two numbers make 300 and start at 90; one
// number makes 250 and starts at 115.
TEST_F(PageNavigator, ShowsTheCurrentGroupBetweenTheEndButtons)
{
    struct Case
    {
        CNavigatorSetup setup;
        std::vector<std::string> numbers;
        std::vector<int> lefts; // ids 1 to 6; -1 absent
    };
    // In year mode the first group has one previous-year button (id 5) in place of ids 1 and 2,
    // and the last group one next-year button (id 6) in place of ids 3 and 4. It fills the room of
    // the pair, so the numbers do not move: with {10, 2} id 5 stands at 15 and id 3 still at 365.
    // With no pages there are no buttons.
    const Case cases[] = {
        {{1, 0}, {"[1]"}, {115, 165, 265, 315, -1, -1}},
        {{5, 2}, {"1", "2", "[3]", "4", "5"}, {15, 65, 365, 415, -1, -1}},
        {{10, 7}, {"6", "7", "[8]", "9", "10"}, {15, 65, 365, 415, -1, -1}},
        {{12, 7}, {"6", "7", "[8]", "9", "10"}, {15, 65, 365, 415, -1, -1}},
        {{12, 11}, {"11", "[12]"}, {90, 140, 290, 340, -1, -1}},
        {{57, 56}, {"56", "[57]"}, {90, 140, 290, 340, -1, -1}},
        {{57, 99}, {"56", "[57]"}, {90, 140, 290, 340, -1, -1}}, // clamped to the last page
        {{12, 11, true, 0, 2011}, {"11", "[12]"}, {90, 140, -1, -1, -1, 290}},
        {{10, 2, true, 2009, 2011}, {"1", "2", "[3]", "4", "5"}, {-1, -1, 365, 415, 15, -1}},
        {{10, 7, true, 2009, 2011}, {"6", "7", "[8]", "9", "10"}, {15, 65, -1, -1, -1, 365}},
        {{0, 0}, {}, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case& item : cases) {
        const CPageNavigator& navigator = Make(item.setup);
        const std::string name = std::to_string(item.setup.pages) + "/" + std::to_string(item.setup.current);
        EXPECT_EQ(Numbers(navigator, CPageNavigator::ID_FIRST_NUMBER), item.numbers) << name;
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(LeftOf(navigator, id), item.lefts[static_cast<std::size_t>(id - 1)])
                << name << " id " << id;
        }
    }
    // The fixture owns the navigator, so the button outlives this statement. Its width of 100 is
    // that of the two 50-pixel buttons it replaces.
    auto* year = dynamic_cast<CTextButton*>(Make({10, 7, true, 2009, 2011}).FindChild(6));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->m_caption, CString(u"2011년"));
    EXPECT_EQ(year->GetWidth(), 100);
}

// Next and previous move by one page, also across a group's edge: from page 5 of 10 the previous
// button reports 4, which lies in the group before. At the first or last page the buttons leading
// outwards report nothing, while the current page's own number still reports its page.
TEST_F(PageNavigator, ReportsStepsAndNothingPastTheEnds)
{
    struct Case
    {
        CNavigatorSetup setup;
        int id;
        std::optional<int> page;
    };
    // Pages count from zero, and ids from 100 up count within the shown group. For {57, 12} the
    // group is pages 10 to 14, so id 100 reports 10 and id 103 reports 13.
    const Case cases[] = {
        {{57, 0}, 1, std::nullopt},
        {{57, 0}, 2, std::nullopt},
        {{57, 0}, 3, 1},
        {{57, 0}, 4, 56},
        {{57, 56}, 3, std::nullopt},
        {{57, 56}, 4, std::nullopt},
        {{57, 56}, 2, 55},
        {{57, 56}, 1, 0},
        {{57, 12}, 103, 13},
        {{57, 12}, 100, 10},
        {{1, 0}, 3, std::nullopt},
        {{1, 0}, 4, std::nullopt},
        {{1, 0}, 100, 0},
        {{5, 4}, 2, 3},
        {{10, 5}, 2, 4},
    };
    for (const Case& item : cases) {
        Make(item.setup);
        const std::optional<CPageChoice> choice = Press(item.id);
        const std::string name = std::to_string(item.setup.pages) + "/" + std::to_string(item.setup.current) +
                                 " id " + std::to_string(item.id);
        // Stops the test when just one side has a value; past this point a choice implies an
        // expected page, so reading *item.page below has something to read.
        ASSERT_EQ(choice.has_value(), item.page.has_value()) << name;
        if (choice) {
            EXPECT_EQ(choice->yearFlag, 0) << name;
            EXPECT_EQ(choice->page, *item.page) << name;
        }
    }
    // Page 2 lies in the first group, which is where year mode offers the previous year. The
    // choice then carries the year and a flag of 1, and its page is not looked at.
    Make({10, 2, true, 2009, 2011});
    const std::optional<CPageChoice> year = Press(5);
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(year->yearFlag, 1);
    EXPECT_EQ(year->year, 2009);
}

TEST_F(PageNavigator, AChoiceGoesToItsCallbackAloneAsItsOwnCopy)
{
    Make({57, 12});
    std::vector<CPageChoice> chosen;
    // Takes the place of the function set by Make. The choice is stored before the reset, and
    // nothing captured is used after it, because the navigator being deleted is the one that holds
    // this function.
    m_navigator->m_pageChosen.Set([this, &chosen](CPageChoice choice) {
        chosen.push_back(choice);
        m_navigator.reset(); // a screen building its page anew deletes the navigator
    });
    // Calls OnCommand directly, since Press would return m_pressed and this function fills chosen
    // instead. The navigator is deleted while this call is still running, so it must not touch its
    // members once the function returns.
    m_navigator->OnCommand(m_navigator->FindChild(CPageNavigator::ID_NEXT), 0, 0, 0);
    EXPECT_EQ(m_navigator, nullptr);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].yearFlag, 0);
    EXPECT_EQ(chosen[0].page, 13);
    EXPECT_TRUE(m_sink.m_commands.empty());

    // The first navigator is gone, so a new one is needed. This function leaves it alive, which
    // lets the last part of the test press it again.
    Make({10, 2, true, 2009, 2011});
    m_navigator->m_pageChosen.Set([&chosen](CPageChoice choice) { chosen.push_back(choice); });
    m_navigator->OnCommand(m_navigator->FindChild(CPageNavigator::ID_PREVIOUS_YEAR), 0, 0, 0);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1].yearFlag, 1);
    EXPECT_EQ(chosen[1].year, 2009);
    EXPECT_TRUE(m_sink.m_commands.empty());

    // A navigator whose owner set no function: a press does nothing.
    m_navigator->m_pageChosen.Clear();
    // The first of two groups keeps its next button even in year mode, so the press has a real
    // sender and the missing function is the one thing that differs.
    m_navigator->OnCommand(m_navigator->FindChild(CPageNavigator::ID_NEXT), 0, 0, 0);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_TRUE(m_sink.m_commands.empty());
}

// Measuring the numbers needs the main window's device context; the end buttons draw the
// program's pictures.
class PageNavigatorOnScreen : public PageNavigator
{
protected:
    // A fatal failure here makes the test framework skip the test body, so nothing is drawn
    // without the pictures.
    void SetUp() override { ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE)); }
    void TearDown() override { CImageResourceStore::DeleteInstance(); }

    // Members are destroyed in reverse order: the window first, while the log its pages write to
    // and the driver still exist. Keep the three in this order.
    platform::CTestDriver m_driver;
    std::vector<std::string> m_log; // written by the pages, until the window deletes them
    CUiTestWindow m_window;
};

struct CHugeCountCase
{
    const char16_t* count; // as the service's answer writes it
    int current;
    // What GetPageCount must return: the count itself up to 9999, and 9999 for anything larger.
    int shownCount;
    std::vector<std::string> numbers;
};

// Page counts past any real list, read as the answers' numbers are read: the navigator works with
// its largest count, and every number is whole in its own button, the buttons side by side within
// the navigator.
TEST_F(PageNavigatorOnScreen, HugePageCountsDrawEveryNumberWholeAndApart)
{
    // A current page outside the list is brought to the nearest end. With 9999 pages the last
    // index is 9998; its group starts at 9995, a multiple of five, and so holds just the four
    // numbers 9996 to 9999. The lowest int is written as a subtraction because 2147483648 does not
    // fit an int.
    const CHugeCountCase cases[] = {
        {u"99999999999", 99999999, 9999, {"9996", "9997", "9998", "[9999]"}},
        {u"2147483648", 2147483646, 9999, {"9996", "9997", "9998", "[9999]"}},
        {u"2147483647", 0, 9999, {"[1]", "2", "3", "4", "5"}},
        {u"9999", 9993, 9999, {"9991", "9992", "9993", "[9994]", "9995"}},
        {u"1000", 998, 1000, {"996", "997", "998", "[999]", "1000"}},
        {u"100", 99, 100, {"96", "97", "98", "99", "[100]"}},
        {u"57", -2147483647 - 1, 57, {"[1]", "2", "3", "4", "5"}},
    };
    for (const CHugeCountCase& item : cases) {
        const std::string name = ToUtf8(item.count) + "/" + std::to_string(item.current);
        const CPageNavigator& navigator = Make({static_cast<int>(_wtol(item.count)), item.current});
        EXPECT_EQ(navigator.GetPageCount(), item.shownCount) << name;
        EXPECT_EQ(Numbers(navigator, CPageNavigator::ID_FIRST_NUMBER), item.numbers) << name;
        int right = 0;
        // The ids are listed in the order the buttons stand on screen, not by value, since the
        // overlap check compares each button with the one before it. Ids missing from a short
        // group are skipped and leave the right edge as it was.
        for (int id : {1, 2, 100, 101, 102, 103, 104, 3, 4}) {
            const CControl* child = navigator.FindChild(id);
            if (child == nullptr) {
                continue;
            }
            EXPECT_GE(child->m_rect.left, right) << name << " id " << id;
            right = child->m_rect.right;
            if (const auto* number = dynamic_cast<const CTextButton*>(child)) {
                // Measured with the button's own font, so a caption wider than its button fails
                // here even if the buttons themselves do not overlap.
                EXPECT_LE(MeasureTextWidth(number->m_font, number->m_caption), child->GetWidth())
                    << name << " id " << id;
            }
        }
        EXPECT_LE(right, navigator.GetWidth()) << name;
    }
    // The last page is the largest count's last.
    Make({static_cast<int>(_wtol(u"99999999999")), 0});
    const std::optional<CPageChoice> last = Press(CPageNavigator::ID_LAST);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->page, 9998);

    // Three of them on a screen, to look at.
    auto* page = new CLoggedPage("pager", m_log);
    // The screen is opened and the queue run dry before the navigators are added to its page.
    m_window.Manager().OpenScreen(page, nullptr);
    m_driver.PumpUntilIdle();
    // Owns the navigators; the page is handed bare pointers to them. They therefore have to be
    // taken off the page before this vector goes out of scope.
    std::vector<std::unique_ptr<CPageNavigator>> shown;
    const CNavigatorSetup setups[] = {{2147483647, 2147483646}, {9999, 9993}, {1000, 998}};
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        auto navigator = std::make_unique<CPageNavigator>();
        navigator->SetPageCount(setups[i].pages);
        navigator->SetCurrentPage(setups[i].current);
        navigator->Create(static_cast<int>(10 + i), 0, 200 + 80 * static_cast<int>(i), 480, 59);
        page->AddChild(navigator.get());
        shown.push_back(std::move(navigator));
    }
    // Asks for a repaint, and the pump after it lets the paint happen before the picture is saved.
    InvalidateMainWindow();
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(SaveScreenshot(m_driver, "page-navigator-huge-counts"));
    // The page lives on until the window deletes it, which is after the vector has freed the
    // navigators. Detaching them here keeps it from being left with pointers to freed controls.
    page->RemoveAllChildren();
}

// Unlike the navigator, the bar keeps its own current page and rearranges itself on a press, so a
// test can press several times on one bar and look at the numbers after each.
class PageNumberBar : public testing::Test
{
protected:
    CPageNumberBar& Make(int pages)
    {
        m_bar = std::make_unique<CPageNumberBar>();
        m_bar->m_pageCount = pages;
        m_bar->m_parent = &m_sink;
        m_bar->m_pageChosen.Set([this](int page) {
            EXPECT_FALSE(m_pressed.has_value()) << "one page a press";
            m_pressed = page;
        });
        m_bar->Create(1, 0, 0, 480, 92);
        return *m_bar;
    }
    // The page the bar hands its function for the button, or nothing.
    std::optional<int> Press(int id)
    {
        m_pressed.reset();
        CControl* sender = m_bar->FindChild(id);
        EXPECT_NE(sender, nullptr) << id;
        m_bar->OnCommand(sender, 0, 0, 0);
        EXPECT_TRUE(m_sink.m_commands.empty()) << "the parent hears nothing";
        return m_pressed;
    }
    std::vector<std::string> Shown() const { return Numbers(*m_bar, CPageNumberBar::kFirstNumberId); }

    CCommandSink m_sink;
    std::unique_ptr<CPageNumberBar> m_bar;
    std::optional<int> m_pressed;
};

// Next goes to the first page of the following group and previous to the last page of the one
// before: with 57 pages, previous from page 56 gives 54, shown as "[55]". In the last group next
// reports nothing even if later pages remain in it, and neither does pressing the current page's
// number.
TEST_F(PageNumberBar, StepsThroughTheGroupsAndKeepsAShortLastGroupCentred)
{
    struct Step
    {
        int id;
        std::optional<int> page;
        std::vector<std::string> shown;
        int firstLeft; // where the first-group button stands
    };
    struct Case
    {
        int pages;
        std::vector<std::string> shown;
        int firstLeft;
        // Played in order on one bar, each step starting from the page the last one left, so
        // reordering them changes the expected results.
        std::vector<Step> steps;
    };
    using V = std::vector<std::string>;
    const Case cases[] = {
        {1,
         {"[1]"},
         115,
         {{3, std::nullopt, {"[1]"}, 115}, {4, std::nullopt, {"[1]"}, 115}, {1, std::nullopt, {"[1]"}, 115}}},
        {5,
         V{"[1]", "2", "3", "4", "5"},
         15,
         {{3, std::nullopt, V{"[1]", "2", "3", "4", "5"}, 15},
          {102, 2, V{"1", "2", "[3]", "4", "5"}, 15},
          {102, std::nullopt, V{"1", "2", "[3]", "4", "5"}, 15}}},
        {10,
         V{"[1]", "2", "3", "4", "5"},
         15,
         {{4, 9, V{"6", "7", "8", "9", "[10]"}, 15},
          {1, 0, V{"[1]", "2", "3", "4", "5"}, 15},
          {3, 5, V{"[6]", "7", "8", "9", "10"}, 15},
          {3, std::nullopt, V{"[6]", "7", "8", "9", "10"}, 15}}},
        {12,
         V{"[1]", "2", "3", "4", "5"},
         15,
         {{3, 5, V{"[6]", "7", "8", "9", "10"}, 15},
          {3, 10, V{"[11]", "12"}, 90},
          {1, 0, V{"[1]", "2", "3", "4", "5"}, 15}}},
        {57,
         V{"[1]", "2", "3", "4", "5"},
         15,
         {{4, 56, V{"56", "[57]"}, 90},
          {2, 54, V{"51", "52", "53", "54", "[55]"}, 15},
          {101, 51, V{"51", "[52]", "53", "54", "55"}, 15},
          {3, 55, V{"[56]", "57"}, 90},
          {2, 54, V{"51", "52", "53", "54", "[55]"}, 15}}},
    };
    for (const Case& item : cases) {
        const CPageNumberBar& bar = Make(item.pages);
        const std::string name = std::to_string(item.pages) + " pages";
        EXPECT_EQ(Shown(), item.shown) << name;
        EXPECT_EQ(LeftOf(bar, 1), item.firstLeft) << name;
        // The same id can occur twice in a case, so failures are named by the step's position
        // instead.
        int number = 0;
        for (const Step& step : item.steps) {
            ++number;
            EXPECT_EQ(Press(step.id), step.page) << name << " step " << number;
            EXPECT_EQ(Shown(), step.shown) << name << " step " << number;
            EXPECT_EQ(LeftOf(bar, 1), step.firstLeft) << name << " step " << number;
            // The last-page button stands as far in from the right as the first from the left.
            EXPECT_EQ(480 - (LeftOf(bar, 4) + 50), step.firstLeft) << name << " step " << number;
        }
    }
}

// Two numbers instead of five leave out three buttons of 50 pixels. Centring shares those 150
// pixels between the sides, so the first number moves from 115 to 190.
TEST_F(PageNumberBar, ShortGroupMovesTheNumbersInwardBySeventyFive)
{
    Make(12);
    Press(3);
    Press(3);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId), 115 + 75);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId + 1), 165 + 75);
    // Back in a full group the numbers must return to their old places, the fifth at 115 + 4 x 50
    // = 315, so the shift does not add up from one press to the next.
    Press(1);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId), 115);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId + 4), 315);
}

} // namespace
