// Containers: growth as children are added, vertical panels, removal and release, control lists,
// and painting: clipping, hidden children and the three paint modes, by pixels.
#include "ui/harness/SolidImages.h"
#include "ui/harness/TestControls.h"

#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/VerticalPanel.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the rectangle as "left,top,right,bottom", so that two can be compared in one check and a
// failure prints the numbers.
std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

struct CGrowth
{
    RECT container;
    RECT padding;
    RECT child;
    RECT grown;
};

TEST(ContainerGrowth, AddingAChildGrowsTheContainerToKeepThePaddingFree)
{
    // A child's rectangle is relative to its container. A side moves outward only if the child's
    // edge plus the padding passes it: a child at 0 with padding 10 pulls the left side to -10,
    // and one ending at 120 pushes the right side to 130. In the fourth case the empty container
    // at (5, 5) becomes 40 x 30 and so ends at (45, 35).
    const CGrowth cases[] = {
        {{0, 0, 100, 100}, {10, 10, 10, 10}, {0, 0, 50, 50}, {-10, -10, 100, 100}},
        {{0, 0, 100, 100}, {10, 10, 10, 10}, {80, 80, 120, 120}, {0, 0, 130, 130}},
        {{0, 0, 100, 100}, {10, 10, 10, 10}, {10, 10, 90, 90}, {0, 0, 100, 100}},
        {{5, 5, 5, 5}, {0, 0, 0, 0}, {0, 0, 40, 30}, {5, 5, 45, 35}},
        {{0, 0, 100, 100}, {0, 0, 0, 0}, {20, 20, 30, 30}, {0, 0, 100, 100}}, // never shrinks
        {{0, 0, 100, 100}, {0, 5, 0, 7}, {0, 0, 10, 100}, {0, -5, 100, 107}},
    };
    for (const CGrowth& item : cases) {
        CContainer container;
        container.CreateFromRect(1, &item.container);
        container.SetPadding(item.padding.left, item.padding.top, item.padding.right, item.padding.bottom);
        CControl child;
        child.CreateFromRect(2, &item.child);
        EXPECT_TRUE(container.AddChild(&child));
        EXPECT_EQ(Describe(container.m_rect), Describe(item.grown)) << "child " << Describe(item.child);
        EXPECT_EQ(child.m_parent, &container);
        // The child keeps its own numbers even where the container's left or top side moved.
        EXPECT_EQ(Describe(child.m_rect), Describe(item.child));
        // The child is declared after the container and is destroyed first, so it is taken out
        // before the container is left with a pointer to a dead control.
        container.RemoveAllChildren();
    }
}

TEST(VerticalPanel, StacksChildrenOnePixelApartPlusTheGap)
{
    CVerticalPanel panel;
    // The panel starts with no height, so its final bottom comes from the rows alone.
    panel.Create(1, 0, 0, 480, 0);
    panel.m_firstChildTop = 5;
    CControl rows[4];
    for (CControl& row : rows) {
        row.Create(2, 10, 0, 300, 50);
    }
    EXPECT_TRUE(panel.AppendChild(&rows[0]));
    EXPECT_TRUE(panel.AppendChild(&rows[1]));
    panel.SetSpacing(3);
    EXPECT_TRUE(panel.AppendChild(&rows[2]));
    EXPECT_TRUE(panel.AppendChildWithGap(&rows[3], 10));
    // Each top is the previous bottom plus 1 plus the gap in force. The first row starts at 5 + 1
    // = 6 and the second at 56 + 1 = 57. With spacing 3 the third starts at 107 + 1 + 3 = 111. The
    // gap of 10 replaces the spacing for the fourth: 161 + 1 + 10 = 172.
    EXPECT_EQ(Describe(rows[0].m_rect), "10,6,310,56");
    EXPECT_EQ(Describe(rows[1].m_rect), "10,57,310,107");
    EXPECT_EQ(Describe(rows[2].m_rect), "10,111,310,161");
    EXPECT_EQ(Describe(rows[3].m_rect), "10,172,310,222");
    EXPECT_EQ(panel.m_rect.bottom, 222);
    EXPECT_FALSE(panel.AppendChild(nullptr));
    EXPECT_EQ(panel.GetChildCount(), 4);
    panel.Release();
}

