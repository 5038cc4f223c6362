// Window classes, creating and destroying windows, geometry, window data and text.
#include "platform/Error.h"
#include "platform/Paint.h"
#include "platform/WideString.h"
#include "platform/Window.h"

#include "window/Activation.h"
#include "window/ClassTable.h"
#include "window/DeviceGeometry.h"
#include "window/RectMath.h"
#include "window/RemoteWindows.h"
#include "window/ThreadQueue.h"
#include "window/WindowManager.h"

#include <algorithm>
#include <memory>
#include <optional>

using platform::CClassTable;
using platform::CThreadQueue;
using platform::CWindowClass;
using platform::CWindowManager;
using platform::CWindowObject;

#define ERROR_INVALID_INDEX 1413L

namespace {

// By Win32 convention a value below 0x10000 in a name argument is a 16-bit number, not an address,
// and must not be read as a string. Null counts as one too.
bool IsResourceNumber(LPCWSTR name)
{
    return reinterpret_cast<std::uintptr_t>(name) < 0x10000;
}

std::optional<std::u16string> NameOf(LPCWSTR name)
{
    if (!name || IsResourceNumber(name)) {
        return std::nullopt;
    }
    return std::u16string(name);
}

// Turns the creation arguments into a rectangle. A default x replaces y as well, and a default
// width replaces height; children then get 0 and top-level windows the work area. A negative size
// becomes 0: x 10, y 20, width 100, height -5 gives 10, 20, 110, 20.
RECT PlaceWindow(DWORD style, int x, int y, int width, int height)
{
    const bool child = (style & WS_CHILD) != 0;
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : platform::kWorkArea.left;
        y = child ? 0 : platform::kWorkArea.top;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : platform::kWorkArea.right - platform::kWorkArea.left;
        height = child ? 0 : platform::kWorkArea.bottom - platform::kWorkArea.top;
    }
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// The screen area the window covers while shown, or an empty rectangle.
RECT ShownAreaLocked(CWindowManager& manager, const CWindowObject& window)
{
    return manager.GetVisibleClipLocked(window);
}

} // namespace

