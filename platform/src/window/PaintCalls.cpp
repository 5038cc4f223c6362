// Update areas, WM_PAINT and the device contexts of windows.
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Window.h"

#include "window/DeviceGeometry.h"
#include "window/RectMath.h"
#include "window/ScreenDc.h"
#include "window/ScreenEvents.h"
#include "window/WindowManager.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

using platform::CWindowManager;
using platform::CWindowObject;

namespace {

// The window's rectangle is shifted to start at 0, 0, as there is no frame to subtract.
RECT ClientRectOf(const CWindowObject& window)
{
    return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

// The screen area each handed-out window DC may have drawn on, told to the display when the
// DC is given back.
class COpenDcs
{
public:
    static COpenDcs& GetInstance()
    {
        static COpenDcs dcs;
        return dcs;
    }

    HDC Open(POINT origin, const RECT& clip)
    {
        HDC dc = platform::CreateScreenDC(origin, clip);
        if (dc) {
            // The clip is kept as the area because drawing cannot reach beyond it. A DC that could
            // not be created gets no entry.
            std::lock_guard lock(m_mutex);
            m_areas[dc] = clip;
        }
        return dc;
    }

    // Returns false for a DC that is not open, so closing one twice does nothing the second time.
    bool Close(HDC dc)
    {
        RECT area{};
        {
            std::lock_guard lock(m_mutex);
            auto it = m_areas.find(dc);
            if (it == m_areas.end()) {
                return false;
            }
            area = it->second;
            // The entry goes before the DC is released. The other way round, another thread could
            // be given the same handle value in between and lose its new entry here.
            m_areas.erase(it);
        }
        platform::ReleaseScreenDC(dc);
        // With an empty clip nothing can have been drawn, so the display is not told.
        if (!platform::IsRectEmptyOf(area)) {
            platform::NotifyScreenChanged(area);
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HDC, RECT> m_areas;
};

} // namespace

// A null window marks the live top-level windows in full and ignores the rectangle. For one window
// the area is in its client coordinates, and a null rectangle means the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    if (!window) {
        for (HWND top : manager.GetTopLevelLocked()) {
            CWindowObject* each = manager.FindLiveLocked(top);
            if (each) {
                manager.InvalidateLocked(*each, ClientRectOf(*each), erase != FALSE);
            }
        }
        return TRUE;
    }
    CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const RECT area = rect ? *rect : ClientRectOf(*target);
    manager.InvalidateLocked(*target, area, erase != FALSE);
    // Children lie over their parent: what the parent repaints under them, they repaint too.
    const POINT origin = manager.GetClientOriginLocked(*target);
    // The area is turned into screen coordinates, the one system that parent and children share,
    // and cut to what is visible of the parent.
    const RECT screenArea = platform::IntersectOf(platform::OffsetOf(area, origin.x, origin.y),
                                                  manager.GetVisibleClipLocked(*target));
    for (HWND member : manager.CollectTreeLocked(window)) {
        if (member == window) {
            continue;
        }
        CWindowObject* child = manager.FindLocked(member);
        // With a parent at (10, 20), the area 0, 0, 50, 50 is 10, 20, 60, 70 on the screen. A
        // large child at (30, 40) shares 30, 40, 60, 70 of it, which is 0, 0, 30, 30 in the
        // child's own coordinates.
        const RECT part = platform::IntersectOf(screenArea, manager.GetVisibleClipLocked(*child));
        if (!platform::IsRectEmptyOf(part)) {
            const POINT childOrigin = manager.GetClientOriginLocked(*child);
            manager.InvalidateLocked(*child, platform::OffsetOf(part, -childOrigin.x, -childOrigin.y),
                                     erase != FALSE);
        }
    }
    return TRUE;
}

// A null rectangle empties the update area in any case. With an update area of 0, 0, 100, 100,
// validating 0, 0, 100, 50 changes nothing, yet the call still returns TRUE.
BOOL ValidateRect(HWND window, const RECT* rect)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The update area is one rectangle, so only a rectangle that covers it all empties it.
    if (!rect || platform::ContainsRect(*rect, target->update)) {
        target->hasUpdate = false;
        target->erase = false;
        target->update = RECT{0, 0, 0, 0};
    }
    return TRUE;
}

// Asking does not use the area up; it stays pending until it is validated or painted. The
// rectangle may be null when only the yes or no matters.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (rect) {
        *rect = target->hasUpdate ? target->update : RECT{0, 0, 0, 0};
    }
    return target->hasUpdate ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    bool needsPaint = false;
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLiveLocked(window);
        if (!target || target->remote) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // A hidden window keeps its update area for later instead of being painted now.
        needsPaint = target->hasUpdate && manager.IsShownLocked(*target);
    }
    if (needsPaint) {
        // Sending lets the painting overtake the messages already queued. It happens outside the
        // lock because the handler will call BeginPaint, which takes it.
        SendMessageW(window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

// Takes over the update area and returns a DC clipped to it. The area is copied to rcPaint before
// it is emptied; with nothing to update, both rcPaint and the clip are empty. Each successful call
// needs an EndPaint to give the DC back.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    if (!paint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    POINT origin{};
    RECT clip{};
    bool erase = false;
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        CWindowObject* target = manager.FindLiveLocked(window);
        if (!target || target->remote) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        paint->rcPaint = target->hasUpdate ? target->update : RECT{0, 0, 0, 0};
        erase = target->hasUpdate && target->erase;
        // The area is emptied before the program draws, so an InvalidateRect made during painting
        // is kept and leads to another WM_PAINT.
        target->hasUpdate = false;
        target->erase = false;
        target->update = RECT{0, 0, 0, 0};
        origin = manager.GetClientOriginLocked(*target);
        clip = platform::IntersectOf(platform::OffsetOf(paint->rcPaint, origin.x, origin.y),
                                     manager.GetVisibleClipLocked(*target));
    }
    paint->hdc = COpenDcs::GetInstance().Open(origin, clip);
    if (erase && paint->hdc) {
        // A result of 0 means that the background was not erased; fErase then tells the program to
        // do it itself. The message is sent after the lock is released, since DefWindowProcW takes
        // the lock to find the brush.
        paint->fErase = SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) == 0;
    }
    return paint->hdc;
}

// The DC in the structure is all that counts. Closing it also tells the display which area to show
// anew, so a program that leaves this call out may not see its drawing appear.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint && paint->hdc) {
        COpenDcs::GetInstance().Close(paint->hdc);
    }
    return TRUE;
}

HDC GetDC(HWND window)
{
    if (!window) {
        // Without a window the DC covers the whole screen, with its origin in the top left corner.
        return COpenDcs::GetInstance().Open(POINT{0, 0}, platform::kScreenRect);
    }
    POINT origin{};
    RECT clip{};
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        const CWindowObject* target = manager.FindLiveLocked(window);
        if (!target || target->remote) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        origin = manager.GetClientOriginLocked(*target);
        clip = manager.GetVisibleClipLocked(*target);
    }
    // The clip is the visible part of the window, not the update area, and the update area stays
    // as it is. The DC must go back through ReleaseDC for the display to be told.
    return COpenDcs::GetInstance().Open(origin, clip);
}

HDC GetWindowDC(HWND window)
{
    // Windows have no frame here, so the window DC is the client DC.
    return GetDC(window);
}

// The DC alone identifies the entry, so 0 is returned only for a DC that was not handed out here
// or was already given back.
int ReleaseDC(HWND, HDC dc)
{
    return COpenDcs::GetInstance().Close(dc) ? 1 : 0;
}
