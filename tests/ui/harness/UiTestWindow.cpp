/*
 * Stands in for the program's main window in tests: messages arriving at one window procedure are
 * routed to the application's screen manager, the control timer and click dispatchers, or the
 * request handover. The constructor creates the window, and WM_CREATE sets up the application's
 * client rectangle, window handle and back buffer before the constructor returns. The destructor
 * runs the same path backwards, with WM_DESTROY shutting the manager down before the shared
 * singletons go. The paint count and the launch messages are static because the procedure has no
 * window object to reach.
 */
#include "ui/harness/UiTestWindow.h"

#include "shell/RequestHandover.h"

#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "ui/ControlClick.h"
#include "ui/ControlTimers.h"
#include "ui/Page.h"
#include "ui/ThumbnailDecoder.h"

#include "platform/Paint.h"
#include "platform/Sip.h"
#include "platform/Window.h"

namespace {

const WCHAR kClassName[] = u"UiTestMain";

void RegisterOnce()
{
    // The window class stays registered for the life of the process, and registering the same name
    // again would fail, so later windows skip it.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &CUiTestWindow::Procedure;
        windowClass.lpszClassName = kClassName;
        ::RegisterClassW(&windowClass);
        registered = true;
    }
}

} // namespace

int CUiTestWindow::m_paints = 0;
std::vector<std::pair<WPARAM, LPARAM>> CUiTestWindow::m_launchContinues;

void CUiTestWindow::TellInputPanel(CScreenManager& manager, WPARAM wParam)
{
    SIPINFO info{};
    info.cbSize = sizeof(SIPINFO);
    CPage* top = manager.GetTopScreen();
    // Other setting changes, a failed query and an empty screen stack all end here, so the page
    // below is never null.
    if (wParam != SPI_SETSIPINFO || !SipGetInfo(&info) || top == nullptr) {
        return;
    }
    if (info.fdwFlags & SIPF_ON) {
        top->OnInputPanelShown();
    } else {
        top->OnInputPanelHidden();
    }
}

CUiTestWindow::CUiTestWindow()
{
    // Reset before the window is created, since its first messages can arrive inside
    // CreateWindowExW.
    m_paints = 0;
    m_launchContinues.clear();
    RegisterOnce();
    m_window = ::CreateWindowExW(0, kClassName, u"ui test", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
}

CUiTestWindow::~CUiTestWindow()
{
    if (m_window != nullptr) {
        ::DestroyWindow(m_window);
    }
    // Comes after DestroyWindow, whose WM_DESTROY runs synchronously and still works through the
    // application's manager.
    CApplication::GetInstance()->SetMainWindow(nullptr);
    CBusyIndicator::DeleteInstance();
    // No thumbnail decoding outlives the test's device.
    CThumbnailDecoder::DeleteInstance();
}

CScreenManager& CUiTestWindow::Manager()
{
    return CApplication::GetInstance()->GetScreenManager();
}

LRESULT CALLBACK CUiTestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CApplication* application = CApplication::GetInstance();
    CScreenManager& manager = application->GetScreenManager();
    switch (message) {
    case WM_CREATE: {
        RECT client{};
        ::GetClientRect(window, &client);
        // Uses the window parameter, as m_window is not assigned until CreateWindowExW returns.
        application->SetMainClientRect(client);
        application->SetMainWindow(window);
        manager.CreateBackBuffer(window);
        return 0;
    }
    case WM_DESTROY:
        // CRowsPageTest::TearDown has already called Shutdown by this point, so it has to bear a
        // second call.
        manager.Shutdown();
        return 0;
    case WM_ERASEBKGND:
        // Nonzero tells the system the background is done, leaving all drawing to WM_PAINT.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(window, &paint);
        RECT rect = paint.rcPaint;
        manager.Paint(dc, &rect);
        ::EndPaint(window, &paint);
        ++m_paints;
        return 0;
    }
    case WM_TIMER:
        DispatchControlTimer(static_cast<UINT>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        POINT point{LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))};
        const RECT client = application->GetMainClientRect();
        // The coordinates are read unsigned, so a y of -3 arrives as 65533, exceeds the client
        // height and becomes 0, the top edge.
        if (point.y > client.bottom - client.top) {
            point.y = 0;
        }
        if (message == WM_LBUTTONDOWN) {
            manager.OnPenDown(&point);
        } else if (message == WM_MOUSEMOVE) {
            manager.OnPenMove(&point);
        } else {
            manager.OnPenUp(&point);
        }
        return 0;
    }
    case WM_KEYDOWN:
        // As the program's main window: the top page hears the key.
        manager.OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_NAVIGATE:
        // The manager's own result goes back to the sender, where the other handled messages
        // return a constant.
        return manager.OnTransitionMessage(wParam, lParam);
    case WM_SETTINGCHANGE:
        TellInputPanel(manager, wParam);
        return 0;
    case WM_CONTROL_CLICK:
        DispatchControlClick(wParam);
        return 0;
    case WM_REQUEST_HANDOVER:
        CRequestHandover::Dispatch(wParam, lParam);
        return 0;
    case WM_LAUNCH_CONTINUE:
        // Only recorded, for tests to read through GetLaunchContinues.
        m_launchContinues.emplace_back(wParam, lParam);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

void StartBusyCount()
{
    CBusyIndicator::GetInstance()->Start();
}

void StopBusyCount()
{
    CBusyIndicator::GetInstance()->Stop();
}

LONG GetBusyCount()
{
    CBusyIndicator* busy = CBusyIndicator::FindInstance();
    // With no indicator in existence the count reads as zero.
    return busy != nullptr ? busy->GetCount() : 0;
}
