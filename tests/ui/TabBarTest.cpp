// The tab bar: tab placement, selection, what a tap tells the screen (and when it is
// swallowed), and the pressed look while the pen holds a tab.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/SolidImages.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/TabBar.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Added to a y in the screen's coordinates to get the one the test driver uses: y 700, inside the
// bar that spans 667 to 748, is tapped at 752.
constexpr int kTop = 52;

struct CCommand
{
    CControl* sender;
    int code;
    std::intptr_t a;
    std::intptr_t b;
};

// A screen that records what its children tell it.
class CTabScreen : public CLoggedPage
{
public:
    explicit CTabScreen(std::vector<std::string>& log) : CLoggedPage("tabs", log) {}
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_commands.push_back(CCommand{sender, code, a, b});
    }
    std::vector<CCommand> m_commands;
};

// Opens a recording screen with the bar as its child. The window is declared after the log, the
// images and the bar, so it is destroyed first, while all of them still exist.
class TabBar : public testing::Test
{
protected:
    void SetUp() override
    {
        m_screen = new CTabScreen(m_log);
        m_window.Manager().OpenScreen(m_screen, nullptr);
        m_driver.PumpUntilIdle();
        m_bar.PlaceAtBottom(30);
        m_screen->AddChild(&m_bar);
    }
    // Tabs with an index below plain get no checked image and become plain buttons; the others
    // become check boxes. With count 4 and plain 3, tabs 0 to 2 are plain and tab 3 is a check
    // box. The bar receives raw pointers, so the fixture keeps the images.
    void AddTabs(int count, int plain, int imageWidth)
    {
        m_bar.SetTabCount(count);
        m_normal = MakeSolidImage(imageWidth, 73, RGB(255, 0, 0));
        m_pressed = MakeSolidImage(imageWidth, 73, RGB(0, 255, 0));
        m_checked = MakeSolidImage(imageWidth, 73, RGB(0, 0, 255));
        for (int i = 0; i < count; ++i) {
            m_bar.AddTab(m_normal.get(), m_pressed.get(), i < plain ? nullptr : m_checked.get(), nullptr);
        }
        // The checked state is read inside the callback, so the record shows whether the box had
        // toggled before the call or only after it.
        m_bar.m_tabChosen.Set([this](int tab) { m_chosen.emplace_back(tab, m_bar.IsTabChecked(tab)); });
    }
    // Callers use the result without a null check, so the index must be that of a plain tab.
    CImageButton* Plain(int index) { return dynamic_cast<CImageButton*>(m_bar.GetTab(index)); }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    std::unique_ptr<CImage> m_normal;
    std::unique_ptr<CImage> m_pressed;
    std::unique_ptr<CImage> m_checked;
    CTabBar m_bar;
    CUiTestWindow m_window;
    CTabScreen* m_screen = nullptr;             // owned by the manager
    std::vector<std::pair<int, bool>> m_chosen; // the tabs chosen, and whether each was checked then
};

TEST_F(TabBar, TabsAreNumberedFromOneAndCentredInTheirSlots)
{
    EXPECT_EQ(m_bar.m_rect.top, 667);
    EXPECT_EQ(m_bar.GetWidth(), 480);
    EXPECT_EQ(m_bar.GetHeight(), 81);
    AddTabs(4, 4, 80);
    EXPECT_EQ(m_bar.GetWidth(), 484); // the last tab reaches 4 pixels past the bar, which grows
    // Four tabs share 480 pixels in slots of 120. The 80-pixel image is what gets centred: (120 -
    // 80) / 2 = 20. The tab itself is 24 pixels wider than its image, all of it on the right, so
    // the last one ends at 380 + 104 = 484.
    const int expected[] = {20, 140, 260, 380};
    for (int i = 0; i < 4; ++i) {
        CControl* tab = m_bar.GetTab(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->m_id, i + 1);
        EXPECT_EQ(tab->m_rect.left, expected[i]);
        EXPECT_EQ(tab->m_rect.top, 4);
        EXPECT_EQ(tab->GetWidth(), 104);
        EXPECT_EQ(tab->GetHeight(), 73);
        EXPECT_EQ(tab->m_tag, 0);
    }
    EXPECT_EQ(m_bar.GetTab(4), nullptr);
    EXPECT_EQ(m_bar.GetTab(-1), nullptr);
}

