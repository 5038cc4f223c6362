// Repainting: update areas merge into one WM_PAINT, BeginPaint draws where the window is, and a
// child is drawn only inside its parent.
#include "TestWindow.h"

#include "platform/Brush.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::CTestWindowOptions;

namespace {

// RECT has no comparison of its own.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A window that fills what it is asked to repaint with one colour and remembers the areas.
struct CPaintingWindow
{
    // The handler holds `this`, so the object has to stay where it was built and must not be
    // copied or moved.
    CPaintingWindow(CMessageLog& log, COLORREF color, const CTestWindowOptions& options)
        : fill(color), window(
                           log,
                           [this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                               if (message != WM_PAINT) {
                                   return std::nullopt;
                               }
                               PAINTSTRUCT paint{};
                               HDC dc = BeginPaint(hwnd, &paint);
                               // Recorded in client coordinates, one entry for each WM_PAINT, so
                               // the tests can check both the number of repaints and their areas.
                               painted.push_back(paint.rcPaint);
                               CBrush brush;
                               brush.CreateSolidBrush(fill);
                               RECT client{};
                               GetClientRect(hwnd, &client);
                               // Fills the whole client area even when less was asked for. Keeping
                               // the colour inside the update area is left to the device context
                               // from BeginPaint, and the tests rely on seeing that.
                               FillRect(dc, &client, brush);
                               EndPaint(hwnd, &paint);
                               return 0;
                           },
                           options)
    {}

    // Read at each repaint, so a changed colour shows only where the window is painted afterwards.
    // This and `painted` stand before `window` because the handler uses them: they are built
    // before it and destroyed after it.
    COLORREF fill;
    std::vector<RECT> painted;
    CTestWindow window;
};

CTestWindowOptions At(RECT rect, DWORD style = WS_VISIBLE, HWND parent = nullptr)
{
    CTestWindowOptions options;
    options.rect = rect;
    options.style = style;
    options.parent = parent;
    return options;
}

class Paint : public testing::Test
{
protected:
    platform::CTestDriver m_driver;
    CMessageLog m_log;
};

TEST_F(Paint, InvalidationsMergeIntoOnePaintOfTheirBounds)
{
    CPaintingWindow painter(m_log, RGB(200, 0, 0), At(RECT{0, 52, 480, 800}));
    m_driver.PumpUntilIdle();
    ASSERT_EQ(painter.painted.size(), 1u);
    // The first repaint covers the whole client area, counted from its own corner: 800 - 52 = 748
    // high.
    EXPECT_TRUE(SameRect(painter.painted[0], RECT{0, 0, 480, 748}));
    painter.painted.clear();

    const RECT first{10, 20, 30, 40};
    const RECT second{100, 5, 120, 25};
    InvalidateRect(painter.window.Handle(), &first, FALSE);
    InvalidateRect(painter.window.Handle(), &second, FALSE);
    RECT update{};
    // Called with FALSE for erasing, it only reads the area, and the repaint stays pending for the
    // pump.
    EXPECT_TRUE(GetUpdateRect(painter.window.Handle(), &update, FALSE));
    m_driver.PumpUntilIdle();
    ASSERT_EQ(painter.painted.size(), 1u);
    // The smallest rectangle around both: left and top are the lesser values, 10 and 5, right and
    // bottom the greater, 120 and 40. The space between the two is repainted as well.
    EXPECT_TRUE(SameRect(painter.painted[0], RECT{10, 5, 120, 40}));
    EXPECT_FALSE(GetUpdateRect(painter.window.Handle(), &update, FALSE));
}

TEST_F(Paint, AreasAreCutToTheClientAndEmptyOnesPaintNothing)
{
    CPaintingWindow painter(m_log, RGB(0, 0, 200), At(RECT{0, 52, 200, 152}));
    m_driver.PumpUntilIdle();
    painter.painted.clear();

    const RECT outside{300, 300, 400, 400};
    // The client area is 200 by 100, so nothing of this rectangle is left after cutting and no
    // WM_PAINT comes at all.
    InvalidateRect(painter.window.Handle(), &outside, FALSE);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(painter.painted.empty());

    const RECT straddling{150, 80, 260, 130};
    InvalidateRect(painter.window.Handle(), &straddling, FALSE);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(painter.painted.size(), 1u);
    // The right edge is cut from 260 to 200 and the bottom from 130 to 100.
    EXPECT_TRUE(SameRect(painter.painted[0], RECT{150, 80, 200, 100}));
}

TEST_F(Paint, AHiddenWindowIsNotPaintedUntilShown)
{
    // Style 0 leaves out WS_VISIBLE.
    CPaintingWindow painter(m_log, RGB(0, 150, 0), At(RECT{0, 52, 100, 152}, 0));
    InvalidateRect(painter.window.Handle(), nullptr, FALSE);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(painter.painted.empty());
    ShowWindow(painter.window.Handle(), SW_SHOW);
    m_driver.PumpUntilIdle();
    // Showing the window brings one repaint, not a second one for the invalidation made while it
    // was hidden.
    EXPECT_EQ(painter.painted.size(), 1u);
    EXPECT_EQ(m_driver.GetPixel(50, 100), RGB(0, 150, 0));
}

TEST_F(Paint, PaintLandsAtTheWindowAndOnlyInsideTheUpdateArea)
{
    CPaintingWindow painter(m_log, RGB(10, 20, 30), At(RECT{100, 200, 300, 400}));
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(100, 200), RGB(10, 20, 30));
    // The right and bottom edges do not belong to the window: 299 and 399 are its last column and
    // row, and 300 is already outside.
    EXPECT_EQ(m_driver.GetPixel(299, 399), RGB(10, 20, 30));
    EXPECT_NE(m_driver.GetPixel(300, 399), RGB(10, 20, 30));
    EXPECT_NE(m_driver.GetPixel(99, 200), RGB(10, 20, 30));

