// A long list in a scroll view driven by pen traces on the manual clock, one frame every 16
// milliseconds: the offset frame by frame against the motion arithmetic (a fling of speed v
// slowed by 1000 px/s2 covers v t - 500 t2 in t seconds, counted in 1/1024 s), the brake and the
// bounce at either end, a touch that stops a fling, and the indicator that shows and fades.
#include "ui/harness/ScrollPage.h"
#include "ui/harness/UiTestWindow.h"

#include "platform/Paint.h"
#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 52; // the status bar above the window
constexpr int kFrame = 16;
constexpr int kRows = 60;
constexpr int kRowHeight = 50;
constexpr int kViewHeight = 600;
constexpr int kLast = kRows * kRowHeight - kViewHeight; // 2400

enum class EPen
{
    Down,
    Move,
    Up,
};

struct CPen
{
    EPen kind;
    int y;     // in the page
    int after; // milliseconds the clock moves after the event
};

struct CFrame
{
    int kind;
    int state;
    int offset;
};

// Pen events of a drag from y in steps of step pixels every interval ms, count times, then up.
std::vector<CPen> Drag(int y, int step, int interval, int count)
{
    std::vector<CPen> pens{{EPen::Down, y, interval}};
    for (int i = 1; i <= count; ++i) {
        pens.push_back({EPen::Move, y + step * i, i < count ? interval : 0});
    }
    pens.push_back({EPen::Up, y + step * count, 0});
    return pens;
}

// The pen of a quick flick: the first move 40 ms after the press, then one every 40 ms, and the
// pen lifted 100 ms after the last move.
std::vector<CPen> Flick(int y, int step, int count)
{
    std::vector<CPen> pens = Drag(y, step, 40, count);
    pens[pens.size() - 2].after = 100;
    return pens;
}

// Where a motion of speed v and acceleration a stands after the milliseconds, in the arithmetic
// of the scrolling: time in 1/1024 s, whole pixels rounded down.
// The fling of d pixels in the milliseconds, in pixels per second (in 1/1024).
double FlingSpeed(int distance, int milliseconds)
{
    const std::int64_t elapsed = (static_cast<std::int64_t>(milliseconds) * 1024) / 1000;
    return static_cast<double>((static_cast<std::int64_t>(distance) << 20) / elapsed) / 1024;
}

// Where the fling comes to rest: after speed / 1000 seconds (in 1/1024 s).
int FlingDistance(double speed)
{
    const double duration = std::floor(std::abs(speed) * 1024 / 1000) / 1024;
    const double a = speed > 0 ? -1000 : 1000;
    return static_cast<int>(std::floor(0.5 * a * duration * duration + speed * duration));
}

int MotionAt(double v, double a, int milliseconds)
{
    const double t = static_cast<double>((static_cast<std::int64_t>(milliseconds) * 1024) / 1000) / 1024;
    return static_cast<int>(std::floor(0.5 * a * t * t + v * t));
}

class ScrollView : public testing::Test
{
protected:
    void Open(EScrollContent kind = EScrollContent::Container, int rows = kRows)
    {
        m_page = new CScrollPage(rows, kRowHeight, kind, RECT{0, 0, 480, kViewHeight});
        m_window.Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
        ASSERT_NE(m_page->m_view, nullptr);
    }
    CScrollView& View() { return *m_page->m_view; }

    void Play(const std::vector<CPen>& pens)
    {
        for (const CPen& pen : pens) {
            const int y = pen.y + kTop;
            switch (pen.kind) {
            case EPen::Down:
                m_driver.PenDown(200, y);
                break;
            case EPen::Move:
                m_driver.PenMove(200, y);
                break;
            case EPen::Up:
                m_driver.PenUp(200, y);
                break;
            }
            m_driver.PumpUntilIdle();
            if (pen.after > 0) {
                m_driver.AdvanceClock(static_cast<DWORD>(pen.after));
            }
        }
    }
    // Frames until the view comes to rest (at most 10 seconds).
    std::vector<CFrame> RunFrames(int most = 625)
    {
        std::vector<CFrame> frames;
        for (int i = 0; i < most && (View().GetScrollState() != SCROLL_IDLE || View().HasScrollTimer());
             ++i) {
            m_driver.AdvanceClock(kFrame);
            m_driver.PumpUntilIdle();
            frames.push_back({View().GetAnimationKind(), View().GetScrollState(), View().m_offset});
        }
        return frames;
    }
    // The row the screen shows at a height of the view.
    int RowShownAt(int y) { return GetRValue(m_driver.GetPixel(100, kTop + y)); }

    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
    CScrollPage* m_page = nullptr; // not owned: the manager's
};

