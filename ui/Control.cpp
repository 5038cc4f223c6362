/*
 * Holds the behaviour that controls share: creation, painting with callbacks, cleanup, and
 * conversion between a control's own positions and the main window's. The create operations all
 * end in CreateFromRect, which fills in the rectangle and id before calling OnCreate. The position
 * functions work by walking from the control up the m_parent chain, and differ in which scroll and
 * child offsets they apply on the way. The destructor takes the control out of the program-wide
 * timer, focus, capture and popup records.
 */
#include "ui/Control.h"

#include "ui/ControlFocus.h"
#include "ui/ControlTimers.h"
#include "ui/MainWindow.h"
#include "ui/PenCapture.h"
#include "ui/PopupPage.h"
#include "ui/ScreenHost.h"

#include "platform/CString.h"
#include "platform/Paint.h"
#include "platform/Rect.h"
#include "platform/Window.h"

namespace {

int g_nextAutoId = 10000;

} // namespace

CControl::~CControl()
{
    // Nothing program-wide may keep pointing at a control that is gone: the owner should have
    // killed its timers and the control should have lost the focus and the pen, but a forgotten
    // one would otherwise reach freed memory later.
    StopControlTimersOf(this);
    // Unlike ClearFocusControl, this does not call the virtual SetFocus, which would run only the
    // base version here because the derived part is already destroyed.
    ForgetFocusControl(this);
    ForgetCaptureControl(this);
    CPopupPage::ForgetOwner(this);
}

int CControl::TakeAutoId()
{
    return g_nextAutoId++;
}

bool CControl::AcceptsInput()
{
    return false;
}

int CControl::GetScrollY()
{
    return 0;
}

int CControl::GetScrollX()
{
    return 0;
}

POINT* CControl::GetChildOffset(POINT* out, CControl* /*child*/)
{
    out->x = 0;
    out->y = 0;
    return out;
}

bool CControl::OnCreate()
{
    return true;
}

void CControl::Release()
{
    m_id = 0;
    if (GetFocusControl() == this) {
        ClearFocusControl();
    }
}

void CControl::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    RECT box{x, y, x + GetWidth(), y + GetHeight()};
    dc->Rectangle(&box);
    CString text;
    text.Format(u"%d", m_id);
    dc->DrawText(text, text.GetLength(), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CControl::OnShow(bool /*visible*/)
{}

void CControl::OnTimer(UINT /*id*/)
{}

// Climbs the parent chain with the original sender until an override keeps it; at a root without
// one the command is dropped.
void CControl::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b)
{
    if (m_parent != nullptr) {
        m_parent->OnCommand(sender, code, a, b);
    }
}

void CControl::OnScrollEnd(int /*offset*/)
{}

void CControl::OnEditDone(int /*value*/)
{}

// The control's own scroll is left out because it shifts the content, not the control. A child at
// top 50 in a root at top 100 scrolled by 30 lands at 50 - 30 + 100 = 120.
RECT* CControl::GetScreenRect(RECT* out)
{
    RECT rect{0, 0, GetWidth(), GetHeight()};
    ::OffsetRect(&rect, m_rect.left, m_rect.top);
    for (CControl* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        ::OffsetRect(&rect, -ancestor->GetScrollX(), -ancestor->GetScrollY());
        ::OffsetRect(&rect, ancestor->m_rect.left, ancestor->m_rect.top);
    }
    *out = rect;
    return out;
}

void CControl::SetFocus(bool /*focused*/)
{}

void CControl::GetOrigin(int* x, int* y)
{
    // The root adds nothing: a child at left 5 in a row at left 20 in a root at left 30 gives 25,
    // where GetAbsoluteRect gives 55.
    if (m_parent == nullptr) {
        return;
    }
    *x += m_rect.left;
    *y += m_rect.top;
    int parentX = 0;
    int parentY = 0;
    m_parent->GetOrigin(&parentX, &parentY);
    *x += parentX;
    *y += parentY;
}

bool CControl::Create(int id, int x, int y, int width, int height)
{
    const RECT rect{x, y, x + width, y + height};
    return CreateFromRect(id, &rect);
}

