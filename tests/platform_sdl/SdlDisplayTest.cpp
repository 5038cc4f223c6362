// The SDL2 display on a virtual X server: the window shows the device, and desktop events reach
// the program as the pen, the input method, the input-panel key and Esc.
#include "platform/SdlDisplay.h"
#include "platform/Brush.h"
#include "platform/GdiShapes.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include "support/Patience.h"
#include "support/SdlDisplayFixture.h"
#include "support/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

#include <unistd.h>

// The desktop libraries below SDL (D-Bus, X11) keep a few blocks until the process ends, made
// where the sanitizer cannot follow the stack; the platform's own code is checked for leaks by
// platform_tests, so this program does not look for them.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

namespace {

constexpr COLORREF kBox = RGB(200, 30, 60);

struct CSeen
{
    std::vector<MSG> pen;
    int settingChanges = 0;
};

CSeen g_seen;

LRESULT CALLBACK ShowcaseProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        CBrush white;
        white.CreateSolidBrush(RGB(255, 255, 255));
        RECT client{};
        GetClientRect(window, &client);
        FillRect(dc, &client, white);
        CBrush box;
        box.CreateSolidBrush(kBox);
        const RECT boxRect{40, 40, 240, 140};
        FillRect(dc, &boxRect, box);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        g_seen.pen.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
        return 0;
    case WM_SETTINGCHANGE:
        ++g_seen.settingChanges;
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

COLORREF PngPixel(const std::string& path, int x, int y)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return CLR_INVALID;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<BYTE> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) ||
        x >= static_cast<int>(image.width) || y >= static_cast<int>(image.height)) {
        return CLR_INVALID;
    }
    const BYTE* pixel =
        pixels.data() + (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 3;
    return RGB(pixel[0], pixel[1], pixel[2]);
}

std::u16string EditText(HWND edit)
{
    WCHAR text[32] = {};
    GetWindowTextW(edit, text, 32);
    return text;
}

// The SDL2 display on a virtual X server, and a window of the test's own.
class SdlDisplay : public CSdlDisplayFixture
{
protected:
    void SetUp() override
    {
        CSdlDisplayFixture::SetUp();
        if (IsReady()) {
            StartDisplay("홈뜰");
        }
    }

    void TearDown() override
    {
        CSdlDisplayFixture::TearDown();
        if (m_window != nullptr) {
            DestroyWindow(m_window);
        }
    }

    // A window of a class of the test's own with this procedure.
    HWND OpenWindow(WNDPROC procedure, LPCWSTR className)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, className, u"홈뜰", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        return m_window;
    }

    // The device's message-box program shows the program's question with "확인" and "취소".
    static bool ShowDeviceBox()
    {
        std::u16string argument = u"1_MobileOrivo_홈뜰_질문입니다_0_확인_취소";
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(u"\\Windows\\MsgBox.exe", argument.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, nullptr, &process)) {
            return false;
        }
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        return true;
    }

    HWND m_window = nullptr;
};

