/*
 * Narrows, reports, drops, saves and restores the clip of a device context. The clip is a single
 * rectangle, so the answers are NULLREGION, SIMPLEREGION or ERROR. It is stored with the logical
 * offset already added, and GetClipBox takes the offset off again.
 */
#include "platform/GdiClip.h"

#include "gdi/DeviceContext.h"
#include "gdi/GdiHandleTable.h"
#include "platform/Error.h"

using platform::CDeviceContext;
using platform::CGdiHandleTable;

namespace {

int ClipResult(const CDeviceContext& dc)
{
    return platform::IsEmptyRect(dc.GetTarget().clip) ? NULLREGION : SIMPLEREGION;
}

} // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return ERROR;
    }
    const POINT offset = dc->GetLogicalOffset();
    RECT clip = platform::NormalizeRect(left + offset.x, top + offset.y, right + offset.x, bottom + offset.y);
    // Without a clip so far, the new rectangle stands as it is.
    if (const std::optional<RECT>& current = dc->GetClipRect()) {
        clip = platform::IntersectRects(clip, *current);
    }
    // An empty clip is stored as a zero rectangle and not as nullopt: nullopt would mean no clip
    // at all and let everything be drawn.
    if (platform::IsEmptyRect(clip)) {
        clip = RECT{};
    }
    dc->SetClipRect(clip);
    return ClipResult(*dc);
}

int GetClipBox(HDC hdc, LPRECT rect)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc || rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    const platform::CDrawTarget target = dc->GetTarget();
    *rect = RECT{target.clip.left - target.offsetX, target.clip.top - target.offsetY,
                 target.clip.right - target.offsetX, target.clip.bottom - target.offsetY};
    return ClipResult(*dc);
}

int SelectClipRgn(HDC hdc, HRGN region)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    // Only a null region is accepted, which removes the clip.
    if (!dc || region != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    dc->SetClipRect(std::nullopt);
    return SIMPLEREGION;
}

int SaveDC(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    return dc ? dc->Save() : 0;
}

BOOL RestoreDC(HDC hdc, int savedDepth)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    return dc && dc->Restore(savedDepth) ? TRUE : FALSE;
}
