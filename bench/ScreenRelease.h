// A screen released as the program releases one before the next screen's work: a window and its
// screen navigation manager on the test driver, an empty screen at the bottom, and on each
// ReleaseScreen a screen that holds a page of thirty thumbnails (the photo picker's page, as the
// photo upload form comes after it) opened, painted and gone back from, so that the manager
// deactivates, releases and deletes it. What the next work finds of the heap is then what the
// program's would find.
#pragma once

#include "ui/harness/UiTestWindow.h"

#include "platform/Bitmap.h"
#include "platform/Module.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"
#include "shell/Application.h"
#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"
#include "ui/Screen.h"

#include <cstring>
#include <memory>
#include <vector>

class CScreenRelease
{
public:
    CScreenRelease()
    {
        platform::SetModulePath(kProgramModulePath);
        InstallShellHost();
        m_driver = std::make_unique<platform::CTestDriver>();
        m_window = std::make_unique<CUiTestWindow>();
        m_window->Manager().OpenScreen(new CBottomScreen, nullptr);
        m_driver->PumpUntilIdle();
    }

    // Opens the thumbnails' screen over the bottom one and goes back from it.
    bool ReleaseScreen()
    {
        CScreenManager& manager = m_window->Manager();
        manager.OpenScreen(new CThumbnailScreen, nullptr);
        m_driver->PumpUntilIdle();
        const bool shown = dynamic_cast<CThumbnailScreen*>(manager.GetTopScreen()) != nullptr;
        manager.GoBack(0, nullptr);
        m_driver->PumpUntilIdle();
        return shown && dynamic_cast<CBottomScreen*>(manager.GetTopScreen()) != nullptr;
    }

private:
    class CBottomScreen : public CScreen
    {
    public:
        void OnArgs(CNavArg* /*argument*/) override { GetScreenManager()->CompleteTransition(); }
    };

    // Thirty thumbnails of the picker's cells, each painted once as a cell paints its picture.
    class CThumbnailScreen : public CScreen
    {
    public:
        static constexpr int kThumbnails = 30;
        static constexpr int kWidth = 138;
        static constexpr int kHeight = 103;

        void OnArgs(CNavArg* /*argument*/) override
        {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(info.bmiHeader);
            info.bmiHeader.biWidth = kWidth;
            info.bmiHeader.biHeight = -kHeight;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            for (int i = 0; i < kThumbnails; ++i) {
                m_thumbnails.push_back(std::make_unique<CBitmap>());
                void* bits = nullptr;
                m_thumbnails.back()->CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
                if (bits != nullptr) {
                    std::memset(bits, 0x80 + i, static_cast<std::size_t>(kWidth) * kHeight * 4);
                }
            }
            GetScreenManager()->CompleteTransition();
        }
        void Release() override
        {
            CScreen::Release();
            m_thumbnails.clear();
        }

    private:
        std::vector<std::unique_ptr<CBitmap>> m_thumbnails;
    };

    std::unique_ptr<platform::CTestDriver> m_driver;
    std::unique_ptr<CUiTestWindow> m_window;
};
