// The main window with its application callback, as WinMain makes it, driven in this process:
// the fixture of the main window's tests and of the launch tests.
#pragma once

#include "app/FirstScreen.h"
#include "app/MainWindowHandler.h"
#include "app/ProbePage.h"
#include "app/ProgramCommandLine.h"
#include "support/ProgramDevice.h"

#include "shell/Application.h"

#include "platform/CodePage.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline constexpr const WCHAR* kProgramName = u"홈뜰";

inline std::vector<BYTE> WideBlock(const std::u16string& text)
{
    std::vector<BYTE> block((text.size() + 1) * sizeof(char16_t), 0);
    std::memcpy(block.data(), text.data(), text.size() * sizeof(char16_t));
    return block;
}

inline std::vector<BYTE> AnsiBlock(const std::u16string& text)
{
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::vector<BYTE> block(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                        reinterpret_cast<char*>(block.data()), length, nullptr, nullptr);
    return block;
}

class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CProgramDevice::OpenImageStore());
        CProbePage::ResetCounts();
        CApplication::GetInstance()->SetMessageHook(&HandleMainWindowMessage);
    }

    void TearDown() override
    {
        if (IsWindow(GetMainWindow())) {
            DestroyWindow(GetMainWindow());
        }
        Pump();
        UnregisterClassW(kProgramName, nullptr);
        CApplication::GetInstance()->SetMainWindow(nullptr);
        CApplication::GetInstance()->SetMessageHook(nullptr);
        GetProgramCommandLine().Empty();
    }

    // Makes the window as Run does, with the program's command line, and lets the first screen
    // open.
    HWND Open(const CString& commandLine = CString())
    {
        GetProgramCommandLine() = commandLine;
        HWND window = CApplication::GetInstance()->CreateMainWindow(nullptr, kProgramName, nullptr);
        Pump();
        return window;
    }

    void Pump() { m_device.GetDriver().PumpUntilIdle(); }

    static HWND GetMainWindow() { return CApplication::GetInstance()->GetMainWindow(); }
    static CScreenManager& Screens() { return CApplication::GetInstance()->GetScreenManager(); }

    static CFirstScreen* GetTopFirstScreen() { return dynamic_cast<CFirstScreen*>(Screens().GetTopScreen()); }
    // The first screen under the overlays (a notification's question is one).
    static CFirstScreen* GetBaseFirstScreen() { return dynamic_cast<CFirstScreen*>(Screens().GetShownAt(0)); }

    // A probe page opened over the first screen, shown on top once this returns.
    CProbePage* OpenProbe()
    {
        auto* probe = new CProbePage;
        Screens().OpenScreen(probe, nullptr);
        Pump();
        return probe;
    }

    CProbePage* OpenProbeOverlay()
    {
        auto* probe = new CProbePage;
        Screens().OpenOverlay(probe, nullptr);
        Pump();
        return probe;
    }

    LRESULT SendCopyData(std::vector<BYTE> block)
    {
        COPYDATASTRUCT copy{0, static_cast<DWORD>(block.size()), block.data()};
        return SendMessageW(GetMainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }

    CProgramDevice m_device;
};