TEST_F(SdlDisplay, ShowsTheDeviceAndTakesDesktopInputUnderXvfb)
{
    platform::CTestDriver& driver = *m_driver;
    HWND window = OpenWindow(&ShowcaseProcedure, u"SdlShowcase");
    ASSERT_NE(window, nullptr);
    HWND edit =
        CreateWindowExW(0, u"EDIT", nullptr, WS_CHILD, 0, 0, 100, 30, window, nullptr, nullptr, nullptr);
    SetFocus(edit);
    driver.PumpUntilIdle();

    // The mouse is the pen.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 200);
    ASSERT_TRUE(driver.PumpUntil([] { return g_seen.pen.size() == 2; }, kPatienceMilliseconds));
    EXPECT_EQ(g_seen.pen[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(LOWORD(g_seen.pen[0].lParam), 100);
    EXPECT_EQ(HIWORD(g_seen.pen[0].lParam), 148);

    // The desktop's input method: a syllable composed, then finished.
    PushText(SDL_TEXTEDITING, "ㄱ");
    ASSERT_TRUE(driver.PumpUntil([edit] { return EditText(edit) == u"ㄱ"; }, kPatienceMilliseconds));
    PushText(SDL_TEXTEDITING, "가");
    PushText(SDL_TEXTINPUT, "가");
    PushText(SDL_TEXTINPUT, "b");
    ASSERT_TRUE(driver.PumpUntil([edit] { return EditText(edit) == u"가b"; }, kPatienceMilliseconds));

    // F1 shows the input panel, and the windows hear of it.
    PushKey(SDLK_F1);
    ASSERT_TRUE(driver.PumpUntil([] { return g_seen.settingChanges == 1; }, kPatienceMilliseconds));
    EXPECT_TRUE(driver.GetShellState().inputPanelShown);

    // What the window shows, read back from it, is the device's picture.
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "window-sdl.png").string();
    ASSERT_TRUE(platform::SaveSdlDisplayPng(path));
    for (const POINT point : {POINT{100, 120}, POINT{5, 5}, POINT{240, 600}, POINT{300, 300}}) {
        EXPECT_EQ(PngPixel(path, point.x, point.y), driver.GetPixel(point.x, point.y))
            << point.x << "," << point.y;
    }
    EXPECT_EQ(PngPixel(path, 100, 120), kBox);
    // And the X server holds it in the window.
    for (const POINT point : {POINT{100, 120}, POINT{5, 5}, POINT{240, 600}, POINT{300, 300}}) {
        const std::optional<std::uint32_t> shown = m_display->ReadWindowPixelOf(getpid(), point.x, point.y);
        ASSERT_TRUE(shown.has_value()) << "the window is not on the X server";
        EXPECT_EQ(RGB(*shown >> 16, (*shown >> 8) & 0xFF, *shown & 0xFF), driver.GetPixel(point.x, point.y))
            << point.x << "," << point.y;
    }

    // A message box of the device is answered with the mouse while the program waits for it.
    ASSERT_TRUE(ShowDeviceBox());
    HANDLE second = CreateEventW(nullptr, FALSE, FALSE, u"MobileOrivo/Button2");
    PushMouse(SDL_MOUSEBUTTONDOWN, 300, 508);
    PushMouse(SDL_MOUSEBUTTONUP, 300, 508);
    // The clock is the test's, so the wait is counted in real time here.
    EXPECT_TRUE(driver.PumpUntil([second] { return WaitForSingleObject(second, 0) == WAIT_OBJECT_0; },
                                 kPatienceMilliseconds));
    CloseHandle(second);
}

std::vector<MSG> g_keys;

LRESULT CALLBACK KeyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        g_keys.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int CountKeys(UINT message)
{
    int count = 0;
    for (const MSG& key : g_keys) {
        count += key.message == message && key.wParam == VK_ESCAPE ? 1 : 0;
    }
    return count;
}

TEST_F(SdlDisplay, EscAnswersTheDevicesBoxWithCancelElseGoesToTheWindowOncePerPress)
{
    platform::CTestDriver& driver = *m_driver;
    ASSERT_NE(OpenWindow(&KeyProcedure, u"SdlKeys"), nullptr);
    g_keys.clear();
    driver.PumpUntilIdle();

    ASSERT_TRUE(ShowDeviceBox());
    ASSERT_TRUE(driver.GetMessageBox().has_value());
    HANDLE cancel = CreateEventW(nullptr, FALSE, FALSE, u"MobileOrivo/Cancel");
    PushKey(SDLK_ESCAPE);
    // A held key's repeat, then a press with no box of the device shown.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    PushKey(SDLK_ESCAPE);
    ASSERT_TRUE(driver.PumpUntil([] { return CountKeys(WM_KEYUP) == 2; }, kPatienceMilliseconds));
    EXPECT_EQ(WaitForSingleObject(cancel, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_FALSE(driver.GetMessageBox().has_value());
    EXPECT_EQ(CountKeys(WM_KEYDOWN), 1);
    CloseHandle(cancel);
}

} // namespace
