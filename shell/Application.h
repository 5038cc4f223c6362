// CApplication: the application object, owner of the one main window and of the screen
// navigation manager.
//
// The program's life, all on the UI thread:
// - WinMain makes its checks, installs the application callback (SetMessageHook) and calls Run.
// - Run registers the window class and creates the main window. WM_CREATE reaches WindowProc,
//   which keeps the client rectangle (before the window is moved to the work area; every screen
//   is sized from it), records the main window and makes the back buffer; then the callback
//   moves the window to the work area and opens the first screen. Run then shows the window and
//   runs the only message loop until WM_QUIT.
// - WindowProc turns window messages into calls on the navigation manager (paint, pen, keys, the
//   transition message), the control timers, the posted clicks and the top screen; every message
//   then goes to the callback. While the callback is installed no message reaches DefWindowProcW.
// - Destroying the window (the done button, or a WM_CLOSE from outside) takes down the screens
//   and the back buffer here and the shell's singletons in the callback; then WM_QUIT ends the
//   loop with 0.
// - A loop ended by a WM_QUIT that came without the window's destruction (a failing script line
//   posts one) leaves the window: Run destroys it before it returns, so the screens, their calls
//   and the shell's threads end the same way whichever way the program ends.
#pragma once

#include "shell/ScreenManager.h"
#include "shell/VirtualBase.h"

#include "platform/Messages.h"
#include "platform/Types.h"

#include <atomic>

// Posted by the login screens to the foreground window when a launch may go on: wParam is the
// launch mode, lParam 0 or 1.
inline constexpr UINT WM_LAUNCH_CONTINUE = 0x1AFA4F;

class CApplication : public CVirtualBase
{
public:
    using MessageHook = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The one application object, made on first use; it lives until the process ends.
    static CApplication* GetInstance();

    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // The application callback, called by WindowProc after its own handling of every message.
    void SetMessageHook(MessageHook hook);
    MessageHook GetMessageHook() const { return m_hook; }

    // Registers the window class, creates and shows the main window (a null or empty title means
    // the class name) and runs the message loop. 0 when the class or the window cannot be made,
    // else the wParam of WM_QUIT. The previous instance, command line and show command are not
    // used. The main window is gone when it returns.
    int Run(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand, LPCWSTR className,
            LPCWSTR title);
    // Run's first half: the class, the window, shown and updated. The window, or null.
    HWND CreateMainWindow(HINSTANCE instance, LPCWSTR className, LPCWSTR title);
    // Run's second half: GetMessageW, TranslateMessage, DispatchMessageW until WM_QUIT; its wParam.
    static int RunMessageLoop();

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The main window's client rectangle as it was when the window was created; never updated.
    const RECT& GetMainClientRect() const { return m_clientRect; }
    CScreenManager& GetScreenManager() { return m_screenManager; }
    // Never set by the program, so null; the edit window class is registered with it.
    HINSTANCE GetInstanceHandle() const { return m_instance; }
    // Any thread may ask (the busy indicator's animation thread draws on it).
    HWND GetMainWindow() const { return m_mainWindow.load(); }

    // For tests that build a main window of their own, with their own procedure.
    void SetMainWindow(HWND window) { m_mainWindow.store(window); }
    void SetMainClientRect(const RECT& rect) { m_clientRect = rect; }

private:
    CApplication() = default;
    ~CApplication() override = default;

    // The window procedure's own part; false for a message it does not handle.
    bool HandleOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate(HWND window);
    void OnPaint(HWND window);
    void OnSettingChange(WPARAM wParam);
    void OnPen(UINT message, LPARAM lParam);

    RECT m_clientRect{};
    CScreenManager m_screenManager;
    MessageHook m_hook = nullptr;
    HINSTANCE m_instance = nullptr;
    std::atomic<HWND> m_mainWindow{nullptr};
};

// The application object's screen navigation manager; screens navigate through it.
CScreenManager* GetScreenManager();
