/*
 * Creates bitmaps over in-memory surfaces and gives them out as GDI handles. The creation
 * functions obtain a CSurface and end in Publish, which wraps it in a bitmap object and adds that
 * to the handle table. A failing call returns null before anything enters the table, so there is
 * no handle to take back. One atomic counter, shared by all threads, lets a test make coming
 * CreateCompatibleBitmap calls fail.
 */
#include "platform/GdiBitmap.h"

#include "gdi/BitmapObject.h"
#include "gdi/GdiHandleTable.h"
#include "platform/Error.h"
#include "platform/GdiExtras.h"

#include <atomic>
#include <cstdlib>

using platform::CBitmapObject;
using platform::CGdiHandleTable;
using platform::CSurface;
using platform::ESurfaceFormat;

namespace {

std::atomic<int> g_compatibleBitmapFailures{0};

// Takes one of the failures a test asked for, if any is left.
bool TakeInjectedFailure()
{
    int left = g_compatibleBitmapFailures.load();
    while (left > 0) {
        // A failed exchange reloads left, so the loop tests the new value again. With 1 left and
        // two threads, one takes it and the other sees 0 and returns false; the count does not go
        // below zero.
        if (g_compatibleBitmapFailures.compare_exchange_weak(left, left - 1)) {
            return true;
        }
    }
    return false;
}

HBITMAP Publish(std::shared_ptr<CSurface> surface, bool isDib)
{
    auto bitmap = std::make_shared<CBitmapObject>(std::move(surface), isDib);
    return static_cast<HBITMAP>(CGdiHandleTable::GetInstance().Add(bitmap));
}

} // namespace

namespace platform {

void SetCompatibleBitmapFailures(int count)
{
    // Replaces what was left of an earlier request; zero or a negative count turns the failures
    // off.
    g_compatibleBitmapFailures.store(count > 0 ? count : 0);
}

HBITMAP CreateDibSectionOver(int width, int height, void* pixels)
{
    auto surface = CSurface::CreateDibOver(width, height, static_cast<BYTE*>(pixels));
    if (!surface) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return Publish(std::move(surface), true);
}

} // namespace platform

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    if (hdc != nullptr && !CGdiHandleTable::GetInstance().FindDc(hdc)) {
        return nullptr;
    }
    if (width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Placed after the argument checks, so a call that is refused for its arguments uses up no
    // requested failure.
    if (TakeInjectedFailure()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // One zero side is enough to give a 1 x 1 bitmap: 0 x 50 becomes 1 x 1, not 1 x 50.
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    auto surface = CSurface::Create(width, height, ESurfaceFormat::Xrgb32);
    if (!surface) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return Publish(std::move(surface), false);
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE hSection,
                         DWORD offset)
{
    // Cleared before the first check, so every failure below leaves the caller a null pointer.
    if (bits != nullptr) {
        *bits = nullptr;
    }
    if (hdc != nullptr && !CGdiHandleTable::GetInstance().FindDc(hdc)) {
        return nullptr;
    }
    if (info == nullptr || usage != DIB_RGB_COLORS || hSection != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const bool supported =
        (header.biBitCount == 24 || header.biBitCount == 32) && header.biCompression == BI_RGB;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || !supported || header.biWidth <= 0 ||
        header.biHeight == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const ESurfaceFormat format = header.biBitCount == 24 ? ESurfaceFormat::Rgb24 : ESurfaceFormat::Argb32;
    // The sign of biHeight carries the row order: 480 means bottom-up, -480 means 480 rows with
    // the top one first.
    auto surface =
        CSurface::CreateDib(header.biWidth, std::abs(header.biHeight), format, header.biHeight > 0);
    if (!surface) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Has to come before Publish, which takes the surface over and leaves this pointer empty.
    if (bits != nullptr) {
        *bits = surface->GetBits();
    }
    return Publish(std::move(surface), true);
}