    // A new colour reaches only the invalidated part.
    painter.fill = RGB(250, 240, 230);
    // On the screen this is 100 to 120 by 200 to 210. The handler fills everything with the new
    // colour, so the old one at x = 125 shows that drawing was held to the update area.
    const RECT part{0, 0, 20, 10};
    InvalidateRect(painter.window.Handle(), &part, FALSE);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(105, 205), RGB(250, 240, 230));
    EXPECT_EQ(m_driver.GetPixel(125, 205), RGB(10, 20, 30));
}

TEST_F(Paint, AChildIsDrawnOnlyInsideItsParentAndAfterIt)
{
    CPaintingWindow parent(m_log, RGB(0, 0, 255), At(RECT{100, 100, 200, 200}));
    // In the parent's client area, so on the screen it runs from 150 to 250 and the parent ends at
    // 200. The point (160, 160) lies in both and shows which was drawn last.
    CPaintingWindow child(m_log, RGB(255, 255, 0),
                          At(RECT{50, 50, 150, 150}, WS_CHILD | WS_VISIBLE, parent.window.Handle()));
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(120, 120), RGB(0, 0, 255));
    EXPECT_EQ(m_driver.GetPixel(160, 160), RGB(255, 255, 0));
    EXPECT_EQ(m_driver.GetPixel(199, 199), RGB(255, 255, 0));
    // The child's right part lies outside its parent and is not drawn.
    EXPECT_NE(m_driver.GetPixel(210, 160), RGB(255, 255, 0));

    // Repainting the parent repaints the child over it.
    InvalidateRect(parent.window.Handle(), nullptr, FALSE);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(160, 160), RGB(255, 255, 0));
}

TEST_F(Paint, EraseFillsWithTheClassBackground)
{
    WNDCLASSW windowClass{};
    // Nothing of the test's own paints this window, so the black pixel can come only from the
    // erasing with the class brush.
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = u"PaintEraseClass";
    ASSERT_NE(RegisterClassW(&windowClass), 0);
    HWND window = CreateWindowExW(0, u"PaintEraseClass", nullptr, WS_VISIBLE, 10, 60, 50, 50, nullptr,
                                  nullptr, nullptr, nullptr);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetPixel(30, 80), RGB(0, 0, 0));
    // The window goes before its class, because a class cannot be unregistered while a window of
    // it exists.
    DestroyWindow(window);
    UnregisterClassW(u"PaintEraseClass", nullptr);
}