TEST_F(ScrollView, FollowsFlingsBrakesAndBouncesFrameByFrame)
{
    struct Trace
    {
        const char* name;
        int startOffset;
        std::vector<CPen> pens;
        int flung;              // the pixels of the fling's 100 milliseconds; 0: none
        int rest;               // -1: where the fling ends
        std::vector<int> kinds; // the animations in order
    };
    const Trace traces[] = {
        {"slow drag", 0, Drag(400, -5, 200, 10), 0, 50, {}},
        {"fast flick", 500, Drag(500, -10, 10, 10), 100, -1, {SCROLL_FLING}},
        {"flick against the bottom",
         1700,
         Drag(550, -40, 10, 10),
         400,
         kLast,
         {SCROLL_FLING, SCROLL_BRAKE, SCROLL_TO}},
        {"flick against the top",
         700,
         Drag(150, 40, 10, 10),
         -400,
         0,
         {SCROLL_FLING, SCROLL_BRAKE, SCROLL_TO}},
        {"drag past the top bounces", 0, Drag(200, 5, 200, 20), 0, 0, {SCROLL_TO}},
    };
    for (const Trace& trace : traces) {
        Open();
        View().m_offset = trace.startOffset;
        Play(trace.pens);
        const int released = View().m_offset;
        const std::vector<CFrame> frames = RunFrames();
        const double speed = trace.flung != 0 ? FlingSpeed(trace.flung, 100) : 0;
        const int rest = trace.rest >= 0 ? trace.rest : released + FlingDistance(speed);

        std::vector<int> kinds;
        int flingFrames = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (kinds.empty() || kinds.back() != frames[i].kind) {
                kinds.push_back(frames[i].kind);
            }
            if (frames[i].kind == SCROLL_FLING && speed != 0 && kinds.size() == 1) {
                const double a = speed > 0 ? -1000 : 1000;
                const int ms = static_cast<int>(i + 1) * kFrame;
                EXPECT_NEAR(frames[i].offset, released + MotionAt(speed, a, ms), 1)
                    << trace.name << " frame " << i;
                ++flingFrames;
            }
        }
        if (speed == 0 && rest == 0) {
            // Released 50 pixels past the top (the drag halved there): back in half a second.
            EXPECT_EQ(released, -50) << trace.name;
            ASSERT_GE(frames.size(), 16u) << trace.name;
            EXPECT_EQ(frames[15].offset, -50 + MotionAt(200, -400, 256)) << trace.name;
            EXPECT_EQ(frames.size(), 32u) << trace.name;
        }
        if (std::abs(speed) > 2000) {
            // The brake turns into the bounce before the view is half its height past the end.
            int furthest = 0;
            for (const CFrame& frame : frames) {
                furthest = std::max(furthest, speed > 0 ? frame.offset - kLast : -frame.offset);
            }
            EXPECT_GT(furthest, 0) << trace.name;
            EXPECT_LT(furthest, kViewHeight / 2 + 80) << trace.name;
        }
        EXPECT_EQ(kinds, trace.kinds) << trace.name;
        EXPECT_EQ(View().GetScrollState(), SCROLL_IDLE) << trace.name;
        EXPECT_NEAR(View().m_offset, rest, 1) << trace.name;
        EXPECT_EQ(m_page->m_rests, std::vector<int>{View().m_offset}) << trace.name;
        EXPECT_EQ(RowShownAt(10), (View().m_offset + 10) / kRowHeight) << trace.name;
        if (speed != 0) {
            EXPECT_GT(flingFrames, 3) << trace.name;
        }
    }
}

