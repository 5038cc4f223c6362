// The page navigator and the page number bar over 1, 5, 10, 12 and 57 pages: the numbers shown,
// where the buttons stand, the steps and what happens at either end.
#include "ui/harness/CommandSink.h"

#include "ui/PageNavigator.h"
#include "ui/PageNumberBar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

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
    std::vector<std::string> captions;
    for (int id = firstId; id < firstId + 5; ++id) {
        auto* button = dynamic_cast<CTextButton*>(pager.FindChild(id));
        if (button != nullptr && button->m_visible != 0) {
            captions.push_back(Narrow(button->m_caption));
        }
    }
    return captions;
}

int LeftOf(const CContainer& pager, int id)
{
    const CControl* child = pager.FindChild(id);
    return child != nullptr ? child->m_rect.left : -1;
}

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
    CPageNavigator& Make(const CNavigatorSetup& setup)
    {
        m_navigator = std::make_unique<CPageNavigator>();
        m_navigator->SetYearMode(setup.yearMode);
        m_navigator->SetYears(setup.previousYear, setup.nextYear);
        m_navigator->SetPageCount(setup.pages);
        m_navigator->SetCurrentPage(setup.current);
        m_navigator->m_parent = &m_sink;
        m_navigator->Create(1, 0, 0, 480, 59);
        return *m_navigator;
    }
    // What pressing the button reports: {year flag, year, page}, or nothing.
    std::optional<CPageChoice> Press(int id)
    {
        m_sink.m_commands.clear();
        m_navigator->OnCommand(m_navigator->FindChild(id), 0, 0, 0);
        if (m_sink.m_commands.empty()) {
            return std::nullopt;
        }
        EXPECT_EQ(m_sink.m_commands[0].sender, m_navigator.get());
        return *reinterpret_cast<const CPageChoice*>(m_sink.m_commands[0].a);
    }

    CCommandSink m_sink;
    std::unique_ptr<CPageNavigator> m_navigator;
};

TEST_F(PageNavigator, ShowsTheCurrentGroupBetweenTheEndButtons)
{
    struct Case
    {
        CNavigatorSetup setup;
        std::vector<std::string> numbers;
        std::vector<int> lefts; // ids 1 to 6; -1 absent
    };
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
    auto* year = dynamic_cast<CTextButton*>(Make({10, 7, true, 2009, 2011}).FindChild(6));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->m_caption, CString(u"2011년"));
    EXPECT_EQ(year->GetWidth(), 100);
}

TEST_F(PageNavigator, ReportsStepsAndNothingPastTheEnds)
{
    struct Case
    {
        CNavigatorSetup setup;
        int id;
        std::optional<int> page;
    };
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
        ASSERT_EQ(choice.has_value(), item.page.has_value()) << name;
        if (choice) {
            EXPECT_EQ(choice->yearFlag, 0) << name;
            EXPECT_EQ(choice->page, *item.page) << name;
        }
    }
    Make({10, 2, true, 2009, 2011});
    const std::optional<CPageChoice> year = Press(5);
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(year->yearFlag, 1);
    EXPECT_EQ(year->year, 2009);
}

class PageNumberBar : public testing::Test
{
protected:
    CPageNumberBar& Make(int pages)
    {
        m_bar = std::make_unique<CPageNumberBar>();
        m_bar->m_pageCount = pages;
        m_bar->m_parent = &m_sink;
        m_bar->Create(1, 0, 0, 480, 92);
        return *m_bar;
    }
    // The page the bar reports for the button, or nothing.
    std::optional<int> Press(int id)
    {
        m_sink.m_commands.clear();
        CControl* sender = m_bar->FindChild(id);
        EXPECT_NE(sender, nullptr) << id;
        m_bar->OnCommand(sender, 0, 0, 0);
        if (m_sink.m_commands.empty()) {
            return std::nullopt;
        }
        return *reinterpret_cast<const int*>(m_sink.m_commands[0].a);
    }
    std::vector<std::string> Shown() const { return Numbers(*m_bar, CPageNumberBar::kFirstNumberId); }

    CCommandSink m_sink;
    std::unique_ptr<CPageNumberBar> m_bar;
};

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

TEST_F(PageNumberBar, ShortGroupMovesTheNumbersInwardBySeventyFive)
{
    Make(12);
    Press(3);
    Press(3);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId), 115 + 75);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId + 1), 165 + 75);
    Press(1);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId), 115);
    EXPECT_EQ(LeftOf(*m_bar, CPageNumberBar::kFirstNumberId + 4), 315);
}

} // namespace
