/*
 * Creates the main window, pumps its messages and routes each one. The window procedure first lets
 * the object's own handling pass paint, pen, key, timer and posted messages to the screen manager,
 * the top screen or a dispatcher, then calls the installed hook, and only then settles the return
 * value. The client rectangle and window handle recorded during WM_CREATE are shared state: the
 * back buffer is made after them, and pen input is checked against the rectangle.
 */
#include "shell/Application.h"

#include "shell/RequestHandover.h"

#include "ui/ControlClick.h"
#include "ui/ControlTimers.h"
#include "ui/Page.h"

#include "platform/GdiObjects.h"
#include "platform/Paint.h"
#include "platform/Shell.h"
#include "platform/Sip.h"
#include "platform/Window.h"

namespace {

// Keep the phone's task bar and start icon, hide the input-panel button.
constexpr DWORD kFullScreenState = SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON;
constexpr WORD kIconResource = 101;

} // namespace

CApplication* CApplication::GetInstance()
{
    // Made by the first caller, which may run before main; never deleted.
    static CApplication* application = new CApplication;
    return application;
}

CScreenManager* GetScreenManager()
{
    return &CApplication::GetInstance()->GetScreenManager();
}

void CApplication::SetMessageHook(MessageHook hook)
{
    m_hook = hook;
}

int CApplication::Run(HINSTANCE instance, HINSTANCE /*previous*/, LPWSTR /*commandLine*/, int /*showCommand*/,
                      LPCWSTR className, LPCWSTR title)
{
    if (!CreateMainWindow(instance, className, title)) {
        return 0;
    }
    // The exit code is taken before the window is destroyed below, because that destruction posts
    // a further WM_QUIT with 0. The stored handle is not cleared on destruction, so IsWindow is
    // what tells a window already gone from one still standing.
    const int exitCode = RunMessageLoop();
    // A quit that did not come from the window's destruction: the destruction takes down what the
    // window's close takes down, before anything the program's threads use goes.
    if (HWND window = m_mainWindow.load(); window != nullptr && IsWindow(window)) {
        DestroyWindow(window);
    }
    return exitCode;
}

HWND CApplication::CreateMainWindow(HINSTANCE instance, LPCWSTR className, LPCWSTR title)
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &CApplication::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = className;
    // Registration fails for a class name this process has already registered, so a second call
    // with the same name yields null.
    if (!RegisterClassW(&windowClass)) {
        return nullptr;
    }
    const LPCWSTR windowName = title && title[0] != 0 ? title : className;
    // WM_CREATE is sent from inside this call, so OnCreate and the hook have run before the handle
    // is returned here.
    HWND window = CreateWindowExW(0, className, windowName, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) {
        return nullptr;
    }
    m_mainWindow.store(window);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

int CApplication::RunMessageLoop()
{
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK CApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CApplication* application = GetInstance();
    const bool handled = application->HandleOwnMessage(window, message, wParam, lParam);
    // Without a hook the result counts as 1, so messages not handled here get the default
    // processing. A hook that returns 0 suppresses it.
    const LRESULT callbackResult =
        application->m_hook ? application->m_hook(window, message, wParam, lParam) : 1;
    // By now the screen manager has been shut down and the hook has seen the message, so the quit
    // is posted after both have cleaned up.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    // Returning 1 reports the background as erased, so the class's white brush is not painted
    // before the screen's own drawing.
    if (message == WM_ERASEBKGND) {
        return 1;
    }
    if (!handled && callbackResult != 0) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return 0;
}

bool CApplication::HandleOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return true;
    case WM_DESTROY:
        m_screenManager.Shutdown();
        return true;
    case WM_ACTIVATE:
        SHFullScreen(window, kFullScreenState);
        if (CPage* top = m_screenManager.GetTopScreen()) {
            top->OnWindowActivate(wParam);
        }
        return true;
    case WM_PAINT:
        OnPaint(window);
        return true;
    case WM_SETTINGCHANGE:
        OnSettingChange(wParam);
        return true;
    case WM_TIMER:
        DispatchControlTimer(static_cast<UINT>(wParam));
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        OnPen(message, lParam);
        return true;
    case WM_KEYDOWN:
        m_screenManager.OnKeyDown(static_cast<UINT>(wParam));
        return true;
    case WM_KEYUP:
        return true;
    case WM_NAVIGATE:
        m_screenManager.OnTransitionMessage(wParam, lParam);
        return true;
    case WM_CONTROL_CLICK:
        DispatchControlClick(wParam);
        return true;
    case WM_REQUEST_HANDOVER:
        CRequestHandover::Dispatch(wParam, lParam);
        return true;
    default:
        return false;
    }
}

void CApplication::OnCreate(HWND window)
{
    ::GetClientRect(window, &m_clientRect);
    // Stored here as well as after creation, so that the hook, which gets WM_CREATE next, already
    // finds the main window through GetMainWindow.
    m_mainWindow.store(window);
    m_screenManager.CreateBackBuffer(window);
}

void CApplication::OnPaint(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    // Even with no screen to draw, BeginPaint and EndPaint must run: they validate the update
    // region, and without them Windows would keep sending WM_PAINT.
    if (m_screenManager.GetTopScreen()) {
        RECT area = paint.rcPaint;
        m_screenManager.Paint(dc, &area);
    }
    EndPaint(window, &paint);
}

void CApplication::OnSettingChange(WPARAM wParam)
{
    if (wParam != SPI_SETSIPINFO) {
        return;
    }
    SIPINFO info{};
    // SipGetInfo needs the structure's size filled in before the call.
    info.cbSize = sizeof(SIPINFO);
    if (!SipGetInfo(&info)) {
        return;
    }
    if (CPage* top = m_screenManager.GetTopScreen()) {
        if (info.fdwFlags & SIPF_ON) {
            top->OnInputPanelShown();
        } else {
            top->OnInputPanelHidden();
        }
    }
}

void CApplication::OnPen(UINT message, LPARAM lParam)
{
    // Both halves are taken unsigned, so a point above or left of the window wraps to a large
    // value; a point below the client area counts as its top row.
    POINT point{static_cast<LONG>(lParam & 0xFFFF), static_cast<LONG>((lParam >> 16) & 0xFFFF)};
    // With a client height of 400, y = -5 arrives as 65531 and y = 450 as itself; both exceed 400
    // and become 0. Only y is adjusted: x = -3 goes on as 65533.
    if (point.y > m_clientRect.bottom - m_clientRect.top) {
        point.y = 0;
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        m_screenManager.OnPenDown(&point);
        break;
    case WM_MOUSEMOVE:
        m_screenManager.OnPenMove(&point);
        break;
    // HandleOwnMessage passes just three pen messages, so what is left here is WM_LBUTTONUP.
    default:
        m_screenManager.OnPenUp(&point);
        break;
    }
}
