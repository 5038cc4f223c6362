// Lists and views painted and touched without a screen: which row of a row list a point falls on
// (never a negative index), the pen delivered to that row only, painting only the rows under the
// clip; the wrap view's offset and seam; a scroll view that keeps to its clip.
#include "ui/harness/SolidImages.h"
#include "ui/harness/TestControls.h"

#include "ui/RowList.h"
#include "ui/WrapScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RowList : public testing::Test
{
protected:
    // count rows of the height, each logging what the pen does to it.
    void Fill(int count, int height)
    {
        m_list.m_rowHeight = height;
        m_list.Create(1, 0, 0, 480, 0);
        for (int i = 0; i < count; ++i) {
            m_rows.push_back(std::make_unique<CLoggedWidget>("row" + std::to_string(i), m_log));
            m_rows.back()->Create(100 + i, 0, 0, 480, height);
            m_list.AddRow(m_rows.back().get());
        }
    }

    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<CLoggedWidget>> m_rows;
    CRowList m_list;
};

TEST_F(RowList, FindsTheRowUnderAPointAndNeverANegativeOne)
{
    Fill(5, 50);
    EXPECT_EQ(m_list.GetHeight(), 250);
    EXPECT_EQ(m_rows[3]->m_rect.top, 150);
    struct Case
    {
        int y;
        int row;
        int rowY;
    };
    const Case cases[] = {{0, 0, 0},     {120, 2, 20}, {249, 4, 49},  {250, -1, 0},   {10000, -1, 0},
                          {-10, 0, -10}, {-60, -1, 0}, {-120, -1, 0}, {-10000, -1, 0}};
    for (const Case& item : cases) {
        const POINT point{7, item.y};
        POINT rowPoint{};
        EXPECT_EQ(m_list.RowFromPoint(&point, &rowPoint), item.row) << item.y;
        if (item.row >= 0) {
            EXPECT_EQ(rowPoint.y, item.rowY) << item.y;
            EXPECT_EQ(rowPoint.x, 7) << item.y;
        }
    }
    CRowList unsized; // no row height yet: no row, no division
    const POINT point{0, 10};
    EXPECT_EQ(unsized.RowFromPoint(&point, nullptr), -1);
    unsized.AddRow(m_rows[0].get());
    EXPECT_EQ(unsized.RowFromPoint(&point, nullptr), -1);
    unsized.ClearRows();
}

TEST_F(RowList, GivesThePenToTheRowUnderItOnly)
{
    Fill(5, 50);
    const POINT onRow{30, 120};
    EXPECT_EQ(m_list.OnPenDown(&onRow), 1);
    EXPECT_EQ(m_log, (std::vector<std::string>{"row2.pressed 1", "row2.down 30,20"}));
    m_log.clear();
    const POINT below{30, 10000};
    EXPECT_EQ(m_list.OnPenDown(&below), 0);
    const POINT farAbove{30, -500};
    EXPECT_EQ(m_list.OnPenMove(&farAbove), 0);
    m_rows[1]->m_state = WIDGET_DISABLED;
    const POINT onDisabled{30, 60};
    EXPECT_EQ(m_list.OnPenDown(&onDisabled), 1); // taken, nothing delivered
    EXPECT_TRUE(m_log.empty());
}

TEST(RowListPaint, PaintsOnlyTheRowsUnderTheClip)
{
    CRowList list;
    list.m_rowHeight = 20;
    list.Create(1, 0, 0, 100, 0);
    std::vector<std::unique_ptr<CFilledControl>> rows;
    for (int i = 0; i < 100; ++i) {
        rows.push_back(std::make_unique<CFilledControl>(RGB(i, 0, 0)));
        rows.back()->Create(100 + i, 0, 0, 100, 20);
        list.AddRow(rows.back().get());
    }
    CTestSurface surface(100, 400, RGB(255, 255, 255));
    const RECT clip{0, 200, 100, 260}; // rows 10 to 12
    list.Paint(surface.GetDC(), &clip, 0, 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->m_paints, (i >= 10 && i <= 12) ? 1 : 0) << i;
    }
    EXPECT_EQ(surface.GetPixel(5, 245), RGB(12, 0, 0));
    list.ClearRows();
}

