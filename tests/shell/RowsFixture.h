// The fixture of the list-row tests: the local service with two members logged in, for the
// records the rows show, and the device with a main window whose top screen keeps the rows and
// records what they report. The pictures come from the resource file the build drew.
#pragma once
#include "DevServiceFixture.h"
#include "ui/harness/LoggedPage.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ImageResourceStore.h"
#include "ui/ControlList.h"

#include "platform/TestDriver.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct CRowReport
{
    CControl* sender;
    int code;
    std::intptr_t a;
    std::intptr_t b;
    bool operator==(const CRowReport&) const = default;
};

// A screen that keeps the rows a test made and records what they tell it.
class CRowsScreen : public CLoggedPage
{
public:
    explicit CRowsScreen(std::vector<std::string>& log) : CLoggedPage("rows", log) {}
    ~CRowsScreen() override { m_controls.DeleteAll(); }
    void Release() override
    {
        CLoggedPage::Release();
        m_controls.DeleteAll();
    }
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_reports.push_back(CRowReport{sender, code, a, b});
    }
    // Keeps the control and shows it on the screen.
    template <typename T>
    T* Show(T* control)
    {
        AddChild(m_controls.Add(control));
        return control;
    }

    std::vector<CRowReport> m_reports;
    CControlList m_controls; // owned: the rows of the test
};

class CRowsFixture : public CTwoMembersFixture
{
protected:
    static constexpr int kStatusBarHeight = 52;

    void SetUp() override
    {
        CTwoMembersFixture::SetUp();
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        m_screen = new CRowsScreen(m_log);
        m_window.Manager().OpenScreen(m_screen, nullptr);
        m_driver.PumpUntilIdle();
        ASSERT_EQ(m_window.Manager().GetTopScreen(), m_screen);
    }
    void TearDown() override
    {
        m_window.Manager().Shutdown();
        CImageResourceStore::DeleteInstance();
        CTwoMembersFixture::TearDown();
    }

    // One exchange of the request with minji's key; asserts that the service answered 200.
    void Fetch(CApiRequest& request)
    {
        request.SetAuthToken(m_minji);
        ASSERT_TRUE(Send(request));
        ASSERT_EQ(request.GetStatus(), 200);
    }
    // A tap at a point of the main window's client area (below the status bar).
    void Tap(int x, int y)
    {
        m_driver.Tap(x, y + kStatusBarHeight);
        m_driver.PumpUntilIdle();
    }
    // A tap at a point of the control's area.
    void TapRow(CControl* control, int x, int y)
    {
        RECT area{};
        control->GetAbsoluteRect(&area);
        Tap(area.left + x, area.top + y);
    }
    // Pumps the window's messages, moving the manual clock on so that the row timers run, until
    // the condition holds or the patience runs out.
    bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_driver.AdvanceClock(50);
            m_driver.PumpUntil(done, 20);
        }
        return done();
    }
    std::vector<CRowReport> TakeReports()
    {
        std::vector<CRowReport> reports;
        reports.swap(m_screen->m_reports);
        return reports;
    }
    void Screenshot(const std::string& name)
    {
        m_screen->Invalidate();
        m_driver.PumpUntilIdle();
        const std::filesystem::path folder(ORIVO_SCREENSHOT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(m_driver.SaveScreen((folder / (name + ".png")).string()));
    }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CUiTestWindow m_window;
    CRowsScreen* m_screen = nullptr; // owned by the navigation manager
};