bool CControl::CreateFromRect(int id, const RECT* rect)
{
    m_rect = *rect;
    m_id = id;
    // Runs last so that an override can already rely on m_id, GetWidth and GetHeight.
    OnCreate();
    return true;
}

bool CControl::CreateAutoId(int x, int y, int width, int height)
{
    return Create(TakeAutoId(), x, y, width, height);
}

bool CControl::CreateFromRectAutoId(const RECT* rect)
{
    return CreateFromRect(TakeAutoId(), rect);
}

bool CControl::CreateFullScreen()
{
    const RECT client = GetMainClientRect();
    const RECT rect{client.left, client.top, client.left + client.right, client.top + client.bottom};
    return CreateFromRect(TakeAutoId(), &rect);
}

RECT* CControl::GetClientRect(RECT* out) const
{
    *out = RECT{0, 0, GetWidth(), GetHeight()};
    return out;
}

void CControl::GetWindowOrigin(int* x, int* y)
{
    *x = 0;
    *y = 0;
    GetOrigin(x, y);
}

RECT* CControl::GetAbsoluteRect(RECT* out) const
{
    int sumX = 0;
    int sumY = 0;
    for (const CControl* control = this; control != nullptr; control = control->m_parent) {
        sumX += control->m_rect.left;
        sumY += control->m_rect.top;
    }
    *out = RECT{sumX, sumY, sumX + GetWidth(), sumY + GetHeight()};
    return out;
}

void CControl::DoPaint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_prePaint != nullptr) {
        m_prePaint(this, dc, clip, x, y);
    }
    Paint(dc, clip, x, y);
    if (m_postPaint != nullptr) {
        m_postPaint(this, dc, clip, x, y);
    }
}

// The id obtained may be higher than baseId, so KillTimer needs the returned value.
UINT CControl::SetTimer(UINT baseId, UINT elapse)
{
    return StartControlTimer(this, baseId, elapse);
}

void CControl::KillTimer(UINT id)
{
    StopControlTimer(id);
}

// Subtracts each level's position and adds back its parent's scroll. For a child at top 50 in a
// root at top 100 scrolled by 30, with no child offset, window y 130 becomes 130 - 50 + 30 - 100 =
// 10.
POINT* CControl::WindowToLocal(POINT* out, const POINT* in)
{
    POINT point = *in;
    for (CControl* control = this; control != nullptr; control = control->m_parent) {
        point.x -= control->m_rect.left;
        point.y -= control->m_rect.top;
        CControl* parent = control->m_parent;
        if (parent != nullptr) {
            point.x += parent->GetScrollX();
            point.y += parent->GetScrollY();
            POINT offset{};
            parent->GetChildOffset(&offset, control);
            point.x -= offset.x;
            point.y -= offset.y;
        }
    }
    *out = point;
    return out;
}

// Applies the terms of WindowToLocal with opposite signs, so the two must change together: 10 goes
// back to 10 + 50 - 30 + 100 = 130.
POINT* CControl::LocalToWindow(POINT* out, const POINT* in)
{
    POINT point = *in;
    for (CControl* control = this; control != nullptr; control = control->m_parent) {
        point.x += control->m_rect.left;
        point.y += control->m_rect.top;
        CControl* parent = control->m_parent;
        if (parent != nullptr) {
            point.x -= parent->GetScrollX();
            point.y -= parent->GetScrollY();
            POINT offset{};
            parent->GetChildOffset(&offset, control);
            point.x += offset.x;
            point.y += offset.y;
        }
    }
    *out = point;
    return out;
}

void CControl::Invalidate()
{
    HWND window = GetMainWindow();
    if (window == nullptr) {
        return;
    }
    RECT screen{};
    GetScreenRect(&screen);
    RECT client{};
    ::GetClientRect(window, &client);
    RECT area{};
    // IntersectRect returns false when nothing overlaps, so a control scrolled out of the client
    // area asks for no repaint.
    if (::IntersectRect(&area, &screen, &client)) {
        ::InvalidateRect(window, &area, FALSE);
    }
}

void CControl::RedrawNow()
{
    if (IScreenHost* host = GetScreenHost()) {
        host->RedrawControl(this);
    }
}