// A drag that runs past an end follows the pen at half its speed beyond the end and never steps
// back, and the list comes to rest at that end. A short list (200 pixels to scroll, like a page of
// pictures) is dragged from a row that takes the press, so the row cancels its press on the first
// long move and the view follows the moves after it.
TEST_F(ScrollView, DragPastAnEndFollowsAtHalfSpeedAndRestsAtThatEnd)
{
    constexpr int kShortRows = 16;
    constexpr int kShortLast = kShortRows * kRowHeight - kViewHeight; // 200
    struct Case
    {
        const char* name;
        int startOffset;
        std::vector<CPen> pens;
        int released; // the offset when the pen is lifted
        int end;      // where the list comes to rest
    };
    const Case cases[] = {
        // 396 pixels: 200 to the last position, then 196 at half speed.
        {"quick flick up past the bottom", 0, Flick(550, -33, 12), kShortLast + 98, kShortLast},
        {"shorter quick flick up past the bottom", 0, Flick(550, -33, 7), kShortLast + 15, kShortLast},
        {"quick flick down past the top", kShortLast, Flick(50, 33, 12), -98, 0},
        {"slow drag up past the bottom", 0, Drag(550, -5, 20, 80), kShortLast + 100, kShortLast},
        {"short flick up to the bottom", 100, Flick(550, -20, 5), kShortLast, kShortLast},
    };
    for (const Case& item : cases) {
        Open(EScrollContent::Container, kShortRows);
        ASSERT_EQ(View().GetLastPosition(), kShortLast);
        View().m_offset = item.startOffset;
        const int direction = item.pens[1].y < item.pens[0].y ? 1 : -1;
        int previous = item.startOffset;
        for (const CPen& pen : item.pens) {
            Play({pen});
            if (pen.kind != EPen::Move) {
                continue;
            }
            const int moved = (View().m_offset - previous) * direction;
            EXPECT_GE(moved, 0) << item.name << ": stepped back at pen y " << pen.y;
            previous = View().m_offset;
        }
        EXPECT_EQ(previous, item.released) << item.name;
        RunFrames();
        EXPECT_EQ(View().GetScrollState(), SCROLL_IDLE) << item.name;
        EXPECT_EQ(View().m_offset, item.end) << item.name;
        EXPECT_EQ(m_page->m_rests, std::vector<int>{item.end}) << item.name;
        EXPECT_EQ(RowShownAt(10), (item.end + 10) / kRowHeight) << item.name;
    }
}

TEST_F(ScrollView, TouchStopsAFlingWithoutPressingTheRowAndAnIdleTouchPressesIt)
{
    Open();
    View().m_offset = 500;
    Play(Drag(500, -10, 10, 10));
    RunFrames(5);
    ASSERT_EQ(View().GetScrollState(), SCROLL_ANIMATING);
    const int stopped = View().m_offset;
    const int row = (stopped + 300) / kRowHeight;
    const int downsBefore = m_page->m_rows[static_cast<std::size_t>(row)]->m_downs;

    m_driver.PenDown(200, kTop + 300);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(View().GetScrollState(), SCROLL_TRACKING);
    for (int i = 0; i < 5; ++i) {
        m_driver.AdvanceClock(kFrame);
        m_driver.PumpUntilIdle();
    }
    EXPECT_EQ(View().m_offset, stopped);
    m_driver.PenUp(200, kTop + 300);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(View().GetScrollState(), SCROLL_IDLE);
    EXPECT_EQ(m_page->m_rows[static_cast<std::size_t>(row)]->m_downs, downsBefore);
    EXPECT_EQ(m_page->m_rows[static_cast<std::size_t>(row)]->m_clicks, 0);
    EXPECT_EQ(m_page->m_rests, std::vector<int>{stopped});

    // Now idle: the same touch presses the row under the pen and clicks it.
    m_driver.Tap(200, kTop + 300);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_page->m_rows[static_cast<std::size_t>(row)]->m_downs, downsBefore + 1);
    EXPECT_EQ(m_page->m_rows[static_cast<std::size_t>(row)]->m_clicks, 1);
}