TEST_F(TabBar, FiveSlotsOf96PixelsLetTabsOverlapTheirNeighbours)
{
    AddTabs(5, 3, 80);
    // Slots of 480 / 5 = 96 pixels give a first left edge of (96 - 80) / 2 = 8, and each later one
    // lies 96 further on.
    const int expected[] = {8, 104, 200, 296, 392};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m_bar.GetTab(i)->m_rect.left, expected[i]);
    }
    // Tab 0 ends at 8 + 104 = 112, which is 8 pixels past the left edge of tab 1.
    EXPECT_GT(m_bar.GetTab(0)->m_rect.right, m_bar.GetTab(1)->m_rect.left);
    EXPECT_EQ(m_bar.GetTab(3)->m_tag, 1);
    EXPECT_NE(dynamic_cast<CImageCheckBox*>(m_bar.GetTab(3)), nullptr);
}

TEST_F(TabBar, SelectingForcesThePressedImageOfOnePlainTab)
{
    AddTabs(4, 3, 80);
    m_bar.SelectTab(1, true);
    EXPECT_EQ(m_bar.GetSelectedTab(), 1);
    EXPECT_EQ(Plain(1)->m_forcedImage, m_pressed.get());
    m_bar.SelectTab(2, true);
    EXPECT_EQ(Plain(1)->m_forcedImage, nullptr);
    EXPECT_EQ(Plain(2)->m_forcedImage, m_pressed.get());
    m_bar.SelectTab(3, true); // a check-box tab
    // Indexes outside the bar are ignored like the check box before them: the selection stays on
    // tab 2.
    m_bar.SelectTab(9, true);
    m_bar.SelectTab(-1, true);
    EXPECT_EQ(m_bar.GetSelectedTab(), 2);
    m_bar.SelectTab(2, false);
    EXPECT_EQ(m_bar.GetSelectedTab(), -1);
    EXPECT_EQ(Plain(2)->m_forcedImage, nullptr);
}

TEST_F(TabBar, ABarWithFewerTabsThanItsCountStillSelects)
{
    AddTabs(2, 2, 80);
    // The count now says five while two tabs exist, so selecting and changing the focus must cope
    // with three missing tabs and keep the forced image.
    m_bar.SetTabCount(5);
    m_bar.SelectTab(1, true);
    m_bar.SetFocus(true);
    m_bar.SetFocus(false);
    EXPECT_EQ(Plain(1)->m_forcedImage, m_pressed.get());
}

TEST_F(TabBar, TappingTabsHandsTheTabIndexToTheCallbackWithTheBoxAlreadyToggled)
{
    AddTabs(4, 3, 80);
    m_driver.PumpUntilIdle();
    // Tab index 1 covers x 140 to 244 and index 3 covers 380 to 484, so 160 and 400 each hit a
    // single tab.
    m_driver.Tap(160, 700 + kTop); // tab 2
    m_driver.Tap(400, 700 + kTop); // the check box, now checked
    m_driver.Tap(400, 700 + kTop); // and unchecked
    m_driver.PumpUntilIdle();
    // The callback gets indexes from zero, while the tab ids start at one. A plain tab has no
    // checked state and reports false.
    EXPECT_EQ(m_chosen, (std::vector<std::pair<int, bool>>{{1, false}, {3, true}, {3, false}}));
    EXPECT_TRUE(m_screen->m_commands.empty());
    EXPECT_EQ(m_bar.GetSelectedTab(), -1); // the screen decides what a tab does
}

TEST_F(TabBar, TapsAreSwallowedWhileBusyOrWhileATransitionIsPending)
{
    AddTabs(4, 4, 80);
    m_bar.SelectTab(0, true);
    StartBusyCount();
    // Calling OnCommand directly leaves out the pen handling, so only the bar's own decision to
    // pass on or drop the command is tested.
    m_bar.OnCommand(m_bar.GetTab(1), 0, 0, 0);
    StopBusyCount();
    m_screen->m_inputBlocked = 1;
    m_bar.OnCommand(m_bar.GetTab(1), 0, 0, 0);
    m_screen->m_inputBlocked = 0;
    EXPECT_TRUE(m_chosen.empty());
    EXPECT_EQ(Plain(0)->m_forcedImage, nullptr); // the pressed look went all the same
    // The same command gets through once both blocks are lifted, which shows that they alone had
    // stopped it.
    m_bar.OnCommand(m_bar.GetTab(1), 0, 0, 0);
    EXPECT_EQ(m_chosen.size(), 1u);
}

