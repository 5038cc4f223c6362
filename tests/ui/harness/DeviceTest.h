// The fixture of whole-screen tests: the device driven by a test (manual clock, headless
// display) and a main window on it, with what a test does on the device, each followed by
// pumping the messages it causes: taps at points of the main window's client area (below the
// 52-pixel status bar), typed and composed text, keys, and screenshots saved under the build
// folder's "screenshots".
#pragma once

#include "ui/harness/UiTestWindow.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class CDeviceTest : public testing::Test
{
protected:
    static constexpr int kStatusBarHeight = 52;

    CScreenManager& Manager() { return m_window.Manager(); }
    void TapAt(int x, int y)
    {
        m_driver.Tap(x, y + kStatusBarHeight);
        m_driver.PumpUntilIdle();
    }
    void Type(const std::u16string& text)
    {
        m_driver.TypeText(text);
        m_driver.PumpUntilIdle();
    }
    void Compose(const std::u16string& text)
    {
        m_driver.ComposeText(text);
        m_driver.PumpUntilIdle();
    }
    void Press(UINT key)
    {
        m_driver.PressKey(key);
        m_driver.PumpUntilIdle();
    }
    void Screenshot(const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(m_driver.SaveScreen((folder / (name + ".png")).string()));
    }

    platform::CTestDriver m_driver;
    CUiTestWindow m_window; // made after the driver, which it needs
};