TEST_F(Paint, ClosingAWindowRepaintsWhatItCovered)
{
    CPaintingWindow below(m_log, RGB(9, 9, 9), At(RECT{0, 52, 480, 800}));
    {
        CPaintingWindow above(m_log, RGB(99, 99, 99), At(RECT{100, 100, 200, 200}));
        m_driver.PumpUntilIdle();
        EXPECT_EQ(m_driver.GetPixel(150, 150), RGB(99, 99, 99));
        // Cleared while `above` is still open, so that only the repaint caused by closing it is
        // counted.
        below.painted.clear();
    }
    m_driver.PumpUntilIdle();
    ASSERT_EQ(below.painted.size(), 1u);
    // The covered area in the lower window's own coordinates: that window starts at 52, so 100 to
    // 200 down becomes 48 to 148.
    EXPECT_TRUE(SameRect(below.painted[0], RECT{100, 48, 200, 148}));
    EXPECT_EQ(m_driver.GetPixel(150, 150), RGB(9, 9, 9));
}

TEST_F(Paint, MovingRepaintsTheWindowAndWhatItUncovered)
{
    CPaintingWindow below(m_log, RGB(5, 5, 5), At(RECT{0, 52, 480, 800}));
    CPaintingWindow moving(m_log, RGB(50, 60, 70), At(RECT{0, 52, 100, 152}));
    m_driver.PumpUntilIdle();
    below.painted.clear();
    moving.painted.clear();

    // Without repainting only the place changes.
    ASSERT_TRUE(MoveWindow(moving.window.Handle(), 200, 300, 100, 100, FALSE));
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(moving.painted.empty());
    RECT where{};
    GetWindowRect(moving.window.Handle(), &where);
    EXPECT_TRUE(SameRect(where, RECT{200, 300, 300, 400}));

    ASSERT_TRUE(MoveWindow(moving.window.Handle(), 0, 52, 480, 200, TRUE));
    m_driver.PumpUntilIdle();
    ASSERT_EQ(moving.painted.size(), 1u);
    EXPECT_TRUE(SameRect(moving.painted[0], RECT{0, 0, 480, 200}));
    ASSERT_EQ(below.painted.size(), 1u);
    // Only the place just left is repainted: 300 to 400 on the screen, less 52, is 248 to 348.
    EXPECT_TRUE(SameRect(below.painted[0], RECT{200, 248, 300, 348}));
    EXPECT_EQ(m_driver.GetPixel(250, 350), RGB(5, 5, 5));
    EXPECT_EQ(m_driver.GetPixel(400, 100), RGB(50, 60, 70));
}

TEST(PaintThreads, WindowDcDrawsFromAnyThreadWithinTheWindow)
{
    platform::CTestDriver driver;
    CMessageLog log;
    CPaintingWindow painter(log, RGB(1, 2, 3), At(RECT{0, 400, 100, 500}));
    driver.PumpUntilIdle();
    std::thread worker([&] {
        // Draws at once from another thread, outside any WM_PAINT. The device context still counts
        // from the window's corner and stops at its edges, so the 300 wide rectangle is cut to
        // 100.
        HDC dc = GetDC(painter.window.Handle());
        CBrush brush;
        brush.CreateSolidBrush(RGB(77, 88, 99));
        const RECT wide{0, 0, 300, 50};
        FillRect(dc, &wide, brush);
        ReleaseDC(painter.window.Handle(), dc);
    });
    // The drawing has to be finished before the pixels are read.
    worker.join();
    EXPECT_EQ(driver.GetPixel(50, 420), RGB(77, 88, 99));
    EXPECT_NE(driver.GetPixel(150, 420), RGB(77, 88, 99));
}

} // namespace