TEST_F(TabBar, ACheckBoxTabReportsOnlyItsOwnCodes)
{
    AddTabs(2, 1, 80);
    // Two commands with different codes leave a single entry. Its state is false because a direct
    // command does not toggle the box as a tap does.
    m_bar.OnCommand(m_bar.GetTab(1), 0, 0, 0);
    m_bar.OnCommand(m_bar.GetTab(1), 2, 0, 0);
    EXPECT_EQ(m_chosen, (std::vector<std::pair<int, bool>>{{1, false}}));
    m_bar.SetTabChecked(1, true);
    EXPECT_TRUE(static_cast<CImageCheckBox*>(m_bar.GetTab(1))->IsChecked());
    EXPECT_TRUE(m_bar.IsTabChecked(1));
    m_bar.SetTabChecked(1, false);
    EXPECT_FALSE(m_bar.IsTabChecked(1));
    m_bar.SetTabChecked(0, true); // a plain tab: nothing
    EXPECT_FALSE(m_bar.IsTabChecked(0));
    EXPECT_FALSE(m_bar.IsTabChecked(2)); // no tab there
    // Still one entry: setting the checked state from code does not call the callback.
    EXPECT_EQ(m_chosen.size(), 1u);
    EXPECT_TRUE(m_screen->m_commands.empty());
}

TEST_F(TabBar, AChosenTabGoesToItsCallbackAloneAndIsSwallowedAlikeWhileBlocked)
{
    AddTabs(4, 3, 80);
    std::vector<int> chosen;
    // This has to follow AddTabs, which installs the fixture's own callback.
    m_bar.m_tabChosen.Set([&chosen](int tab) { chosen.push_back(tab); });
    m_driver.PumpUntilIdle();
    m_driver.Tap(160, 700 + kTop); // tab 2
    m_driver.Tap(400, 700 + kTop); // the check box
    m_driver.PumpUntilIdle();
    m_screen->m_inputBlocked = 1;
    m_bar.OnCommand(m_bar.GetTab(0), 0, 0, 0);
    m_screen->m_inputBlocked = 0;
    EXPECT_EQ(chosen, (std::vector<int>{1, 3}));
    EXPECT_TRUE(m_screen->m_commands.empty());

    // Without one, a tab tapped does nothing.
    m_bar.m_tabChosen.Clear();
    m_driver.Tap(160, 700 + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(chosen, (std::vector<int>{1, 3}));
    EXPECT_TRUE(m_screen->m_commands.empty());
}

// Tab 0 is read at x 25 and tab 1 at x 145, each outside the other tab. Green is the pressed image
// and red the normal one: tab 0 starts green as the selected tab, turns red while tab 1 is held,
// and is green again once the pen has moved above the bar, whose top is at 667.
TEST_F(TabBar, HoldingATabShowsOnlyItPressedUntilThePenLeaves)
{
    AddTabs(4, 4, 80);
    m_bar.SelectTab(0, true);
    InvalidateMainWindow();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(25, 700 + kTop), RGB(0, 255, 0));
    m_driver.PenDown(150, 700 + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(25, 700 + kTop), RGB(255, 0, 0));
    EXPECT_EQ(m_driver.GetPixel(145, 700 + kTop), RGB(0, 255, 0));
    m_driver.PenMove(150, 600 + kTop); // off the tab: the press is cancelled
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(25, 700 + kTop), RGB(0, 255, 0));
    EXPECT_EQ(m_driver.GetPixel(145, 700 + kTop), RGB(255, 0, 0));
    EXPECT_TRUE(m_screen->m_commands.empty());
}

TEST_F(TabBar, ReleaseDeletesTheTabs)
{
    AddTabs(3, 2, 80);
    // Only the children are deleted; the bar is a member of the fixture and can still be asked
    // afterwards.
    m_bar.Release();
    EXPECT_EQ(m_bar.GetTab(0), nullptr);
    EXPECT_EQ(m_bar.GetChildCount(), 0);
}

} // namespace
