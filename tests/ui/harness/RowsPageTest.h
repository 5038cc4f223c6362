// The fixture of row and picture cell tests: the image resource file the build draws, the test
// window and a CRowsPage on top, with the pen, the clock and the screen of the test driver.
#pragma once

#include "ui/harness/RowsPage.h"
#include "ui/harness/Screenshot.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ImageResourceStore.h"

#include "platform/TestDriver.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CRowsPageTest : public testing::Test
{
protected:
    static constexpr int kStatusBarHeight = 52;

    void SetUp() override
    {
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        m_page = new CRowsPage(m_log);
        Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
    }
    void TearDown() override
    {
        Manager().Shutdown();
        CImageResourceStore::DeleteInstance();
    }

    CScreenManager& Manager() { return m_window.Manager(); }
    // A tap at a point of the main window's client area.
    void TapAt(int x, int y)
    {
        m_driver.Tap(x, y + kStatusBarHeight);
        m_driver.PumpUntilIdle();
    }
    // A tap in the middle of the control as it stands on the screen.
    void TapOn(CControl* control)
    {
        RECT rect{};
        control->GetScreenRect(&rect);
        TapAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    std::vector<COLORREF> ScreenOf(CControl* control)
    {
        RECT rect{};
        control->GetScreenRect(&rect);
        return m_driver.ReadScreen(
            RECT{rect.left, rect.top + kStatusBarHeight, rect.right, rect.bottom + kStatusBarHeight});
    }
    void Shoot(const std::string& name) { EXPECT_TRUE(SavePageScreenshot(m_driver, *m_page, name)); }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CUiTestWindow m_window;
    CRowsPage* m_page = nullptr; // owned by the navigation manager
};