TEST(WrapScrollView, WrapsItsOffsetAroundTheContent)
{
    CWrapScrollView view;
    CContainer content;
    content.Create(2, 0, 0, 100, 1000);
    view.m_content = &content;
    struct Case
    {
        int offset;
        int wrapped;
    };
    const Case cases[] = {{-10, 990},  {1010, 10},   {1000, 1000}, {0, 0},   {-1000, 0},
                          {2510, 510}, {-2510, 490}, {500, 500},   {-999, 1}};
    for (const Case& item : cases) {
        view.SetOffsetWrapped(item.offset);
        EXPECT_EQ(view.m_offset, item.wrapped) << item.offset;
    }
    content.m_rect.bottom = 0; // not laid out yet: no division by its height
    view.SetOffsetWrapped(-10);
    EXPECT_EQ(view.m_offset, 0);
    view.m_content = nullptr;
}

TEST(WrapScrollView, DrawsTheContentAgainBelowTheSeam)
{
    CWrapScrollView view;
    view.Create(1, 0, 0, 100, 200);
    view.m_paintMode = PAINT_OVER_COPY;
    CContainer content;
    content.Create(2, 0, 0, 100, 0);
    std::vector<std::unique_ptr<CFilledControl>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(std::make_unique<CFilledControl>(RGB(50 * (i + 1), 0, 0)));
        rows.back()->Create(10 + i, 0, 100 * i, 100, 100);
        content.AddChild(rows.back().get());
    }
    view.m_content = &content;
    view.m_offset = 250; // past the last position (100): the seam lies 50 pixels down
    CTestSurface surface(100, 200, RGB(255, 255, 255));
    const RECT clip{0, 0, 100, 200};
    view.Paint(surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(surface.GetPixel(5, 10), RGB(150, 0, 0));  // the end of the content
    EXPECT_EQ(surface.GetPixel(5, 60), RGB(50, 0, 0));   // its start again
    EXPECT_EQ(surface.GetPixel(5, 160), RGB(100, 0, 0)); // its second row
    content.RemoveAllChildren();
    view.m_content = nullptr;
}

} // namespace

namespace {

// Whatever its paint mode, a scroll view draws its content only inside the clip it is given,
// also when the content's rows paint their whole area.
TEST(ScrollViewPaint, StaysInsideTheClipInEveryPaintMode)
{
    for (int mode : {PAINT_DIRECT, PAINT_OFFSCREEN, PAINT_OVER_COPY}) {
        CScrollView view;
        view.Create(1, 0, 0, 100, 200);
        view.m_paintMode = mode;
        CContainer content;
        content.Create(2, 0, 0, 100, 0);
        CFilledControl row(RGB(0, 0, 200));
        row.Create(10, 0, 0, 100, 400);
        content.AddChild(&row);
        view.m_content = &content;
        view.m_offset = 30;
        CTestSurface surface(100, 300, RGB(255, 255, 255));
        const RECT clip{0, 50, 100, 100};
        view.Paint(surface.GetDC(), &clip, 0, 0);
        EXPECT_EQ(surface.GetPixel(5, 49), RGB(255, 255, 255)) << mode;
        EXPECT_EQ(surface.GetPixel(5, 50), RGB(0, 0, 200)) << mode;
        EXPECT_EQ(surface.GetPixel(5, 99), RGB(0, 0, 200)) << mode;
        EXPECT_EQ(surface.GetPixel(5, 100), RGB(255, 255, 255)) << mode;
        EXPECT_EQ(surface.GetPixel(5, 250), RGB(255, 255, 255)) << mode;
        content.RemoveAllChildren();
        view.m_content = nullptr;
    }
}

} // namespace
