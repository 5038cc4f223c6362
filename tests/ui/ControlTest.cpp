// The control base: creation and ids, commands passed up the tree, the position conversions and
// the release of the focused control.
#include "ui/harness/CommandSink.h"
#include "ui/harness/TestControls.h"

#include "ui/Container.h"
#include "ui/ControlFocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the four edges into one string, so a single comparison covers the whole rectangle and a
// failure prints every edge.
std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// Counts its own OnCreate calls. The false it returns, against the EXPECT_TRUE on the create
// calls, proves that the hook's result does not decide theirs.
class CCreateCounter : public CControl
{
public:
    bool OnCreate() override
    {
        ++m_creates;
        return false; // ignored by the create operations
    }
    int m_creates = 0;
};

TEST(Control, CreateOperationsSetTheRectangleAndIdAndRunOnCreate)
{
    CCreateCounter control;
    // The arguments after the id are left, top, width and height: width 0 gives right 10 + 0 = 10,
    // and height 30 gives bottom 20 + 30 = 50. CreateFromRect below takes edges instead and keeps
    // them as given.
    EXPECT_TRUE(control.Create(5, 10, 20, 0, 30));
    EXPECT_EQ(Describe(control.m_rect), "10,20,10,50");
    EXPECT_EQ(control.m_id, 5);
    const RECT rect{1, 2, 3, 4};
    EXPECT_TRUE(control.CreateFromRect(6, &rect));
    EXPECT_EQ(Describe(control.m_rect), "1,2,3,4");
    EXPECT_EQ(control.m_creates, 2);

    EXPECT_TRUE(control.CreateAutoId(0, 0, 5, 5));
    // Automatic ids come from one sequence shared by all controls, so the later ones are checked
    // relative to this one; its exact value depends on how many were handed out before in the
    // process.
    const int first = control.m_id;
    EXPECT_GE(first, 10000);
    EXPECT_TRUE(control.CreateFromRectAutoId(&rect));
    EXPECT_EQ(control.m_id, first + 1);
    CCreateCounter other;
    other.CreateAutoId(0, 0, 1, 1);
    EXPECT_EQ(other.m_id, first + 2);
    EXPECT_EQ(control.m_creates, 4);
}

TEST(Control, CommandsTravelUpUnchangedToTheFirstAncestorThatTakesThem)
{
    CCommandSink root;
    CContainer middle;
    CControl leaf;
    root.Create(1, 0, 0, 100, 100);
    middle.Create(2, 0, 0, 50, 50);
    leaf.Create(3, 0, 0, 10, 10);
    root.AddChild(&middle);
    middle.AddChild(&leaf);
    int record = 0;
    // The address of a local and a negative number show that both arguments arrive whole, with
    // neither pointer bits nor sign lost on the way through middle.
    leaf.OnCommand(&leaf, 4000, reinterpret_cast<std::intptr_t>(&record), -7);
    ASSERT_EQ(root.m_commands.size(), 1u);
    EXPECT_EQ(root.m_commands[0].sender, &leaf);
    EXPECT_EQ(root.m_commands[0].code, 4000);
    EXPECT_EQ(root.m_commands[0].a, reinterpret_cast<std::intptr_t>(&record));
    EXPECT_EQ(root.m_commands[0].b, -7);
    CControl orphan;
    orphan.OnCommand(&orphan, 1, 2, 3); // nobody to tell
    // Releases the tree while all its controls still exist; as locals they are destroyed in
    // reverse order, leaf before middle before root.
    root.Release();
}

// A container whose content is scrolled and shifted.
class CScrolledContainer : public CContainer
{
public:
    int GetScrollX() override { return m_scrollX; }
    int GetScrollY() override { return m_scrollY; }
    // Fills the caller's point and returns that same pointer. The child is ignored, so every child
    // gets the same shift.
    POINT* GetChildOffset(POINT* out, CControl*) override
    {
        *out = m_childOffset;
        return out;
    }
    int m_scrollX = 0;
    int m_scrollY = 0;
    POINT m_childOffset{};
};

class ControlPositions : public testing::Test
{
protected:
    void SetUp() override
    {
        m_page.Create(1, 0, 10, 480, 700);
        m_scroller.Create(2, 20, 100, 400, 300);
        m_panel.Create(3, 5, 50, 300, 200);
        m_leaf.Create(4, 7, 9, 40, 30);
        m_page.AddChild(&m_scroller);
        m_scroller.AddChild(&m_panel);
        m_panel.AddChild(&m_leaf);
        // Scroll and child offset get different non-zero values, so a sum that leaves one out or
        // swaps the axes gives a different number.
        m_scroller.m_scrollY = 30;
        m_scroller.m_scrollX = 2;
        m_scroller.m_childOffset = POINT{0, 4};
    }
    void TearDown() override { m_page.Release(); }

