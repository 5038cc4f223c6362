/*
 * Drags a knob along a fixed travel and reports each stage to the parent. A press inside the knob
 * rectangle takes the capture and records the pen's distance from the knob's left edge. Moves and
 * the release then turn pen x back into a clamped position before the parent is told.
 */
#include "ui/compose/ToolImageButton.h"

#include "ui/Image.h"
#include "ui/PenCapture.h"

#include "platform/Rect.h"

#include <algorithm>

bool CToolImageButton::OnCreate()
{
    if (::IsRectEmpty(&m_knobRect)) {
        GetClientRect(&m_knobRect);
    }
    return true;
}

void CToolImageButton::Release()
{
    CControl::Release();
}

void CToolImageButton::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CImageButton::Paint(dc, clip, x + m_position, y);
}

int CToolImageButton::OnPenDown(const POINT* point)
{
    if (!::PtInRect(&m_knobRect, *point)) {
        return 1; // the pen stays with the slider, but nothing is dragged
    }
    SetCaptureControl(this);
    m_grabOffset = point->x - m_knobRect.left;
    m_dragging = 1;
    // The grab itself does not move the knob: with its left at 40 and the pen at 52, the offset is
    // 12 and the position 40.
    m_position = point->x - m_grabOffset;
    TellParent(TOOL_SLIDER_GRABBED);
    return 1;
}

int CToolImageButton::OnPenMove(const POINT* point)
{
    if (m_dragging != 0) {
        FollowPen(point->x);
        TellParent(TOOL_SLIDER_MOVED);
        RedrawNow();
    }
    return 1;
}

int CToolImageButton::OnPenUp(const POINT* point)
{
    if (m_dragging != 0) {
        ReleaseCaptureControl(this);
        // This still needs the grab offset, which is why the drag state is cleared only
        // afterwards.
        FollowPen(point->x);
        TellParent(TOOL_SLIDER_RELEASED);
        m_grabOffset = 0;
        m_dragging = 0;
        RedrawNow();
    }
    return 1;
}

void CToolImageButton::FollowPen(int x)
{
    const int left = std::clamp(x - m_grabOffset, 0, kTravel);
    int knobWidth = 0;
    if (m_normalImage != nullptr) {
        SIZE size{};
        m_normalImage->GetSize(&size);
        knobWidth = size.cx;
    }
    m_position = left;
    m_knobRect.left = left;
    m_knobRect.right = left + knobWidth;
}

void CToolImageButton::TellParent(int event)
{
    if (m_parent != nullptr) {
        m_parent->OnCommand(this, TOOL_SLIDER_NOTICE, m_position, event);
    }
}
