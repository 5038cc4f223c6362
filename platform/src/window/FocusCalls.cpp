// The foreground window, the keyboard focus and the pen capture.
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Window.h"

#include "window/Activation.h"
#include "window/RemoteWindows.h"
#include "window/ScreenEvents.h"
#include "window/WindowManager.h"

using platform::CWindowManager;
using platform::CWindowObject;

namespace {

// Activation and focus changes are told to a window of the calling thread at once; a window of
// another thread hears them through its queue, so that no thread waits for one that may be
// waiting for it.
void Notify(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool sameThread = false;
    {
        // The lock covers only the lookup and the thread check. It is given up before the message
        // goes out, because a window procedure run by SendMessageW may call functions that take
        // the same lock.
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLiveLocked(window);
        if (!target) {
            return;
        }
        sameThread = target->queue->IsOwnedByCurrentThread();
    }
    if (sameThread) {
        SendMessageW(window, message, wParam, lParam);
    } else {
        PostMessageW(window, message, wParam, lParam);
    }
}

} // namespace

namespace platform {

// Only a live top-level window that is not remote can be activated here; a child or an unknown
// handle gives false and changes nothing. The new foreground window is recorded under the lock,
// and both windows are told after it is released.
bool ActivateWindow(HWND handle)
{
    auto& manager = CWindowManager::GetInstance();
    HWND previous = nullptr;
    {
        auto lock = manager.Lock();
        CWindowObject* window = manager.FindLiveLocked(handle);
        if (!window || window->parent || window->remote) {
            return false;
        }
        // The whole client area is marked for repaint, with erasing, only if RaiseLocked reports
        // true and the window is shown. The area is in client coordinates: a window from (10, 20)
        // to (110, 70) gives 0, 0, 100, 50.
        if (manager.RaiseLocked(handle) && manager.IsShownLocked(*window)) {
            manager.InvalidateLocked(
                *window,
                RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top},
                true);
        }
        previous = manager.GetForegroundLocked();
        manager.SetForegroundLocked(handle);
    }
    NotifyWindowRaised();
    // A window that is already in the foreground may still have been raised, but it gets no second
    // WM_ACTIVATE.
    if (previous == handle) {
        return true;
    }
    // The old window is told before the new one, and each message names the other window in
    // lParam. That is null for the new window if nothing was in the foreground.
    if (previous) {
        Notify(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(handle));
    }
    Notify(handle, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
    return true;
}

} // namespace platform

BOOL SetForegroundWindow(HWND window)
{
    // The lowest bit of the value is not part of the handle here, so 0x1235 is looked up as
    // 0x1234.
    const HWND handle = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) & ~std::uintptr_t{1});
    std::shared_ptr<platform::CRemoteWindow> remote;
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLiveLocked(handle);
        if (!target) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // The shared pointer is copied so that the remote window's object outlives the lock; the
        // call to it is made without holding the lock.
        remote = target->remote;
    }
    if (remote) {
        return platform::RaiseRemoteWindow(*remote) ? TRUE : FALSE;
    }
    return platform::ActivateWindow(handle) ? TRUE : FALSE;
}

HWND GetForegroundWindow()
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    return manager.GetForegroundLocked();
}

// A null window takes the focus away from whichever window has it. Null is also returned for a bad
// handle and when nothing had the focus before; only the bad handle sets the last error here.
HWND SetFocus(HWND window)
{
    auto& manager = CWindowManager::GetInstance();
    HWND previous = nullptr;
    {
        auto lock = manager.Lock();
        if (window) {
            const CWindowObject* target = manager.FindLiveLocked(window);
            if (!target || target->remote) {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return nullptr;
            }
        }
        previous = manager.GetFocusLocked();
        // Setting the focus where it already is sends neither WM_KILLFOCUS nor WM_SETFOCUS.
        if (previous == window) {
            return previous;
        }
        manager.SetFocusLocked(window);
    }
    // The focus has already moved when these messages go out, so a handler of WM_KILLFOCUS that
    // calls GetFocus no longer sees its own window there.
    if (previous) {
        Notify(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    if (window) {
        Notify(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus()
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    return manager.GetFocusLocked();
}

HWND SetCapture(HWND window)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const HWND previous = manager.GetCaptureLocked();
    manager.SetCaptureLocked(window);
    return previous;
}

// This succeeds whether or not a window holds the capture, and it does not check which thread set
// it.
BOOL ReleaseCapture()
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    manager.SetCaptureLocked(nullptr);
    return TRUE;
}

HWND GetCapture()
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    return manager.GetCaptureLocked();
}