TEST_F(ScrollView, IndicatorShowsFollowsAndFades)
{
    Open();
    const int barX = 470;
    const COLORREF bar = CScrollIndicator::kBarColor;
    // 3000 pixels in a 600-pixel view: a bar of 600 x 600 / 2400 = 150 pixels.
    Play(Drag(400, -5, 200, 10));
    m_driver.PumpUntilIdle();
    const int top = (kViewHeight - 150) * 50 / kLast; // 9
    EXPECT_EQ(m_page->m_indicator->m_bar.top, top);
    EXPECT_EQ(m_page->m_indicator->m_bar.bottom, top + 150);
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + top + 5), bar);
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + top + 145), bar);
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + top + 155), RowColour((50 + top + 155) / kRowHeight));
    // A drag without an animation leaves the bar shown.
    m_driver.AdvanceClock(2000);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + top + 5), bar);

    // A fling moves the bar down with the offset; when it ends the bar fades 10 steps a tick.
    Play(Drag(500, -10, 10, 10));
    RunFrames();
    const int restTop = static_cast<int>((kViewHeight - 150.0) * View().m_offset / kLast);
    const COLORREF under = RowColour((View().m_offset + restTop + 5) / kRowHeight);
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + restTop + 5), bar);
    auto expected = [&](int alpha, int shift) {
        const int barPart = (bar >> shift) & 0xFF;
        const int underPart = (under >> shift) & 0xFF;
        return (barPart * alpha + underPart * (255 - alpha)) / 255;
    };
    int ticked = 0;
    for (int ticks : {1, 5, 20}) {
        for (; ticked < ticks; ++ticked) {
            m_driver.AdvanceClock(CScrollIndicator::kFadePeriod);
            m_driver.PumpUntilIdle();
        }
        const int alpha = 255 - 10 * ticks;
        EXPECT_EQ(m_page->m_indicator->m_alpha, alpha);
        const COLORREF shown = m_driver.GetPixel(barX, kTop + restTop + 5);
        for (int shift : {0, 8, 16}) {
            EXPECT_NEAR((shown >> shift) & 0xFF, expected(alpha, shift), 2) << ticks << " ticks";
        }
    }
    for (; ticked < 26; ++ticked) {
        m_driver.AdvanceClock(CScrollIndicator::kFadePeriod);
        m_driver.PumpUntilIdle();
    }
    EXPECT_EQ(m_page->m_indicator->m_state, INDICATOR_HIDDEN);
    EXPECT_EQ(m_driver.GetPixel(barX, kTop + restTop + 5), under);
}

TEST_F(ScrollView, RowListSnapsToWholeRowsWhereAScrollComesToRest)
{
    struct Case
    {
        int dragged;
        int rest;
    };
    // Half a row or less is given back: 125 and 120 snap to 100, 130 goes on to 150.
    const Case cases[] = {{125, 100}, {120, 100}, {130, 150}};
    for (const Case& item : cases) {
        Open(EScrollContent::RowList);
        Play(Drag(500, -5, 200, item.dragged / 5));
        RunFrames();
        EXPECT_EQ(View().m_offset, item.rest) << item.dragged;
        ASSERT_FALSE(m_page->m_rests.empty()) << item.dragged;
        EXPECT_EQ(m_page->m_rests.back(), item.rest) << item.dragged;
        EXPECT_EQ(RowShownAt(0), item.rest / kRowHeight) << item.dragged;
    }
}

TEST_F(ScrollView, ScrollToStopsAtTheLastPositionAndKeepsANegativeOne)
{
    Open();
    View().ScrollTo(5000);
    m_driver.AdvanceClock(600);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(View().m_offset, kLast);
    View().ScrollTo(-40);
    m_driver.AdvanceClock(600);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(View().m_offset, -40);
}

TEST_F(ScrollView, ShortContentTakesThePenItself)
{
    m_page = new CScrollPage(5, kRowHeight, EScrollContent::RowList, RECT{0, 0, 480, kViewHeight});
    m_window.Manager().OpenScreen(m_page, nullptr);
    m_driver.PumpUntilIdle();
    Play(Drag(120, -10, 10, 10));
    RunFrames();
    EXPECT_EQ(View().m_offset, 0);
    EXPECT_EQ(m_page->m_rows[2]->m_downs, 1);  // y 120 in rows of 50
    EXPECT_EQ(m_page->m_rows[2]->m_clicks, 0); // the press was cancelled by the drag
}

} // namespace

