// The pen from the device's screen to one widget: capture, the press tolerance, clicks posted
// after the pen message, hit-testing from the last child to the first, disabled and hidden
// widgets, and the pen dropped while busy or while a transition is pending.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/TestControls.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/ControlFocus.h"
#include "ui/PenCapture.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The client area starts 52 pixels down the device's screen.
constexpr int kTop = 52;

// Runs real pen input from the device's screen down to logging widgets and compares what they
// wrote. Each test adds widgets with AddWidget, sends pen events through m_driver, and reads m_log
// once the message queue has run dry. The widgets share one log, so the order of events between
// them shows, while the page writes to m_pageLog and cannot upset an exact comparison. Widget
// rectangles are in client or parent coordinates, so a pen position on the screen needs kTop added
// to its y.
class PenRouting : public testing::Test
{
protected:
    void SetUp() override
    {
        m_page = new CLoggedPage("page", m_pageLog);
        m_window.Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
        // A fatal failure in SetUp keeps gtest from running the test body, which would add its
        // widgets to a page that is not on top.
        ASSERT_EQ(m_window.Manager().GetTopScreen(), m_page);
    }

    // The fixture keeps ownership and the parent gets a plain pointer, so the returned widget
    // lives until m_widgets is cleared or destroyed. The rectangle is relative to the parent,
    // which is the page unless another container is given.
    CLoggedWidget* AddWidget(const std::string& name, RECT rect, CContainer* parent = nullptr)
    {
        m_widgets.push_back(std::make_unique<CLoggedWidget>(name, m_log));
        // The vector holds CWidget because one test also stores a plain container in it. The cast
        // back holds because the last element was just made here as a CLoggedWidget.
        auto* widget = static_cast<CLoggedWidget*>(m_widgets.back().get());
        widget->CreateFromRectAutoId(&rect);
        (parent != nullptr ? parent : m_page)->AddChild(widget);
        return widget;
    }

