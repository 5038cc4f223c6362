/*
 * Turns pen events into presses and clicks, with m_state deciding which events count. OnPenDown
 * opens a press, and OnPenMove or OnPenUp closes it through EndPress. Once a move has cancelled
 * the press, the later pen-up finds no pressed state and posts nothing.
 */
#include "ui/Widget.h"

#include "ui/ControlClick.h"
#include "ui/ControlFocus.h"
#include "ui/PenCapture.h"

#include "platform/Rect.h"

#include <cstdlib>

CWidget::CWidget()
{
    // Qualified: the constructor tells its own class, never an override.
    CWidget::OnPressedChanged(false);
}

CWidget::~CWidget()
{
    // A click may still be queued after the pen went up; it must not be delivered to a destroyed
    // widget.
    ForgetControlClicks(this);
}

bool CWidget::AcceptsInput()
{
    return true;
}

int CWidget::OnPenDown(const POINT* point)
{
    if (m_state == WIDGET_DISABLED) {
        return 0;
    }
    SetCaptureControl(this);
    m_state = WIDGET_PRESSED;
    OnPressedChanged(true);
    m_penDown = *point;
    Invalidate();
    return 1;
}

int CWidget::OnPenMove(const POINT* point)
{
    if (m_state != WIDGET_PRESSED) {
        return 0;
    }
    RECT touch{};
    GetTouchRect(&touch);
    const bool near = std::abs(point->x - m_penDown.x) <= kPressTolerance &&
                      std::abs(point->y - m_penDown.y) <= kPressTolerance;
    // Both tests must hold: a pen that moved 5 pixels but left a narrow widget cancels, and so
    // does one 21 pixels away inside a wide one.
    if (::PtInRect(&touch, *point) && near) {
        return 1;
    }
    EndPress();
    Invalidate();
    return 0;
}

int CWidget::OnPenUp(const POINT* /*point*/)
{
    if (m_state != WIDGET_PRESSED) {
        return 0;
    }
    // Capture and pressed state are cleared before the focus changes and the click is posted, so
    // neither finds the widget still pressed.
    EndPress();
    SetFocusControl(this);
    Invalidate();
    PostControlClick(this);
    return 1;
}

void CWidget::OnClick()
{}

int CWidget::GetState()
{
    return m_state;
}

void CWidget::OnPressedChanged(bool /*pressed*/)
{}

RECT* CWidget::GetHitRect(RECT* out) const
{
    *out = HasTouchRect() ? m_touchRect : m_rect;
    return out;
}

// Pen points are relative to the widget, hence the shift: a touch area starting at 90 around a
// widget at 100 starts at -10 here.
RECT* CWidget::GetTouchRect(RECT* out) const
{
    if (HasTouchRect()) {
        *out = m_touchRect;
        ::OffsetRect(out, -m_rect.left, -m_rect.top);
    } else {
        GetClientRect(out);
    }
    return out;
}

// Takes a snapshot of m_rect: after the widget moves or is resized, the margin has to be set
// again.
void CWidget::SetTouchMargin(int margin)
{
    m_touchRect =
        RECT{m_rect.left - margin, m_rect.top - margin, m_rect.right + margin, m_rect.bottom + margin};
}

bool CWidget::HasTouchRect() const
{
    return m_touchRect.left != 0 || m_touchRect.top != 0 || m_touchRect.right != 0 || m_touchRect.bottom != 0;
}

void CWidget::EndPress()
{
    ReleaseCaptureControl(this);
    m_state = WIDGET_NORMAL;
    OnPressedChanged(false);
}