// A child inserted under another ends as if it had been appended in that place: the children
// after it one pixel plus the spacing and its height lower, the panel grown only where they pass
// its bottom.
TEST(VerticalPanel, AChildInsertedInPlaceStacksAsIfAppendedThere)
{
    // Builds the same four rows in one of two ways and returns where they ended. With insert set,
    // the second row is left out at first and then put in after the first one. The ids 2 to 5 in
    // the text show the order of the children as well as their places.
    const auto stack = [](bool insert, int panelHeight) {
        CVerticalPanel panel;
        panel.Create(1, 0, 0, 480, panelHeight);
        panel.SetSpacing(2);
        CControl rows[4];
        rows[0].Create(2, 0, 0, 480, 40);
        rows[1].Create(3, 25, 0, 400, 300);
        rows[2].Create(4, 0, 0, 480, 60);
        rows[3].Create(5, 0, 0, 480, 16);
        for (int i = 0; i < 4; ++i) {
            if (!insert || i != 1) {
                EXPECT_TRUE(panel.AppendChild(&rows[i]));
            }
        }
        if (insert) {
            EXPECT_TRUE(panel.InsertChildAfter(&rows[0], &rows[1]));
        }
        std::vector<std::string> placed;
        for (POSITION at = panel.GetChildren().GetHeadPosition(); at != nullptr;) {
            const CControl* child = panel.GetChildren().GetNext(at);
            placed.push_back(std::to_string(child->m_id) + " " + Describe(child->m_rect));
        }
        placed.push_back("panel " + Describe(panel.m_rect));
        panel.Release();
        return placed;
    };
    // Without the second row the stack ends at 125, and with it at 428. A panel 200 high therefore
    // has to grow because of the insertion, while those of 500 and 1000 must keep their height.
    for (const int height : {200, 500, 1000}) {
        SCOPED_TRACE(height);
        EXPECT_EQ(stack(true, height), stack(false, height));
    }
    // Fixed numbers, because the comparison above would also pass if both ways were wrong alike.
    // The insertion moves the later rows down by 300 + 1 + 2 = 303: from 46 to 349 and from 109 to
    // 412.
    EXPECT_EQ(stack(true, 200),
              (std::vector<std::string>{"2 0,3,480,43", "3 25,46,425,346", "4 0,349,480,409",
                                        "5 0,412,480,428", "panel 0,0,480,428"}));

    CVerticalPanel panel;
    panel.Create(1, 0, 0, 480, 100);
    CControl shown;
    shown.Create(2, 0, 0, 480, 40);
    CControl stranger;
    stranger.Create(3, 0, 0, 480, 40);
    CControl child;
    child.Create(4, 0, 0, 480, 40);
    ASSERT_TRUE(panel.AppendChild(&shown));
    // An insertion fails if the control to insert after is not in the panel or the new child is
    // null. A failed one changes neither the count nor the child's parent.
    EXPECT_FALSE(panel.InsertChildAfter(&stranger, &child));
    EXPECT_FALSE(panel.InsertChildAfter(&shown, nullptr));
    EXPECT_EQ(panel.GetChildCount(), 1);
    EXPECT_EQ(child.m_parent, nullptr);
    panel.Release();
}