    CContainer m_page;
    CScrolledContainer m_scroller;
    CContainer m_panel;
    CControl m_leaf;
};

TEST_F(ControlPositions, ScreenRectanglesSubtractTheScrollOfEveryAncestorButNotTheChildOffset)
{
    RECT rect{};
    EXPECT_EQ(Describe(*m_page.GetScreenRect(&rect)), "0,10,480,710");
    // A control's own scroll moves its children, not itself: the top is 100 + 10 = 110, without
    // the 30.
    EXPECT_EQ(Describe(*m_scroller.GetScreenRect(&rect)), "20,110,420,410");
    // 5 + 20 - 2 and 50 + 100 + 10 - 30.
    EXPECT_EQ(Describe(*m_panel.GetScreenRect(&rect)), "23,130,323,330");
    // Left is 7 + 5 + 20 - 2 = 30 and top is 9 + 50 + 100 + 10 - 30 = 139; the offset of 4 is not
    // in it.
    EXPECT_EQ(Describe(*m_leaf.GetScreenRect(&rect)), "30,139,70,169");
}

TEST_F(ControlPositions, WindowAndLocalPointsConvertBothWays)
{
    const POINT window{100, 200};
    POINT local{};
    m_leaf.WindowToLocal(&local, &window);
    // x: 100 - 7 - 5 + 2 - 20 - 0; y: 200 - 9 - 50 + 30 - 4 - 100 - 10.
    EXPECT_EQ(local.x, 70);
    EXPECT_EQ(local.y, 57);
    POINT back{};
    m_leaf.LocalToWindow(&back, &local);
    EXPECT_EQ(back.x, window.x);
    EXPECT_EQ(back.y, window.y);
    const POINT origin{0, 0};
    m_leaf.LocalToWindow(&back, &origin);
    EXPECT_EQ(back.x, 30);
    EXPECT_EQ(back.y, 143); // the screen rectangle's top plus the child offset
}

TEST_F(ControlPositions, OriginsLeaveOutScrollsAndTheWindowOriginLeavesOutTheRoot)
{
    // Starting from 99 shows that the root's zeros are really written, not left over.
    int x = 99;
    int y = 99;
    m_leaf.GetWindowOrigin(&x, &y);
    EXPECT_EQ(x, 7 + 5 + 20);
    EXPECT_EQ(y, 9 + 50 + 100);
    m_page.GetWindowOrigin(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    RECT rect{};
    // Unlike the window origin, this includes the root's top: 159 + 10 = 169. Scroll and child
    // offset stay out, and the 40 by 30 size gives right 72 and bottom 199.
    EXPECT_EQ(Describe(*m_leaf.GetAbsoluteRect(&rect)), "32,169,72,199");
    EXPECT_EQ(Describe(*m_leaf.GetClientRect(&rect)), "0,0,40,30");
}

TEST(Control, ReleasingTheFocusedControlLeavesNoFocusedControl)
{
    // Declared before the widgets so that it outlives them, as they write to it.
    std::vector<std::string> log;
    CLoggedWidget focused("f", log);
    CLoggedWidget other("o", log);
    focused.Create(1, 0, 0, 10, 10);
    other.Create(2, 0, 0, 10, 10);
    SetFocusControl(&focused);
    other.Release();
    EXPECT_EQ(other.m_id, 0);
    EXPECT_EQ(GetFocusControl(), &focused);
    focused.Release();
    EXPECT_EQ(GetFocusControl(), nullptr);
    // Only the focused widget has entries: releasing it also tells it that the focus is lost,
    // while releasing the other one notifies nobody.
    EXPECT_EQ(log, (std::vector<std::string>{"f.focus 1", "f.focus 0"}));
}

TEST(Control, AControlThatGoesAwayWhileFocusedIsForgotten)
{
    std::vector<std::string> log;
    {
        // No Release is called here, so the destructor alone has to clear the focus; otherwise the
        // global pointer would refer to a dead object.
        CLoggedWidget focused("f", log);
        SetFocusControl(&focused);
    }
    EXPECT_EQ(GetFocusControl(), nullptr);
}

} // namespace
