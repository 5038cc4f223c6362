// The kit's page controls on their own: labels with given or automatic ids, the scrolling panel,
// and where the page navigator goes under a list.
#include "screens/common/PageControls.h"
#include "ui/ControlList.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TextFormats.h"
#include "ui/VerticalPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kScreenHeight = 748;

class PageControls : public testing::Test
{
protected:
    PageControls() { m_screen.Create(1, 0, 0, 480, kScreenHeight); }
    ~PageControls() override
    {
        m_screen.Release();
        m_controls.DeleteAll();
    }

    // A scrolling panel under the bars holding one row of the height given (none for 0).
    CVerticalPanel* PanelWithRow(int height)
    {
        CVerticalPanel* panel = AddScrollPanel(m_controls, m_screen, 10, 11, RECT{0, 80, 480, 667});
        if (height > 0) {
            CLabel* row =
                AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, 480, height}, u"", nullptr, 0, kLeftLine);
            panel->AppendChildWithGap(row, 0);
        }
        return panel;
    }

    CContainer m_screen;
    CControlList m_controls;
};

TEST_F(PageControls, ALabelTakesTheIdGivenOrAnAutomaticOneAndJoinsItsParentWhenThereIsOne)
{
    const RECT rect{10, 20, 110, 60};
    CLabel* named = AddTextLabel(m_controls, &m_screen, 5, rect, u"제목", nullptr, kDarkText, kCentred);
    CLabel* automatic = AddTextLabel(m_controls, &m_screen, 0, rect, u"본문", nullptr, kDarkText, kLeftLine);
    CLabel* loose = AddTextLabel(m_controls, nullptr, 0, rect, u"", nullptr, kDarkText, kLeftLine);
    EXPECT_EQ(named->m_id, 5);
    EXPECT_NE(automatic->m_id, 0);
    EXPECT_NE(automatic->m_id, loose->m_id);
    EXPECT_EQ(named->m_text, CString(u"제목"));
    EXPECT_EQ(named->m_transparent, 1);
    EXPECT_EQ(named->m_format, kCentred);
    EXPECT_EQ(named->m_rect.left, 10);
    EXPECT_EQ(named->m_rect.bottom, 60);
    EXPECT_EQ(named->m_parent, static_cast<CControl*>(&m_screen));
    EXPECT_EQ(loose->m_parent, nullptr);
    EXPECT_EQ(m_screen.GetChildCount(), 2);
    EXPECT_EQ(m_controls.GetCount(), 3);
}

TEST_F(PageControls, TheScrollPanelIsTheContentOfAViewOfTheRectangleAndOfItsSize)
{
    CScrollView* view = nullptr;
    CVerticalPanel* panel = AddScrollPanel(m_controls, m_screen, 10, 11, RECT{0, 80, 480, 667}, &view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_id, 10);
    EXPECT_EQ(view->m_rect.top, 80);
    EXPECT_EQ(view->m_rect.bottom, 667);
    EXPECT_EQ(view->m_parent, static_cast<CControl*>(&m_screen));
    EXPECT_EQ(view->m_content, panel);
    EXPECT_EQ(panel->m_id, 11);
    EXPECT_EQ(panel->GetWidth(), 480);
    EXPECT_EQ(panel->GetHeight(), 587);
    EXPECT_EQ(GetContentBottom(*panel), 0);
}

// Where the navigator goes: fixed on the screen (at y 575 or the top given), or under the
// panel's last row with a gap of 15 (and the pixel the panel leaves under each child).
struct SNavigatorCase
{
    const char* name;
    bool withPanel;
    int rowHeight; // of the panel's one row, 0 for none
    bool fixed;
    int fixedTop;
    bool inPanel;
    int top;
};

constexpr SNavigatorCase kNavigatorCases[] = {
    {"FixedOverAPanel", true, 300, true, -1, false, 575},
    {"WithoutAPanel", false, 0, false, -1, false, 575},
    {"FixedAtTheTopGiven", true, 300, true, 600, false, 600},
    {"UnderTheLastRow", true, 300, false, -1, true, 317},
    {"AtTheTopOfAnEmptyPanel", true, 0, false, -1, true, 16},
};

class PageNavigatorPlace : public PageControls, public testing::WithParamInterface<SNavigatorCase>
{};

// Wherever it stands, the navigator hands the member's choice to the function given.
TEST_P(PageNavigatorPlace, FollowsTheScreensChoice)
{
    const SNavigatorCase& row = GetParam();
    CVerticalPanel* panel = row.withPanel ? PanelWithRow(row.rowHeight) : nullptr;
    std::vector<int> chosenPages;
    CPageNavigator* navigator = AddListNavigator(
        m_controls, m_screen, panel, 30,
        [&chosenPages](CPageChoice choice) { chosenPages.push_back(choice.page); }, 4, 2, row.fixed, nullptr,
        row.fixedTop);
    EXPECT_EQ(navigator->m_id, 30);
    EXPECT_EQ(navigator->m_parent, row.inPanel ? static_cast<CControl*>(panel) : &m_screen);
    EXPECT_EQ(navigator->m_rect.top, row.top);
    EXPECT_EQ(navigator->GetWidth(), 480);
    EXPECT_EQ(navigator->GetPageCount(), 4);
    EXPECT_EQ(navigator->GetCurrentPage(), 2);
    if (row.inPanel) {
        EXPECT_EQ(GetContentBottom(*panel), navigator->m_rect.bottom);
    }
    navigator->OnCommand(navigator->FindChild(CPageNavigator::ID_NEXT), 0, 0, 0);
    EXPECT_EQ(chosenPages, std::vector<int>{3});
}

INSTANTIATE_TEST_SUITE_P(Places, PageNavigatorPlace, testing::ValuesIn(kNavigatorCases),
                         [](const testing::TestParamInfo<SNavigatorCase>& info) { return info.param.name; });

} // namespace
