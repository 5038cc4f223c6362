/*
 * Creates and deletes device contexts and moves their origins. Window and display contexts draw on
 * one shared screen surface, while a memory context is created without a surface of its own.
 * Window contexts have a separate way out: ReleaseWindowSurfaceDC accepts only them, and DeleteDC
 * refuses them. The origin functions pass a small update to ChangeOrigin, which finds the context
 * and applies it.
 */
#include "platform/GdiDc.h"

#include "gdi/DeviceContext.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/ScreenSurface.h"
#include "platform/DeviceMetrics.h"
#include "platform/Error.h"
#include "platform/WideString.h"

namespace platform {

const std::shared_ptr<CSurface>& GetScreenSurface()
{
    // Made on first use, once even if threads race for it. Every caller gets the same surface, and
    // the blits compare surface pointers to notice a copy within the screen.
    static const std::shared_ptr<CSurface> screen =
        CSurface::Create(kScreenWidth, kScreenHeight, ESurfaceFormat::Xrgb32);
    return screen;
}

HDC CreateWindowSurfaceDC(POINT origin, RECT clip)
{
    auto dc = std::make_shared<CDeviceContext>(EDcKind::Window, GetScreenSurface(), origin, clip);
    return static_cast<HDC>(CGdiHandleTable::GetInstance().Add(dc));
}

bool ReleaseWindowSurfaceDC(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindAs<CDeviceContext>(hdc, EGdiKind::Dc);
    if (!dc || dc->GetDcKind() != EDcKind::Window) {
        return false;
    }
    // Drops this function's reference first, so that the table's can be the last one and Remove
    // destroys the context.
    dc.reset();
    // Another thread may have removed the handle since the lookup; the result is then Missing and
    // the call returns false.
    return CGdiHandleTable::GetInstance().Remove(hdc, true) == EDeleteResult::Deleted;
}

} // namespace platform

using platform::CDeviceContext;
using platform::CGdiHandleTable;
using platform::EDcKind;

HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData)
{
    // Only the screen can be opened, and its name is compared without regard to case. The other
    // three arguments are not used.
    if (driver == nullptr || _wcsicmp(driver, u"DISPLAY") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto& screen = platform::GetScreenSurface();
    auto dc = std::make_shared<CDeviceContext>(EDcKind::Display, screen, POINT{0, 0}, screen->GetBounds());
    return static_cast<HDC>(CGdiHandleTable::GetInstance().Add(dc));
}

HDC CreateCompatibleDC(HDC hdc)
{
    // The handle is only checked; the new context takes nothing from it. Null is accepted.
    if (hdc != nullptr && !CGdiHandleTable::GetInstance().FindDc(hdc)) {
        return nullptr;
    }
    auto dc = std::make_shared<CDeviceContext>(EDcKind::Memory, nullptr, POINT{0, 0}, RECT{});
    return static_cast<HDC>(CGdiHandleTable::GetInstance().Add(dc));
}

BOOL DeleteDC(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    if (dc->GetDcKind() == EDcKind::Window) {
        // Window device contexts go back to the window system (ReleaseDC / EndPaint).
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    dc.reset();
    return CGdiHandleTable::GetInstance().Remove(hdc, true) == platform::EDeleteResult::Deleted ? TRUE
                                                                                                : FALSE;
}

namespace {

// On a bad handle update does not run, so *previous keeps its value and the error comes from
// FindDc.
template <class Update>
BOOL ChangeOrigin(HDC hdc, LPPOINT previous, Update update)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    update(*dc, previous);
    return TRUE;
}

} // namespace

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous)
{
    return ChangeOrigin(hdc, previous, [x, y](CDeviceContext& dc, LPPOINT old) {
        if (old != nullptr) {
            *old = dc.GetViewportOrg();
        }
        dc.SetViewportOrg(POINT{x, y});
    });
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous)
{
    return ChangeOrigin(hdc, previous, [dx, dy](CDeviceContext& dc, LPPOINT old) {
        // Read before the change, so previous gets the old origin: (10, 20) moved by (5, -5)
        // becomes (15, 15) and reports (10, 20).
        const POINT origin = dc.GetViewportOrg();
        if (old != nullptr) {
            *old = origin;
        }
        dc.SetViewportOrg(POINT{origin.x + dx, origin.y + dy});
    });
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin)
{
    // The update below writes through the pointer without a test, unlike the setters, where null
    // means the old value is not wanted.
    if (origin == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ChangeOrigin(hdc, origin, [](CDeviceContext& dc, LPPOINT out) { *out = dc.GetViewportOrg(); });
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous)
{
    return ChangeOrigin(hdc, previous, [x, y](CDeviceContext& dc, LPPOINT old) {
        if (old != nullptr) {
            *old = dc.GetWindowOrg();
        }
        dc.SetWindowOrg(POINT{x, y});
    });
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin)
{
    if (origin == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ChangeOrigin(hdc, origin, [](CDeviceContext& dc, LPPOINT out) { *out = dc.GetWindowOrg(); });
}
