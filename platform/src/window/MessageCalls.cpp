// The message calls: taking, posting, sending and dispatching messages, and the default
// window procedure.
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include "window/RemoteWindows.h"
#include "window/ScreenDc.h"
#include "window/ThreadQueue.h"
#include "window/WindowManager.h"

#include <algorithm>
#include <cstring>

using platform::CQueueFilter;
using platform::CThreadQueue;
using platform::CWindowManager;
using platform::CWindowObject;

namespace {

// A null window means that messages are not filtered by window, so it counts as valid. An unknown
// handle is refused before the queue is touched, and the last error is set for the caller.
bool IsValidFilter(HWND window)
{
    if (!window) {
        return true;
    }
    auto lock = CWindowManager::GetInstance().Lock();
    if (!CWindowManager::GetInstance().FindLiveLocked(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    return true;
}

// The character a key press gives without the keyboard layout: the control keys only; text
// arrives as WM_CHAR from the input method.
WCHAR CharacterOfKey(WPARAM key)
{
    switch (key) {
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

// The count includes the closing zero: ten units of text with a count of 5 copy 4 units and a
// zero, and return 4. A count of 0 must leave early, because subtracting 1 from the unsigned value
// would wrap to a huge length.
LRESULT CopyWindowText(const std::u16string& text, WPARAM maxCount, LPARAM buffer)
{
    auto* out = reinterpret_cast<WCHAR*>(buffer);
    if (!out || maxCount == 0) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(text.size(), maxCount - 1);
    std::copy_n(text.data(), count, out);
    out[count] = 0;
    return static_cast<LRESULT>(count);
}

} // namespace

// There are three results: -1 for a bad window filter, 0 for WM_QUIT and 1 for any other message.
// A loop that tests only for nonzero takes -1 for a message, although nothing was stored in the
// structure.
BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax)
{
    if (!IsValidFilter(window)) {
        return -1;
    }
    CThreadQueue::GetCurrent()->Take(message, CQueueFilter{window, filterMin, filterMax}, true, true);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeOptions)
{
    if (!IsValidFilter(window)) {
        return FALSE;
    }
    // Without PM_REMOVE the message is reported but left in the queue, so the next call can return
    // it again.
    const bool remove = (removeOptions & PM_REMOVE) != 0;
    return CThreadQueue::GetCurrent()->Take(message, CQueueFilter{window, filterMin, filterMax}, remove,
                                            false)
               ? TRUE
               : FALSE;
}

BOOL WaitMessage()
{
    CThreadQueue::GetCurrent()->WaitForWork();
    return TRUE;
}

// Returns TRUE only when a WM_CHAR was queued, so letters, digits and the like give FALSE. For
// VK_RETURN the queue gets a WM_CHAR with 13 that carries the lParam and the pen position of the
// key press.
BOOL TranslateMessage(const MSG* message)
{
    if (!message || message->message != WM_KEYDOWN) {
        return FALSE;
    }
    const WCHAR character = CharacterOfKey(message->wParam);
    if (character == 0) {
        return FALSE;
    }
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLiveLocked(message->hwnd);
    if (!window || window->remote) {
        return FALSE;
    }
    // The character comes next, before the key's release.
    window->queue->PushInputFront({MSG{message->hwnd, WM_CHAR, character, message->lParam, 0, message->pt}});
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    if (!message) {
        return 0;
    }
    // A timer with its own procedure is called directly and never reaches a window procedure. This
    // must come before the test for a null window, since such a timer may belong to no window.
    if (message->message == WM_TIMER && message->lParam != 0) {
        auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
        procedure(message->hwnd, WM_TIMER, message->wParam,
                  static_cast<DWORD>(platform::GetClockMilliseconds()));
        return 0;
    }
    if (!message->hwnd) {
        return 0;
    }
    auto& manager = CWindowManager::GetInstance();
    WNDPROC procedure = nullptr;
    {
        auto lock = manager.Lock();
        const CWindowObject* window = manager.FindLocked(message->hwnd);
        // A window's procedure runs only on the thread that owns its queue; a message for another
        // thread's window is refused here instead of being run on the wrong thread.
        if (!window || window->remote || !window->queue->IsOwnedByCurrentThread()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        procedure = window->procedure;
    }
    // The lock has been released by now, so the procedure is free to create, destroy or message
    // windows.
    return procedure ? procedure(message->hwnd, message->message, message->wParam, message->lParam) : 0;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message without a window goes to the calling thread's own queue. DispatchMessageW ignores
    // it, so the thread's loop has to handle it itself.
    if (!window) {
        return CThreadQueue::GetCurrent()->Post(MSG{nullptr, message, wParam, lParam, 0, {0, 0}}) ? TRUE
                                                                                                  : FALSE;
    }
    auto& manager = CWindowManager::GetInstance();
    std::shared_ptr<CThreadQueue> queue;
    std::shared_ptr<platform::CRemoteWindow> remote;
    {
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLocked(window);
        if (!target) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // Both shared pointers are copied under the lock, so the queue or remote window stays
        // alive even if another thread destroys the window before the message is posted.
        queue = target->queue;
        remote = target->remote;
    }
    if (remote) {
        return platform::PostToRemoteWindow(*remote, message, wParam, lParam) ? TRUE : FALSE;
    }
    // The queue can still refuse the message after the lookup succeeded; the caller then sees the
    // same error as for an unknown window.
    if (!queue->Post(MSG{window, message, wParam, lParam, 0, {0, 0}})) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// There are three ways to the receiver: a remote window is reached through its own channel, a
// window of this thread by a plain call, and a window of another thread through that thread's
// queue. The target is copied out under the lock first, because the receiver may itself need the
// lock.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& manager = CWindowManager::GetInstance();
    std::shared_ptr<CThreadQueue> queue;
    std::shared_ptr<platform::CRemoteWindow> remote;
    WNDPROC procedure = nullptr;
    {
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLocked(window);
        if (!target) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        queue = target->queue;
        remote = target->remote;
        procedure = target->procedure;
    }
    if (remote) {
        return platform::SendToRemoteWindow(*remote, message, wParam, lParam);
    }
    // The direct call skips the queue, so a sent message overtakes posted ones. It is also needed
    // because a thread that waited on its own queue for the answer would never get to handle the
    // message.
    if (queue->IsOwnedByCurrentThread()) {
        return procedure ? procedure(window, message, wParam, lParam) : 0;
    }
    return queue->Send(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    CThreadQueue::GetCurrent()->PostQuit(exitCode);
}

// Calls the given procedure on the current thread without looking the window up, so a replaced
// window procedure can be passed on to. A null procedure gives 0.
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& manager = CWindowManager::GetInstance();
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    // Even a window that draws nothing must go through BeginPaint, which empties the update area
    // and has the background erased; otherwise the area would stay marked for painting.
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH background = nullptr;
        {
            auto lock = manager.Lock();
            if (const CWindowObject* target = manager.FindLocked(window)) {
                background = target->windowClass ? target->windowClass->background : nullptr;
            }
        }
        // Returning 0 says that nothing was erased, and BeginPaint passes this on to the program
        // by setting fErase.
        if (!background) {
            return 0;
        }
        RECT client{};
        GetClientRect(window, &client);
        // The device context comes in wParam, and BeginPaint has clipped it to the update area, so
        // filling the whole client rectangle touches only that part.
        platform::FillWithBrush(reinterpret_cast<HDC>(wParam), client, background);
        return 1;
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const WCHAR*>(lParam);
        bool topLevel = false;
        {
            auto lock = manager.Lock();
            CWindowObject* target = manager.FindLocked(window);
            if (!target) {
                return FALSE;
            }
            // The text is copied, so the caller may free its buffer afterwards. A null pointer
            // sets an empty text.
            target->text = text ? std::u16string(text) : std::u16string();
            topLevel = target->parent == nullptr;
        }
        // Whether the window is top-level was noted under the lock; UpdatePublishedWindow is
        // called only after the lock is released.
        if (topLevel) {
            platform::UpdatePublishedWindow(window);
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        // The lock is held through the copy, so another thread cannot replace the text halfway.
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLocked(window);
        return target ? CopyWindowText(target->text, wParam, lParam) : 0;
    }
    case WM_GETTEXTLENGTH: {
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLocked(window);
        // The length is in 16-bit units without the closing zero, so a buffer for WM_GETTEXT needs
        // one more.
        return target ? static_cast<LRESULT>(target->text.size()) : 0;
    }
    default:
        return 0;
    }
}