    // Pumps first, so that posted messages such as the click are in the result. The swap empties
    // m_log, so the next call returns only what was logged after this one.
    Names TakeLog()
    {
        m_driver.PumpUntilIdle();
        Names log;
        log.swap(m_log);
        return log;
    }
    int Count(const Names& log, const std::string& entry)
    {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Members are destroyed from the last to the first, so their order matters: the window goes
    // before the widgets its page points to, and the widgets go before the log they write to.
    platform::CTestDriver m_driver;
    Names m_log;
    Names m_pageLog;
    std::vector<std::unique_ptr<CWidget>> m_widgets; // released by the page, deleted after it
    CUiTestWindow m_window;
    CLoggedPage* m_page = nullptr; // owned by the manager
};

TEST_F(PenRouting, ATapPressesReleasesFocusesAndClicksAfterThePenMessage)
{
    CLoggedWidget* button = AddWidget("b", RECT{100, 100, 200, 150});
    m_driver.PenDown(150, 120 + kTop);
    // The pressed state and the capture exist only between down and up, so the queue has to be run
    // here as well.
    m_driver.PumpUntilIdle();
    EXPECT_EQ(button->m_state, WIDGET_PRESSED);
    EXPECT_EQ(GetCaptureControl(), button);
    m_driver.PenUp(150, 120 + kTop);
    // The log is compared whole, so the order counts. The point is relative to the widget: 150 -
    // 100 = 50 and 120 - 100 = 20, with kTop already taken off. The click comes last because it is
    // posted.
    EXPECT_EQ(TakeLog(),
              (Names{"b.pressed 1", "b.down 50,20", "b.pressed 0", "b.focus 1", "b.up", "b.click"}));
    EXPECT_EQ(button->m_state, WIDGET_NORMAL);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(GetFocusControl(), button);
}

struct CMove
{
    // The offset is counted from the press. A nonzero clicks also means that the press must still
    // hold after the move.
    int dx;
    int dy;
    int clicks;
};

class PenTolerance : public PenRouting, public testing::WithParamInterface<CMove>
{};

TEST_P(PenTolerance, AMoveOfMoreThanTwentyPixelsCancelsThePress)
{
    const CMove move = GetParam();
    // The press is at the centre, 100 pixels from each edge, so a move of 21 pixels stays inside
    // and the tolerance alone decides.
    CLoggedWidget* button = AddWidget("b", RECT{100, 100, 300, 300});
    m_driver.PenDown(200, 200 + kTop);
    m_driver.PenMove(200 + move.dx, 200 + move.dy + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(button->m_state, move.clicks != 0 ? WIDGET_PRESSED : WIDGET_NORMAL);
    EXPECT_EQ(GetCaptureControl(), move.clicks != 0 ? button : nullptr);
    m_driver.PenUp(200 + move.dx, 200 + move.dy + kTop);
    EXPECT_EQ(Count(TakeLog(), "b.click"), move.clicks);
}

// Each axis is judged on its own: (-20, -20) is about 28 pixels away in a straight line and still
// clicks, while 21 on one axis cancels.
INSTANTIATE_TEST_SUITE_P(Moves, PenTolerance,
                         testing::Values(CMove{20, 0, 1}, CMove{0, 20, 1}, CMove{-20, -20, 1},
                                         CMove{21, 0, 0}, CMove{0, -21, 0}, CMove{-21, 21, 0}));

TEST_F(PenRouting, AMoveOutOfTheWidgetCancelsEvenWithinTheTolerance)
{
    AddWidget("b", RECT{100, 100, 110, 110});
    m_driver.PenDown(105, 105 + kTop);
    // Ten pixels from the press is well within the tolerance, but 115 lies past the right edge at
    // 110.
    m_driver.PenMove(115, 105 + kTop);
    m_driver.PenUp(105, 105 + kTop); // back on it: the press is over
    EXPECT_EQ(Count(TakeLog(), "b.click"), 0);
}

TEST_F(PenRouting, ATouchMarginWidensThePressAreaButNotTheTolerance)
{
    CLoggedWidget* button = AddWidget("b", RECT{100, 100, 200, 140});
    button->SetTouchMargin(10);
    // The margin of 10 stretches the press area to x = 90, yet the point is still counted from the
    // rectangle: 95 - 100 = -5.
    m_driver.PenDown(95, 120 + kTop); // 5 pixels left of the rectangle
    m_driver.PumpUntilIdle();
    EXPECT_EQ(button->m_state, WIDGET_PRESSED);
    m_driver.PenMove(116, 120 + kTop); // inside the rectangle, 21 pixels from the press
    m_driver.PenUp(116, 120 + kTop);
    const Names log = TakeLog();
    EXPECT_EQ(Count(log, "b.down -5,20"), 1);
    EXPECT_EQ(Count(log, "b.click"), 0);
}

TEST_F(PenRouting, TheChildAddedLastTakesThePressAmongOverlappingOnes)
{
    AddWidget("first", RECT{100, 100, 200, 200});
    AddWidget("second", RECT{150, 150, 250, 250});
    // This point lies in both rectangles and the next one only in the first, so each widget must
    // get exactly one click.
    m_driver.Tap(175, 175 + kTop);
    m_driver.Tap(120, 120 + kTop);
    const Names log = TakeLog();
    EXPECT_EQ(Count(log, "second.click"), 1);
    EXPECT_EQ(Count(log, "first.click"), 1);
    EXPECT_EQ(Count(log, "first.down 75,75"), 0);
}

TEST_F(PenRouting, DisabledAndHiddenWidgetsPassThePenToTheOneBelow)
{
    // All three share one rectangle, and the later ones are tried first, so the press has to get
    // past hidden and then disabled to reach below.
    AddWidget("below", RECT{100, 100, 200, 200});
    CLoggedWidget* disabled = AddWidget("disabled", RECT{100, 100, 200, 200});
    CLoggedWidget* hidden = AddWidget("hidden", RECT{100, 100, 200, 200});
    disabled->m_state = WIDGET_DISABLED;
    hidden->m_visible = 0;
    m_driver.Tap(150, 150 + kTop);
    const Names log = TakeLog();
    EXPECT_EQ(Count(log, "below.click"), 1);
    EXPECT_EQ(Count(log, "disabled.click") + Count(log, "hidden.click"), 0);
}

TEST_F(PenRouting, ContainersPassThePenOnRelativeToTheChild)
{
    m_widgets.push_back(std::make_unique<CContainer>());
    auto* panel = static_cast<CContainer*>(m_widgets.back().get());
    panel->Create(900, 50, 60, 300, 300);
    m_page->AddChild(panel);
    AddWidget("inner", RECT{10, 20, 60, 70}, panel);
    // Each level takes off its own offset: 65 - 50 - 10 = 5 and 85 - 60 - 20 = 5.
    m_driver.Tap(65, 85 + kTop);
    const Names log = TakeLog();
    EXPECT_EQ(Count(log, "inner.down 5,5"), 1);
    EXPECT_EQ(Count(log, "inner.click"), 1);
}

TEST_F(PenRouting, ThePenIsDroppedWhileBusyOrWhileThePageIsBlocked)
{
    AddWidget("b", RECT{100, 100, 200, 200});
    StartBusyCount();
    m_driver.Tap(150, 150 + kTop);
    EXPECT_EQ(TakeLog(), Names{});
    StopBusyCount();
    m_page->m_inputBlocked = 1;
    m_driver.Tap(150, 150 + kTop);
    EXPECT_EQ(TakeLog(), Names{});
    m_page->m_inputBlocked = 0;
    // Exactly one click shows that the two earlier taps were dropped, not kept back and delivered
    // later.
    m_driver.Tap(150, 150 + kTop);
    EXPECT_EQ(Count(TakeLog(), "b.click"), 1);
}

TEST_F(PenRouting, AWidgetPressedByMovingOntoItIsNeverClicked)
{
    AddWidget("a", RECT{100, 100, 200, 200});
    m_driver.PenDown(20, 20 + kTop); // on the page itself
    m_driver.PenMove(150, 150 + kTop);
    m_driver.PenUp(150, 150 + kTop);
    EXPECT_EQ(Count(TakeLog(), "a.click"), 0);
}

TEST_F(PenRouting, AClickQueuedForAWidgetThatWasDeletedIsDropped)
{
    CLoggedWidget* button = AddWidget("b", RECT{100, 100, 200, 200});
    const POINT point{50, 50};
    // The handlers are called directly and nothing is pumped before the deletion, so the click is
    // still in the queue when its widget goes.
    button->OnPenDown(&point);
    button->OnPenUp(&point); // posts the click
    // The page must let go of its pointer before the widget is deleted.
    m_page->RemoveChild(button);
    m_widgets.clear();
    const Names log = TakeLog();
    EXPECT_EQ(Count(log, "b.up"), 1);
    EXPECT_EQ(Count(log, "b.click"), 0);
}

TEST_F(PenRouting, FocusMovesFromWidgetToWidgetAndLeavesWithARelease)
{
    CLoggedWidget* a = AddWidget("a", RECT{0, 0, 100, 100});
    CLoggedWidget* b = AddWidget("b", RECT{200, 0, 300, 100});
    SetFocusControl(a);
    SetFocusControl(a); // already focused: nothing
    SetFocusControl(b);
    EXPECT_EQ(TakeLog(), (Names{"a.focus 1", "a.focus 0", "b.focus 1"}));
    // Releasing a widget without the focus must neither take it from b nor log anything.
    a->Release();
    EXPECT_EQ(GetFocusControl(), b);
    EXPECT_EQ(TakeLog(), Names{});
    b->Release();
    EXPECT_EQ(GetFocusControl(), nullptr);
    EXPECT_EQ(TakeLog(), Names{"b.focus 0"});
}

} // namespace