TEST(Container, RemovingAndReleasingDetachAndReleaseTheChildren)
{
    CContainer container;
    container.Create(1, 0, 0, 100, 100);
    CContainer inner;
    inner.Create(2, 0, 0, 50, 50);
    CControl a;
    a.Create(3, 0, 0, 10, 10);
    CControl b;
    // Shares id 3 with a on purpose: FindChild returns the one added first, and b only after a has
    // been removed.
    b.Create(3, 10, 0, 10, 10);
    CControl grandchild;
    grandchild.Create(4, 0, 0, 5, 5);
    CControl stranger;
    stranger.Create(5, 0, 0, 5, 5);
    container.AddChild(&a);
    container.AddChild(&b);
    container.AddChild(&inner);
    inner.AddChild(&grandchild);

    EXPECT_EQ(container.FindChild(3), &a);
    EXPECT_EQ(container.FindChild(9), nullptr);
    EXPECT_FALSE(container.RemoveChild(&stranger));
    // A refused removal leaves the control as it was, whereas a successful one releases it and
    // sets its id to 0.
    EXPECT_EQ(stranger.m_id, 5);
    EXPECT_TRUE(container.RemoveChild(&a));
    EXPECT_EQ(a.m_parent, nullptr);
    EXPECT_EQ(a.m_id, 0);
    EXPECT_EQ(container.GetChildCount(), 2);
    EXPECT_EQ(container.FindChild(3), &b);

    container.Release();
    EXPECT_EQ(container.m_id, 0);
    EXPECT_EQ(container.GetChildCount(), 0);
    // The release reaches through inner to the grandchild, which container never held itself. The
    // elements of a braced list must share one type, hence the cast of inner to CControl*.
    for (CControl* released : {static_cast<CControl*>(&b), static_cast<CControl*>(&inner), &grandchild}) {
        EXPECT_EQ(released->m_parent, nullptr);
        EXPECT_EQ(released->m_id, 0);
    }
}

int g_deleted = 0;

// Counts destructions, which shows whether the list deletes what it was given and how often.
class CCountedControl : public CControl
{
public:
    ~CCountedControl() override { ++g_deleted; }
};

TEST(ControlList, DeletesItsControlsOnceAndFindsThemById)
{
    // The counter is global and keeps its value if the test runs again in the same process.
    g_deleted = 0;
    CControlList list;
    CControl* first = list.Append(new CCountedControl());
    first->m_id = 7;
    auto* second = list.Add(new CCountedControl());
    second->m_id = 7;
    list.Append(new CCountedControl())->m_id = 8;
    // Two controls have id 7, and the one appended first is found.
    EXPECT_EQ(list.FindById(7), first);
    EXPECT_EQ(list.FindById(8)->m_id, 8);
    EXPECT_EQ(list.FindById(1), nullptr);
    list.DeleteAll();
    EXPECT_EQ(g_deleted, 3);
    // The first call must also have emptied the list; otherwise this one would delete the same
    // three controls again.
    list.DeleteAll();
    EXPECT_EQ(g_deleted, 3);
    EXPECT_EQ(list.GetCount(), 0);
}

// Painting into an off-screen surface of 200 x 200 filled with a background colour.
class ContainerPaint : public testing::Test
{
protected:
    static constexpr COLORREF kBackground = RGB(10, 20, 30);

    void SetUp() override
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(m_dc, 200, 200);
        // The bitmap that was selected before is kept so that TearDown can put it back.
        m_previous = m_dc.SelectBitmap(m_bitmap);
        m_dc.FillSolidRect(0, 0, 200, 200, kBackground);
        m_container.Create(1, 0, 0, 200, 200);
    }
    void TearDown() override
    {
        m_container.Release();
        // GDI does not delete a bitmap that is still selected into a device context. Members are
        // destroyed in reverse order, m_bitmap before m_dc, so the bitmap has to be deselected
        // here.
        m_dc.SelectBitmap(m_previous);
    }
    void PaintAll(const RECT& clip) { m_container.DoPaint(&m_dc, &clip, 0, 0); }
    // The fixture owns the control through m_controls, and the container is given a plain pointer.
    // A test that clears m_controls must first remove the children from the container.
    CFilledControl* AddFilled(COLORREF color, RECT rect)
    {
        m_controls.push_back(std::make_unique<CFilledControl>(color));
        auto* control = static_cast<CFilledControl*>(m_controls.back().get());
        control->CreateFromRect(2, &rect);
        m_container.AddChild(control);
        return control;
    }

    CDC m_dc;
    CBitmap m_bitmap;
    HBITMAP m_previous = nullptr;
    std::vector<std::unique_ptr<CControl>> m_controls;
    CContainer m_container;
};