// Copies the description into the class table under its name, which must be a real, non-empty
// string. The atom lies between 0xC000 and 0xFFFF and comes from a hash, so two names can share
// one and it must not be used to tell classes apart.
ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto name = NameOf(windowClass->lpszClassName);
    if (!name || name->empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    CWindowClass entry;
    entry.name = *name;
    entry.style = windowClass->style;
    entry.procedure = windowClass->lpfnWndProc;
    entry.classExtra = windowClass->cbClsExtra;
    entry.windowExtra = windowClass->cbWndExtra;
    entry.instance = windowClass->hInstance;
    entry.icon = windowClass->hIcon;
    entry.cursor = windowClass->hCursor;
    entry.background = windowClass->hbrBackground;
    entry.menuName = windowClass->lpszMenuName;
    if (!CClassTable::GetInstance().Register(entry)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Classes are found by name; the atom only has to be non-zero.
    return static_cast<ATOM>(0xC000 + (std::hash<std::u16string>{}(*name) & 0x3FFF));
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    const auto name = NameOf(className);
    if (!name || !CClassTable::GetInstance().Unregister(*name)) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, LPWNDCLASSW windowClass)
{
    const auto name = NameOf(className);
    const auto found = name ? CClassTable::GetInstance().Find(*name) : nullptr;
    if (!found || !windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    windowClass->style = found->style;
    windowClass->lpfnWndProc = found->procedure;
    windowClass->cbClsExtra = found->classExtra;
    windowClass->cbWndExtra = found->windowExtra;
    windowClass->hInstance = found->instance;
    windowClass->hIcon = found->icon;
    windowClass->hCursor = found->cursor;
    windowClass->hbrBackground = found->background;
    windowClass->lpszMenuName = found->menuName;
    // The name is handed back as the caller gave it, so the pointer stays valid for the caller.
    windowClass->lpszClassName = className;
    return TRUE;
}

// Builds the window object, adds it to the manager under the lock, then sends WM_CREATE with the
// lock released. Publishing and showing come last, so a window that refuses creation reaches
// neither.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    const auto name = NameOf(className);
    const auto windowClass = name ? CClassTable::GetInstance().Find(*name) : nullptr;
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    auto& manager = CWindowManager::GetInstance();
    auto window = std::make_shared<CWindowObject>();
    window->windowClass = windowClass;
    window->procedure = windowClass->procedure;
    // The window becomes visible after WM_CREATE, as ShowWindow would make it.
    window->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    window->exStyle = exStyle;
    // The creating thread becomes the owner: its queue, made here if needed, takes the window's
    // messages and timers, and DestroyWindow refuses calls from other threads.
    window->queue = CThreadQueue::GetCurrent();
    window->rect = PlaceWindow(style, x, y, width, height);
    window->text = windowName ? std::u16string(windowName) : std::u16string();
    window->instance = instance;
    // For a child the menu argument carries its id, as in Win32; a top-level window gets id 0.
    window->id = child ? reinterpret_cast<LONG_PTR>(menu) : 0;
    HWND handle = nullptr;
    {
        auto lock = manager.Lock();
        // Checking the parent and adding the child under one lock keeps the parent from going away
        // in between. A parent passed without WS_CHILD is not recorded, so that window counts as
        // top-level.
        if (child) {
            if (!parent || !manager.FindLiveLocked(parent)) {
                SetLastError(parent ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
                return nullptr;
            }
            window->parent = parent;
        }
        handle = manager.AddLocked(window);
    }

    // The fields run height, width, y, x, and hold the placed rectangle, so a handler sees real
    // numbers in place of CW_USEDEFAULT. The style still has WS_VISIBLE if it was asked for,
    // though the window is not visible yet.
    CREATESTRUCTW create{param,
                         instance,
                         menu,
                         child ? parent : nullptr,
                         static_cast<int>(window->rect.bottom - window->rect.top),
                         static_cast<int>(window->rect.right - window->rect.left),
                         static_cast<int>(window->rect.top),
                         static_cast<int>(window->rect.left),
                         static_cast<LONG>(style),
                         windowName,
                         className,
                         exStyle};
    if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        // A reply of -1 refuses the window. The error is set after DestroyWindow, which runs
        // handlers and could overwrite it.
        DestroyWindow(handle);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A WM_CREATE handler may have destroyed the window itself, and then there is no handle to
    // return.
    if (!IsWindow(handle)) {
        return nullptr;
    }
    if (!child) {
        platform::PublishWindow(handle);
    }
    // Goes through ShowWindow because the visible bit was held back above: it finds a hidden
    // window, so it invalidates it and, for a top-level one, activates it.
    if (style & WS_VISIBLE) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

// Works in three steps: mark the whole tree under the lock, run WM_DESTROY with the lock released,
// then remove the tree under the lock again. The handlers can therefore still find their windows
// and call functions here that take the lock.
BOOL DestroyWindow(HWND handle)
{
    auto& manager = CWindowManager::GetInstance();
    std::vector<HWND> tree;
    RECT uncovered{};
    bool topLevel = false;
    {
        auto lock = manager.Lock();
        CWindowObject* window = manager.FindLocked(handle);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (window->remote || !window->queue->IsOwnedByCurrentThread()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // A second call, say from a WM_DESTROY handler, succeeds at once instead of starting the
        // tear-down again.
        if (window->destroying) {
            return TRUE;
        }
        uncovered = ShownAreaLocked(manager, *window);
        topLevel = window->parent == nullptr;
        tree = manager.CollectTreeLocked(handle);
        for (HWND member : tree) {
            CWindowObject* each = manager.FindLocked(member);
            each->destroying = true;
            if (manager.GetFocusLocked() == member) {
                manager.SetFocusLocked(nullptr);
            }
            if (manager.GetCaptureLocked() == member) {
                manager.SetCaptureLocked(nullptr);
            }
            if (manager.GetForegroundLocked() == member) {
                manager.SetForegroundLocked(nullptr);
            }
        }
    }
    if (topLevel) {
        platform::UnpublishWindow(handle);
    }
    // WM_DESTROY reaches the window first, then its children, parents before children.
    for (HWND member : tree) {
        manager.CallProcedure(member, WM_DESTROY, 0, 0);
    }
    {
        auto lock = manager.Lock();
        for (HWND member : tree) {
            // Looked up again because handlers ran in between and a member may be gone. Clearing
            // timers and messages only now also catches those the handlers added.
            if (CWindowObject* each = manager.FindLocked(member)) {
                each->queue->KillTimersOf(member);
                each->queue->DropMessagesFor(member);
            }
        }
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
            manager.RemoveLocked(*it);
        }
        if (!platform::IsRectEmptyOf(uncovered)) {
            manager.InvalidateScreenAreaLocked(uncovered, nullptr);
        }
    }
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    return manager.FindLiveLocked(handle) ? TRUE : FALSE;
}

// Leaves the decision to the manager instead of testing this window's WS_VISIBLE bit alone.
// Unknown and remote windows give FALSE without setting an error.
BOOL IsWindowVisible(HWND handle)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLiveLocked(handle);
    return window && !window->remote && manager.IsShownLocked(*window) ? TRUE : FALSE;
}

// Null has two meanings: a top-level window, which leaves the last error alone, or an unknown
// handle, which sets it.
HWND GetParent(HWND handle)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return window->parent;
}

// Returns whether the window was visible before, not whether the call worked; a first showing
// gives FALSE. Commands other than hide and minimize make the window visible.
BOOL ShowWindow(HWND handle, int command)
{
    auto& manager = CWindowManager::GetInstance();
    bool wasVisible = false;
    bool activate = false;
    {
        auto lock = manager.Lock();
        CWindowObject* window = manager.FindLiveLocked(handle);
        if (!window || window->remote) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        wasVisible = (window->style & WS_VISIBLE) != 0;
        if (command == SW_HIDE) {
            if (wasVisible) {
                // The area has to be measured while the window still counts as visible; afterwards
                // it would come out empty and nothing beneath would be repainted.
                const RECT uncovered = ShownAreaLocked(manager, *window);
                window->style &= ~static_cast<DWORD>(WS_VISIBLE);
                if (manager.GetForegroundLocked() == handle) {
                    manager.SetForegroundLocked(nullptr);
                }
                manager.InvalidateScreenAreaLocked(uncovered, handle);
            }
            return wasVisible ? TRUE : FALSE;
        }
        if (command == SW_MINIMIZE) {
            return wasVisible ? TRUE : FALSE;
        }
        // Only a change from hidden to visible needs a repaint. Each window of the tree is
        // invalidated whole, in its own coordinates starting at 0, 0.
        if (!wasVisible) {
            window->style |= WS_VISIBLE;
            for (HWND member : manager.CollectTreeLocked(handle)) {
                CWindowObject* each = manager.FindLocked(member);
                manager.InvalidateLocked(
                    *each, RECT{0, 0, each->rect.right - each->rect.left, each->rect.bottom - each->rect.top},
                    true);
            }
        }
        // A top-level window is activated even if it was visible already; SW_SHOWNA shows it
        // without activating.
        activate = window->parent == nullptr && command != SW_SHOWNA;
    }
    if (activate) {
        platform::ActivateWindow(handle);
    }
    return wasVisible ? TRUE : FALSE;
}

// Replaces the rectangle, with negative sizes taken as 0. Without repaint nothing is invalidated
// here, so the caller must see to the old and new areas.
BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    CWindowObject* window = manager.FindLiveLocked(handle);
    if (!window || window->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const RECT before = ShownAreaLocked(manager, *window);
    const RECT oldRect = window->rect;
    window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    // Only a size change matters here, as the update area is relative to the window. An update
    // from 0 to 200 across in a window now 150 wide is cut to 150; one starting at 160 becomes
    // empty and the pending paint is dropped.
    const bool resized = (oldRect.right - oldRect.left) != (window->rect.right - window->rect.left) ||
                         (oldRect.bottom - oldRect.top) != (window->rect.bottom - window->rect.top);
    if (window->hasUpdate && resized) {
        window->update =
            platform::IntersectOf(window->update, RECT{0, 0, window->rect.right - window->rect.left,
                                                       window->rect.bottom - window->rect.top});
        window->hasUpdate = !platform::IsRectEmptyOf(window->update);
    }
    if (repaint) {
        manager.InvalidateScreenAreaLocked(before, handle);
        for (HWND member : manager.CollectTreeLocked(handle)) {
            CWindowObject* each = manager.FindLocked(member);
            manager.InvalidateLocked(
                *each, RECT{0, 0, each->rect.right - each->rect.left, each->rect.bottom - each->rect.top},
                true);
        }
    }
    return TRUE;
}

// The client area is the whole window moved to 0, 0; no room is set aside for a frame. A null rect
// reports the invalid handle error.
BOOL GetClientRect(HWND handle, LPRECT rect)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

// A remote window's stored rectangle is used as it is, while the manager works out the screen
// position of a local one.
BOOL GetWindowRect(HWND handle, LPRECT rect)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = window->remote ? window->rect : manager.GetScreenRectLocked(*window);
    return TRUE;
}