namespace {

// A drag that runs out of the view ends there as if the pen were lifted: the view holds the pen
// while it follows it, so the move out reaches it, and a view dragged past its top bounces back
// instead of staying where the pen left it.
TEST_F(ScrollView, DragLeavingTheViewEndsAndBouncesBack)
{
    m_page = new CScrollPage(kRows, kRowHeight, EScrollContent::Container, RECT{0, 100, 480, 400});
    m_window.Manager().OpenScreen(m_page, nullptr);
    m_driver.PumpUntilIdle();
    std::vector<CPen> pens = Drag(150, 5, 200, 48); // down to 390, inside the view
    pens.back() = CPen{EPen::Move, 450, 0};         // then out below it, the pen still down
    Play(pens);
    EXPECT_EQ(View().GetScrollState(), SCROLL_ANIMATING);
    EXPECT_LT(View().m_offset, 0);
    RunFrames();
    EXPECT_EQ(View().GetScrollState(), SCROLL_IDLE);
    EXPECT_EQ(View().m_offset, 0);
    m_driver.PenUp(200, kTop + 450);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(View().m_offset, 0);
}

// While the list moves, each frame moves what is drawn and paints only what comes into view and
// the bar: what the screen shows must be, pixel for pixel, what a repaint of the whole window
// shows at the same offset. Rows with captions, the bar shown, flings down and back up that brake
// and bounce at both ends, a drag, and frames of many small moves one after another.
TEST_F(ScrollView, MovedFramesShowWhatAWholeRepaintShows)
{
    Open(EScrollContent::RowList);
    // A control the page paints after the view, over a corner of it: its pixels must not move
    // with the list.
    CColourRow badge(RGB(250, 10, 10));
    badge.Create(900, 380, 520, 60, 40);
    badge.m_caption = u"새 글";
    ASSERT_TRUE(m_page->AddChild(&badge));
    bool withBadge = true;
    for (std::size_t i = 0; i < m_page->m_rows.size(); ++i) {
        m_page->m_rows[i]->m_caption.Format(u"친구 목록 %d번째 줄", static_cast<int>(i));
    }
    InvalidateRect(m_window.Handle(), nullptr, FALSE);
    m_driver.PumpUntilIdle();
    const RECT view{0, kTop, 480, kTop + kViewHeight};
    int compared = 0;
    std::vector<int> offsets;
    auto compareWithRepaint = [&](const char* when) {
        const std::vector<COLORREF> moved = m_driver.ReadScreen(view);
        InvalidateRect(m_window.Handle(), nullptr, FALSE);
        m_driver.PumpUntilIdle();
        const std::vector<COLORREF> repainted = m_driver.ReadScreen(view);
        ASSERT_EQ(repainted.size(), moved.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            ASSERT_EQ(repainted[i], moved[i])
                << when << ", offset " << View().m_offset << ", pixel (" << i % 480 << ", " << i / 480 << ")";
        }
        ++compared;
        offsets.push_back(View().m_offset);
    };
    const std::vector<CPen> drags[] = {Drag(500, -30, 10, 10), Drag(100, 40, 10, 10), Drag(300, -3, 16, 12)};
    for (const std::vector<CPen>& drag : drags) {
        // The first fling with the badge over the list, the others without it.
        if (withBadge && &drag != &drags[0]) {
            ASSERT_TRUE(m_page->RemoveChild(&badge));
            withBadge = false;
            InvalidateRect(m_window.Handle(), nullptr, FALSE);
            m_driver.PumpUntilIdle();
        }
        for (const CPen& pen : drag) {
            Play({pen});
            if (pen.kind == EPen::Move) {
                compareWithRepaint("dragging");
            }
        }
        for (int frame = 0;
             frame < 625 && (View().GetScrollState() != SCROLL_IDLE || View().HasScrollTimer()); ++frame) {
            m_driver.AdvanceClock(kFrame);
            m_driver.PumpUntilIdle();
            if (frame % 7 == 0) {
                compareWithRepaint("flinging");
            }
        }
    }
    EXPECT_GT(compared, 40);
    // The frames compared stood at many offsets, both ends among them.
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    EXPECT_GT(offsets.size(), 30u);
    EXPECT_LE(offsets.front(), 0);
}

} // namespace