TEST_F(ContainerPaint, OnlyChildrenMeetingTheClipArePainted)
{
    CFilledControl* left = AddFilled(RGB(255, 0, 0), RECT{0, 0, 50, 50});
    CFilledControl* right = AddFilled(RGB(0, 255, 0), RECT{50, 0, 100, 50}); // shares the clip's edge
    // Lies exactly over left and was added later, so it would turn pixel (10, 10) blue if it were
    // painted.
    CFilledControl* hidden = AddFilled(RGB(0, 0, 255), RECT{0, 0, 50, 50});
    hidden->m_visible = 0;
    PaintAll(RECT{0, 0, 50, 50});
    EXPECT_EQ(left->m_paints, 1);
    EXPECT_EQ(right->m_paints, 0);
    EXPECT_EQ(hidden->m_paints, 0);
    EXPECT_EQ(m_dc.GetPixel(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(60, 10), kBackground);
}

TEST_F(ContainerPaint, ChildrenArePaintedInTheOrderTheyWereAdded)
{
    AddFilled(RGB(255, 0, 0), RECT{0, 0, 50, 50});
    AddFilled(RGB(0, 255, 0), RECT{25, 25, 75, 75});
    PaintAll(RECT{0, 0, 200, 200});
    // (30, 30) lies in both rectangles and shows the child added last, while (10, 10) lies in the
    // first one alone.
    EXPECT_EQ(m_dc.GetPixel(30, 30), RGB(0, 255, 0));
    EXPECT_EQ(m_dc.GetPixel(10, 10), RGB(255, 0, 0));
}

struct CModeCase
{
    int mode;
    bool painted;
    COLORREF behindTheDot; // what the child's area shows where the child draws nothing
};

TEST_F(ContainerPaint, PaintModesDirectOffscreenAndOverACopy)
{
    // The dot's control covers 40 to 70 but leaves (50, 50) undrawn, and that pixel tells the
    // modes apart. Off screen, the whole new bitmap is copied back, black included; over a copy,
    // the bitmap starts with the parent's pixels. A mode that is none of the three paints nothing.
    const CModeCase cases[] = {
        {PAINT_DIRECT, true, kBackground},
        {PAINT_OFFSCREEN, true, RGB(0, 0, 0)}, // a new bitmap, black
        {PAINT_OVER_COPY, true, kBackground},
        {7, false, kBackground},
    };
    for (const CModeCase& item : cases) {
        m_dc.FillSolidRect(0, 0, 200, 200, kBackground);
        // The order matters: clearing m_controls deletes the dot of the previous case, so the
        // container has to let go of it first.
        m_container.RemoveAllChildren();
        m_controls.clear();
        m_controls.push_back(std::make_unique<CDotControl>(RGB(255, 255, 0)));
        CControl* dot = m_controls.back().get();
        dot->Create(2, 40, 40, 30, 30);
        dot->m_paintMode = item.mode;
        m_container.AddChild(dot);
        PaintAll(RECT{0, 0, 200, 200});
        EXPECT_EQ(m_dc.GetPixel(40, 40), item.painted ? RGB(255, 255, 0) : kBackground)
            << "mode " << item.mode;
        EXPECT_EQ(m_dc.GetPixel(50, 50), item.behindTheDot) << "mode " << item.mode;
        EXPECT_EQ(m_dc.GetPixel(39, 39), kBackground) << "mode " << item.mode;
    }
}

TEST_F(ContainerPaint, AnOffscreenChildDrawsOnlyInsideTheClippedArea)
{
    // A child that fills more than its own rectangle, painted into an off-screen bitmap, cannot
    // reach its parent outside its area.
    class COverflowing : public CControl
    {
    public:
        void Paint(CDC* dc, const RECT*, int x, int y) override
        {
            // The child covers 50 to 90, but this fills 30 to 130 in both directions.
            dc->FillSolidRect(x - 20, y - 20, 100, 100, RGB(1, 2, 3));
        }
    };
    m_controls.push_back(std::make_unique<COverflowing>());
    CControl* child = m_controls.back().get();
    child->Create(2, 50, 50, 40, 40);
    child->m_paintMode = PAINT_OFFSCREEN;
    m_container.AddChild(child);
    PaintAll(RECT{0, 0, 200, 200});
    EXPECT_EQ(m_dc.GetPixel(60, 60), RGB(1, 2, 3));
    // Both this pixel and (95, 60) lie inside the overflowing fill but outside the child, so they
    // show that the surplus was cut off.
    EXPECT_EQ(m_dc.GetPixel(45, 45), kBackground);
    EXPECT_EQ(m_dc.GetPixel(95, 60), kBackground);
}

TEST_F(ContainerPaint, AChildIsHeldToItsContainerAndTheClipInEveryPaintMode)
{
    // An 80 x 80 button (pressed: filled black) in a 40 x 40 container at (20, 20), painted with a
    // clip that ends at 50: only the part inside both the container and the clip may change.
    struct CHeldCase
    {
        RECT clip;
        POINT inside;
        std::vector<POINT> untouched;
    };
    // The inner container covers 20 to 60. With the first clip the visible part ends at 50, so
    // (45, 45) changes, while (55, 30) is in the container but past the clip. With the second the
    // container's edge decides: 59 is its last pixel and 60 the first beyond it. (99, 99) is the
    // last pixel of the oversized button.
    const CHeldCase clips[] = {
        {RECT{0, 0, 50, 50}, POINT{45, 45}, {{55, 30}, {30, 55}, {70, 70}, {99, 99}}},
        {RECT{0, 0, 200, 200}, POINT{59, 59}, {{60, 30}, {30, 60}, {70, 70}, {99, 99}}},
    };
    for (const int mode : {PAINT_DIRECT, PAINT_OFFSCREEN, PAINT_OVER_COPY}) {
        for (const CHeldCase& item : clips) {
            m_dc.FillSolidRect(0, 0, 200, 200, kBackground);
            m_container.RemoveAllChildren();
            CContainer inner;
            inner.Create(3, 20, 20, 40, 40);
            CButton button;
            button.Create(4, 0, 0, 40, 40);
            inner.AddChild(&button);
            // Enlarged only after AddChild, because adding an 80 x 80 child would have made the
            // container grow to hold it, and nothing would be left to cut off.
            button.m_rect = RECT{0, 0, 80, 80}; // grown after it was placed
            button.m_state = WIDGET_PRESSED;
            button.m_paintMode = mode;
            m_container.AddChild(&inner);
            PaintAll(item.clip);
            const std::string label = "mode " + std::to_string(mode) + ", clip " + Describe(item.clip);
            EXPECT_EQ(m_dc.GetPixel(item.inside.x, item.inside.y), RGB(0, 0, 0)) << label;
            EXPECT_EQ(m_dc.GetPixel(25, 25), RGB(0, 0, 0)) << label;
            for (const POINT& point : item.untouched) {
                EXPECT_EQ(m_dc.GetPixel(point.x, point.y), kBackground)
                    << label << ", pixel " << point.x << "," << point.y;
            }
            // The inner container lives for one pass of the loop, so the outer one must not keep a
            // pointer to it.
            m_container.RemoveAllChildren();
        }
    }
}

TEST_F(ContainerPaint, PrePaintAndPostPaintCallbacksSurroundThePaint)
{
    // Static, so that the two callbacks can reach it without capturing anything. It is cleared
    // because its contents would survive a repeated run.
    static std::vector<int> order;
    order.clear();
    CFilledControl* child = AddFilled(RGB(255, 0, 0), RECT{0, 0, 10, 10});
    child->m_prePaint = [](CControl*, CDC*, const RECT*, int x, int) { order.push_back(x * 10 + 1); };
    child->m_postPaint = [](CControl* control, CDC*, const RECT*, int x, int) {
        order.push_back(x * 10 + static_cast<CFilledControl*>(control)->m_paints + 1);
    };
    m_container.DoPaint(&m_dc, &child->m_rect, 5, 0);
    // Painting at x = 5 gives 5 * 10 + 1 = 51 before the paint. Afterwards the paint count is
    // added: 50 + 1 + 1 = 52. A second callback run before the paint would have noted 51 instead.
    EXPECT_EQ(order, (std::vector<int>{51, 52}));
}

// Backgrounds: a top image, a main image of the caller's, or a source stretched over the whole
// container into an image the container owns.
class ContainerBackground : public testing::Test
{
protected:
    static constexpr COLORREF kBackground = RGB(10, 20, 30);
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kGreen = RGB(0, 255, 0);

    ContainerBackground() : m_surface(200, 200, kBackground) {}

    // How many pixels of the area hold the colour.
    int Count(const RECT& area, COLORREF color) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += m_surface.GetPixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    CTestSurface m_surface;
    CContainer m_container;
};

TEST_F(ContainerBackground, TheTopImageComesFirstAndTheMainImageOtherwise)
{
    const std::unique_ptr<CImage> top = MakeSolidImage(30, 20, kRed);
    const std::unique_ptr<CImage> main = MakeSolidImage(40, 30, kGreen);
    m_container.Create(1, 0, 0, 100, 100);
    m_container.SetBackgroundImage(main.get());
    m_container.SetBackgroundImages(top.get(), nullptr);
    const RECT clip{10, 10, 110, 110};
    m_container.Paint(m_surface.GetDC(), &clip, 10, 10);
    EXPECT_EQ(Count(RECT{10, 10, 40, 30}, kRed), 30 * 20);
    // The main image is larger than the top one, 40 x 30 against 30 x 20, so its green would show
    // around the red if both were drawn.
    EXPECT_EQ(Count(RECT{0, 0, 200, 200}, kGreen), 0);

    m_container.SetBackgroundImages(nullptr, nullptr); // the main image stays
    m_container.Paint(m_surface.GetDC(), &clip, 10, 10);
    EXPECT_EQ(Count(RECT{10, 10, 50, 40}, kGreen), 40 * 30);
    m_container.RemoveAllChildren(); // forgets the caller's image without deleting it
    // A fresh surface, because the old one still holds the green pixels of the earlier paint.
    CTestSurface after(200, 200, kBackground);
    m_container.Paint(after.GetDC(), &clip, 10, 10);
    EXPECT_EQ(after.GetPixel(20, 20), kBackground);
}

TEST_F(ContainerBackground, AStretchSourceCoversTheContainerAsItIsWhenSet)
{
    const std::unique_ptr<CImage> source = MakeSolidImage(10, 10, kRed);
    m_container.Create(1, 0, 0, 120, 60);
    m_container.SetBackgroundImages(nullptr, source.get());
    const RECT clip{5, 5, 125, 65};
    m_container.Paint(m_surface.GetDC(), &clip, 5, 5);
    EXPECT_EQ(Count(RECT{5, 5, 125, 65}, kRed), 120 * 60);
    // The whole surface holds no more red than the container's area does, so nothing was drawn
    // outside it.
    EXPECT_EQ(Count(RECT{0, 0, 200, 200}, kRed), 120 * 60);
}

TEST_F(ContainerBackground, ASourceSetBeforeTheContainerHadASizeIsStretchedWhenPainted)
{
    const std::unique_ptr<CImage> source = MakeSolidImage(10, 10, kRed);
    // With no width or height there is nothing to stretch the source to yet, so the stretched
    // image can be made only after the container has grown.
    m_container.Create(1, 0, 0, 0, 0);
    m_container.SetBackgroundImages(nullptr, source.get());
    CFilledControl child(kGreen);
    child.Create(2, 150, 90, 10, 10);
    m_container.AddChild(&child); // the container grows to 160 x 100
    // Hidden so that its green does not cover the corner that is checked below; its part was to
    // make the container grow.
    child.m_visible = 0;

    // Only the clip is drawn, each part where it lies in the container.
    const RECT clip{50, 40, 90, 70};
    m_container.Paint(m_surface.GetDC(), &clip, 0, 0);
    EXPECT_EQ(Count(clip, kRed), 40 * 30);
    EXPECT_EQ(Count(RECT{0, 0, 200, 200}, kRed), 40 * 30);
    // The last 10 x 10 pixels of the grown container, under the hidden child. Red here shows that
    // the source was stretched to the full 160 x 100.
    const RECT corner{150, 90, 160, 100};
    m_container.Paint(m_surface.GetDC(), &corner, 0, 0);
    EXPECT_EQ(Count(corner, kRed), 100);
    // The child is a local and is destroyed before the fixture's container, which therefore has to
    // drop it here.
    m_container.RemoveAllChildren();
}

} // namespace
