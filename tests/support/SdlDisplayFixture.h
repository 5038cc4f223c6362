// The base of tests on the SDL2 display: a virtual X server of the test's own (DISPLAY names it;
// the test is skipped where Xvfb is not installed), and once the test starts it, the display on
// that server with the test driver. The display is stopped when the test ends.
#pragma once

#include "support/VirtualDisplay.h"

#include "platform/SdlDisplay.h"
#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class CSdlDisplayFixture : public testing::Test
{
protected:
    // A test that adds to it goes on only when IsReady.
    void SetUp() override
    {
        if (!CVirtualDisplay::IsInstalled()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs xvfb)";
        }
        m_display = std::make_unique<CVirtualDisplay>();
        ASSERT_FALSE(m_display->GetName().empty()) << "Xvfb did not start";
        setenv("DISPLAY", m_display->GetName().c_str(), 1);
    }

    void TearDown() override
    {
        if (m_started) {
            platform::StopSdlDisplay();
            m_started = false;
        }
    }

    static bool IsReady() { return !IsSkipped() && !HasFailure(); }

    // The test driver, then the display's window with this title.
    void StartDisplay(const char* title)
    {
        m_driver = std::make_unique<platform::CTestDriver>();
        ASSERT_TRUE(platform::StartSdlDisplay(title));
        m_started = true;
    }

    std::unique_ptr<CVirtualDisplay> m_display;
    std::unique_ptr<platform::CTestDriver> m_driver;

private:
    bool m_started = false;
};
