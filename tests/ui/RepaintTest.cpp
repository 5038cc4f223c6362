// Repainting: invalidation of a control's screen area and of the whole window, the screens
// painted through the back buffer, and the immediate redraw, which waits while busy and never
// paints over an overlay or draws a control that is not on a shown page.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/TestControls.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/MainWindow.h"
#include "ui/ScreenDrawing.h"

#include "platform/Paint.h"
#include "platform/Rect.h"
#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks which pixels and which part of the window's update region change when controls are
// invalidated, redrawn at once, covered or detached. The fixture shows one page holding a panel
// with a coloured child, and the tests change that child's colour or position and then probe the
// screen. Invalidation takes effect only when the driver pumps messages, while an immediate redraw
// is probed without pumping. Control and update rectangles are in client coordinates, so each
// pixel probe adds this offset to its y.
constexpr int kTop = 52;

std::string Describe(const RECT& rect)
{
    // Joins left, top, right and bottom into one string, so a single comparison covers all four
    // edges and a failure prints them.
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// A page that paints only its own area, as popups do.
class COverlayPage : public CLoggedPage
{
public:
    COverlayPage(std::vector<std::string>& log, RECT area) : CLoggedPage("overlay", log), m_area(area) {}
    // Fills only the overlap of its area and the clip, and nothing when they do not meet. The base
    // class is not called, so what lies outside the area stays visible.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override
    {
        RECT part{};
        if (::IntersectRect(&part, &m_area, clip)) {
            dc->FillSolidRect(&part, RGB(0, 0, 255));
        }
    }
    RECT m_area;
};

class Repaint : public testing::Test
{
protected:
    void SetUp() override
    {
        m_page = new CLoggedPage("page", m_log);
        Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
        // The child sits at (10, 20) in a panel whose top is 100, so it covers 10,120 to 110,170
        // in the client. The probe at (15, 125) falls inside it.
        m_filled.Create(5, 10, 20, 100, 50);
        m_panel.Create(6, 0, 100, 480, 300);
        m_panel.AddChild(&m_filled);
        m_page->AddChild(&m_panel);
        InvalidateMainWindow();
        // Pumping here leaves the update region empty, which the invalidation test expects at its
        // start.
        m_driver.PumpUntilIdle();
    }
    CScreenManager& Manager() { return m_window.Manager(); }
    RECT UpdateRect()
    {
        RECT rect{};
        ::GetUpdateRect(m_window.Handle(), &rect, FALSE);
        return rect;
    }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CFilledControl m_filled{RGB(255, 0, 0)};
    CContainer m_panel;
    // Declared after the log and the controls, so it is destroyed before them, while what the page
    // refers to still exists.
    CUiTestWindow m_window;
    CLoggedPage* m_page = nullptr; // owned by the manager
};

TEST_F(Repaint, AScreenShowsItsGreyAndItsChildren)
{
    EXPECT_EQ(m_driver.GetPixel(300, 10 + kTop), kScreenGrey);
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(255, 0, 0));
    // Inside the panel but left of the child: the panel has no background of its own.
    EXPECT_EQ(m_driver.GetPixel(5, 125 + kTop), kScreenGrey);
}

TEST_F(Repaint, InvalidatingAControlMarksItsScreenAreaWithinTheClient)
{
    EXPECT_EQ(Describe(UpdateRect()), "0,0,0,0");
    m_filled.Invalidate();
    EXPECT_EQ(Describe(UpdateRect()), "10,120,110,170");
    // Clears the first area; otherwise the next rectangle would be the union of both.
    m_driver.PumpUntilIdle();
    m_panel.m_rect.top = 700; // reaches past the client's bottom (748)
    m_filled.Invalidate();
    EXPECT_EQ(Describe(UpdateRect()), "10,720,110,748");
    m_driver.PumpUntilIdle();
    InvalidateMainWindow();
    EXPECT_EQ(Describe(UpdateRect()), "0,0,480,748");
}

TEST_F(Repaint, AnInvalidatedControlIsPaintedInTheNextPaint)
{
    m_filled.m_color = RGB(0, 255, 0);
    m_filled.Invalidate();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(255, 0, 0));
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(0, 255, 0));
}

TEST_F(Repaint, ARedrawShowsTheControlAtOnceButNotWhileBusy)
{
    const int paints = m_window.GetPaintCount();
    m_filled.m_color = RGB(0, 255, 0);
    StartBusyCount();
    m_filled.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(255, 0, 0));
    StopBusyCount();
    m_filled.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(0, 255, 0));
    // An unchanged count shows that the green came from the redraw itself, not from a window
    // paint.
    EXPECT_EQ(m_window.GetPaintCount(), paints);
}

TEST_F(Repaint, ARedrawOfAControlPartlyAboveTheWindowKeepsItsPlace)
{
    m_panel.m_rect.top = -30; // the control's top lies 10 pixels above the client area
    m_filled.m_color = RGB(0, 255, 0);
    class CStriped : public CControl
    {
    public:
        void Paint(CDC* dc, const RECT*, int x, int y) override
        {
            dc->FillSolidRect(x, y, GetWidth(), 20, RGB(0, 255, 0));
            dc->FillSolidRect(x, y + 20, GetWidth(), 30, RGB(255, 0, 255));
        }
    } striped;
    striped.Create(9, 10, 20, 100, 50);
    m_panel.AddChild(&striped);
    striped.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 5 + kTop), RGB(0, 255, 0));    // row 15 of the control
    // The stripes meet at row 20, which is y 10 here. Had the drawing been shifted down to start
    // at y 0, y 12 would show row 12, still green.
    EXPECT_EQ(m_driver.GetPixel(15, 12 + kTop), RGB(255, 0, 255)); // row 22
    // The striped control is local to the test, so it must leave the panel, which outlives it.
    m_panel.RemoveChild(&striped);
}

TEST_F(Repaint, ARedrawUnderAnOverlayLeavesTheOverlayOnTop)
{
    // The overlay starts at y 130 and the control spans 120 to 170, so y 125 probes its uncovered
    // part and y 135 its covered part.
    Manager().OpenOverlay(new COverlayPage(m_log, RECT{0, 130, 480, 300}), nullptr);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(15, 135 + kTop), RGB(0, 0, 255));
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(255, 0, 0));
    m_filled.m_color = RGB(0, 255, 0);
    m_filled.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 135 + kTop), RGB(0, 0, 255));
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), RGB(0, 255, 0));
}

TEST_F(Repaint, ARedrawOfAControlThatIsNotOnAShownPagePaintsNothing)
{
    Manager().OpenScreen(new CLoggedPage("next", m_log), nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(m_driver.GetPixel(15, 125 + kTop), kScreenGrey);
    // The covered page was released into the history: its controls are loose now.
    m_filled.m_color = RGB(0, 255, 0);
    m_filled.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), kScreenGrey);

    // Nor is a control drawn that never was on a page.
    CFilledControl loose(RGB(0, 255, 0));
    // With no parent, its own position puts it over the same probe pixel, so a wrongly drawn
    // control would turn it green.
    loose.Create(7, 10, 120, 100, 50);
    loose.RedrawNow();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), kScreenGrey);
}

TEST_F(Repaint, NothingIsPaintedWhenNoScreenIsShown)
{
    Manager().Shutdown();
    // Gives the window a back buffer again after the shutdown, so the absence of a screen is what
    // the paint meets.
    Manager().CreateBackBuffer(m_window.Handle());
    const COLORREF before = m_driver.GetPixel(15, 125 + kTop);
    InvalidateMainWindow();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(15, 125 + kTop), before);
}

} // namespace