// Adds the client origin: with the origin at 100, 50 the point 5, 5 becomes 105, 55.
// ScreenToClient undoes this by subtracting the same origin.
BOOL ClientToScreen(HWND handle, LPPOINT point)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window || !point || window->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const POINT origin = manager.GetClientOriginLocked(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, LPPOINT point)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window || !point || window->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const POINT origin = manager.GetClientOriginLocked(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// A return of 0 can be a real value. Success leaves the last error untouched, so a caller that
// must tell the two apart has to clear it first.
LONG_PTR GetWindowLongW(HWND handle, int index)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* window = manager.FindLocked(handle);
    if (!window || window->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWL_ID:
        return window->id;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWL_USERDATA:
        return window->userData;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR SetWindowLongW(HWND handle, int index, LONG_PTR value)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    CWindowObject* window = manager.FindLocked(handle);
    if (!window || window->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    LONG_PTR previous = 0;
    switch (index) {
    case GWL_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(window->procedure);
        window->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_ID:
        previous = window->id;
        window->id = value;
        break;
    case GWL_STYLE:
        previous = static_cast<LONG_PTR>(window->style);
        // Only the bits are stored: setting or clearing WS_VISIBLE this way neither repaints nor
        // activates, unlike ShowWindow.
        window->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        previous = static_cast<LONG_PTR>(window->exStyle);
        window->exStyle = static_cast<DWORD>(value);
        break;
    case GWL_USERDATA:
        previous = window->userData;
        window->userData = value;
        break;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // A previous value of 0 is told apart from a failure by the last error, as on the platform.
    SetLastError(ERROR_SUCCESS);
    return previous;
}

int GetWindowTextW(HWND handle, LPWSTR text, int maxCount)
{
    if (!text || maxCount <= 0) {
        return 0;
    }
    // The caller gets a valid empty string even if the handle is unknown or nothing is written
    // later.
    text[0] = 0;
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const CWindowObject* window = manager.FindLocked(handle);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if (window->remote) {
            // One place is kept for the terminator: with maxCount 5 the text "window" gives "wind"
            // and a return of 4.
            const std::size_t count =
                std::min<std::size_t>(window->text.size(), static_cast<std::size_t>(maxCount - 1));
            std::copy_n(window->text.data(), count, text);
            text[count] = 0;
            return static_cast<int>(count);
        }
    }
    // A local window answers through its procedure, which may run on another thread, so the
    // manager's lock must be released before this waits.
    return static_cast<int>(
        SendMessageW(handle, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND handle)
{
    return static_cast<int>(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text)
{
    return SendMessageW(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

// Searches the manager's top-level windows first, from the end of the list, and the remote ones
// only when none fits. A null class or name matches any, and case is ignored in the local search.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName)
{
    const auto wantedClass = NameOf(className);
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const auto& topLevel = manager.GetTopLevelLocked();
        for (auto it = topLevel.rbegin(); it != topLevel.rend(); ++it) {
            const CWindowObject* window = manager.FindLiveLocked(*it);
            if (!window) {
                continue;
            }
            if (wantedClass && _wcsicmp(window->windowClass->name.c_str(), wantedClass->c_str()) != 0) {
                continue;
            }
            if (windowName && _wcsicmp(window->text.c_str(), windowName) != 0) {
                continue;
            }
            return window->handle;
        }
    }
    return platform::FindRemoteWindow(wantedClass,
                                      windowName ? std::optional<std::u16string>(windowName) : std::nullopt);
}

// Number 5 gives 0x7F000050. Only the low 16 bits of the name count, and the result is a marker,
// not an address to read from.
HICON LoadIconW(HINSTANCE, LPCWSTR name)
{
    // Icons are not drawn on this device; the handle only has to stand for the icon asked for.
    return reinterpret_cast<HICON>(0x7F000000 + (reinterpret_cast<std::uintptr_t>(name) & 0xFFFF) * 16);
}

// Icons and cursors share one numbering, so the same number gives equal handles.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    return LoadIconW(instance, name);
}
