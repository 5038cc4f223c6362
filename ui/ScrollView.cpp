/*
 * Scrolls one content control by changing m_offset, which the pen handlers, the animation and
 * painting share. A drag derives the offset from where it began, and lifting the pen starts a
 * fling, starts a bounce or ends the scroll. Each animation tick adds the distance of the current
 * motion to m_startOffset, so a change of motion has to renew the start offset and the stopwatch
 * together. Redraw then shifts the pixels already painted or, failing that, invalidates the view;
 * m_shownOffset and m_shownKnown record what those pixels show.
 */
#include "ui/ScrollView.h"

#include "ui/OffscreenDC.h"
#include "ui/PenCapture.h"
#include "ui/ScreenHost.h"
#include "ui/ScrollIndicator.h"

#include "platform/Rect.h"

namespace {

// The pen's run, from offset 0, that reaches the offset: twice the part past either end.
int GetPenRun(int offset, int last)
{
    // With last 1000, offset -30 needs a run of -60 and offset 1040 a run of 1080.
    if (offset < 0) {
        return offset * 2;
    }
    return offset > last ? last + (offset - last) * 2 : offset;
}

// The offset a pen run reaches (halves toward zero).
int GetRunOffset(int run, int last)
{
    // Undoes GetPenRun: run 1080 gives 1040 again. An odd run past an end loses its half pixel, as
    // -61 gives -30.
    if (run < 0) {
        return run / 2;
    }
    return run > last ? last + (run - last) / 2 : run;
}

} // namespace

CScrollView::CScrollView()
{
    // MoveShownContent works in this mode only; in the others a changed offset repaints the whole
    // view.
    m_paintMode = PAINT_OFFSCREEN;
}

CScrollView::~CScrollView()
{
    if (m_timerId != 0) {
        KillTimer(m_timerId);
        m_timerId = 0;
    }
    // The links are cut only where they still point to this view. Both objects are read here, so
    // neither may be deleted earlier while the view still refers to it.
    if (m_content != nullptr && m_content->m_parent == this) {
        m_content->m_parent = nullptr;
    }
    if (m_indicator != nullptr && m_indicator->m_view == this) {
        m_indicator->m_view = nullptr;
    }
}

int CScrollView::GetScrollY()
{
    return m_offset;
}

void CScrollView::SetContent(CControl* content)
{
    m_content = content;
    if (content != nullptr) {
        content->m_parent = this;
    }
}

void CScrollView::Release()
{
    // Killed directly rather than through StopScrollTimer, so that no fade of the indicator starts
    // during a release.
    if (m_timerId != 0) {
        KillTimer(m_timerId);
        m_timerId = 0;
    }
    if (m_content != nullptr) {
        m_content->Release();
        // Once forgotten, the content is no longer touched by the destructor, so the owner may
        // delete it before the view.
        m_content = nullptr;
    }
    CWidget::Release();
}

// Geometry.

int CScrollView::GetLastPosition() const
{
    const int contentHeight = m_content != nullptr ? m_content->GetHeight() : 0;
    // Negative for a content shorter than the view: 300 rows in a view of 400 give -100.
    return contentHeight - GetHeight();
}

int CScrollView::IsPastEnd()
{
    if (m_offset < 0) {
        return -1;
    }
    return m_offset > GetLastPosition() ? 1 : 0;
}

int CScrollView::IsPastEndByHalf()
{
    // In a view of 400 over 1000 rows the last position is 600, so the limits are -200 and 800.
    const int slack = GetHeight() / 2;
    if (m_offset < -slack) {
        return -1;
    }
    return m_offset > GetLastPosition() + slack ? 1 : 0;
}

bool CScrollView::CanScroll() const
{
    // Equal heights leave nothing to scroll, so the comparison is strict.
    return m_passThrough == 0 && m_content != nullptr && GetHeight() < m_content->GetHeight();
}

CWidget* CScrollView::GetPenContent() const
{
    if (m_content == nullptr || !m_content->AcceptsInput()) {
        return nullptr;
    }
    // The pen handlers are members of CWidget, so a content of another type is treated like a
    // disabled one.
    auto* widget = dynamic_cast<CWidget*>(m_content);
    if (widget == nullptr || widget->GetState() == WIDGET_DISABLED) {
        return nullptr;
    }
    return widget;
}

int CScrollView::ForwardToContent(int (CWidget::*handler)(const POINT*), const POINT* point)
{
    if (m_content == nullptr || !m_content->AcceptsInput()) {
        // With 0 the callers stop as well: a content that takes no input does not make an
        // unscrollable view start a drag.
        return 0;
    }
    CWidget* content = GetPenContent();
    if (content == nullptr) {
        return -1; // a disabled content: the view handles the pen itself
    }
    const POINT local{point->x - m_content->m_rect.left, point->y - m_content->m_rect.top};
    // The handlers are virtual, so the call reaches the content's override. Callers take any
    // negative result as leave to handle the pen themselves.
    return (content->*handler)(&local);
}

int CScrollView::DeliverScrolled(int (CWidget::*handler)(const POINT*), const POINT* point)
{
    CWidget* content = GetPenContent();
    if (content == nullptr) {
        return 1;
    }
    // Pen y 50 at offset 300 means row 350 of a content placed at 0.
    const POINT local{point->x - m_content->m_rect.left, point->y + m_offset - m_content->m_rect.top};
    return (content->*handler)(&local);
}

// Timer and state.

bool CScrollView::StartScrollTimer()
{
    // A running timer is kept, so a new motion can replace the current one in mid-animation.
    if (m_timerId == 0) {
        m_timerId = SetTimer(kAnimationTimerBase, kAnimationPeriod);
    }
    return m_timerId != 0;
}

void CScrollView::StopScrollTimer()
{
    // Returning early also means that the fade starts only where an animation was running.
    if (m_timerId == 0) {
        return;
    }
    KillTimer(m_timerId);
    m_timerId = 0;
    if (m_indicator != nullptr) {
        m_indicator->StartFade();
    }
}

void CScrollView::SetScrollState(int state)
{
    m_dragState = state;
    switch (state) {
    case SCROLL_IDLE:
        m_stopwatch.Start();
        m_flick.ClearSamples();
        StopScrollTimer();
        break;
    case SCROLL_TRACKING:
        StopScrollTimer();
        break;
    case SCROLL_ANIMATING:
        m_stopwatch.Start();
        StartScrollTimer();
        m_animationKind = SCROLL_FLING;
        break;
    default:
        break;
    }
}

void CScrollView::Redraw()
{
    if (m_redrawNow != 0) {
        RedrawNow();
    } else if (!MoveShownContent()) {
        Invalidate();
    }
}

bool CScrollView::MoveShownContent()
{
    IScreenHost* host = GetScreenHost();
    const int moved = m_offset - m_shownOffset;
    // An unchanged offset is refused too; Redraw then invalidates the view, which is how a
    // pen-down brings up the indicator.
    if (host == nullptr || !m_shownKnown || moved == 0 || m_paintMode != PAINT_OFFSCREEN ||
        m_content == nullptr) {
        return false;
    }
    // The bar is blended over the content: where it was, its pixels move with the content; it
    // is painted again there and where it goes.
    RECT bars[2]{};
    int barCount = 0;
    if (m_indicator != nullptr && m_indicator->m_state != INDICATOR_HIDDEN) {
        RECT screen{};
        GetScreenRect(&screen);
        const int left = screen.left + m_indicator->m_rect.left;
        const int top = screen.top + m_indicator->m_rect.top;
        // Copied before UpdateBar overwrites it with the bar for the new offset.
        bars[0] = m_indicator->m_bar;
        ::OffsetRect(&bars[0], left, top - moved);
        m_indicator->UpdateBar();
        bars[1] = m_indicator->m_bar;
        ::OffsetRect(&bars[1], left, top);
        barCount = 2;
    }
    const int painted = m_shownOffset;
    // Set before the call because the host paints the uncovered rows during it. If Paint saw the
    // old value there, it would take the strip for a partial paint at another offset and clear
    // m_shownKnown. A refusal puts the old value back.
    m_shownOffset = m_offset;
    // Going from offset 100 to 130 moves the pixels by -30, that is, up.
    if (host->ScrollControl(this, -moved, bars, barCount)) {
        return true;
    }
    m_shownOffset = painted;
    return false;
}

void CScrollView::ShowIndicator()
{
    if (m_indicator != nullptr) {
        m_indicator->Show();
    }
}

void CScrollView::BeginDrag(int penY)
{
    m_dragStartY = penY;
    m_startOffset = m_offset;
}

int CScrollView::GetDraggedOffset(int delta) const
{
    // Content shorter than the view (a view that scrolls anyway) has no room between its ends.
    const int last = GetLastPosition() > 0 ? GetLastPosition() : 0;
    // The start offset becomes pen travel first, so a drag that begins past an end goes on without
    // a jump. With last 1000, a start at 980 and a delta of 60 give run 1040 and offset 1020.
    return GetRunOffset(GetPenRun(m_startOffset, last) + delta, last);
}

void CScrollView::StartTracking(int penY)
{
    SetCaptureControl(this);
    m_dragState = SCROLL_TRACKING;
    BeginDrag(penY);
}

bool CScrollView::LeftWhileHolding(const POINT* point)
{
    RECT client{};
    GetClientRect(&client);
    if (!::PtInRect(&client, *point) && GetCaptureControl() == this) {
        ReleaseCaptureControl(this);
        return true;
    }
    // The drag keeps the pen when it leaves the view, so that its end is not lost.
    if (GetCaptureControl() != this) {
        SetCaptureControl(this);
    }
    return false;
}

void CScrollView::AddMoveSample(int delta)
{
    m_flick.AddSample(delta, static_cast<int>(m_stopwatch.ElapsedMs()));
}

void CScrollView::LetGoOfCapture()
{
    if (GetCaptureControl() == this) {
        ReleaseCaptureControl(this);
    }
}

void CScrollView::StartAnimation(int kind)
{
    m_dragState = SCROLL_ANIMATING;
    m_stopwatch.Start();
    StartScrollTimer();
    m_animationKind = kind;
    m_startOffset = m_offset;
}

bool CScrollView::StartFling(int delta)
{
    if (m_flick.ComputeFlick(delta, static_cast<int>(m_stopwatch.ElapsedMs())) == 0) {
        return false;
    }
    StartAnimation(SCROLL_FLING);
    Redraw();
    return true;
}

int CScrollView::GetNearerEnd() const
{
    // Meant for an offset past an end; one between the ends would also yield the last position.
    return m_offset < 0 ? 0 : GetLastPosition();
}

void CScrollView::StartBounce()
{
    StartAnimation(SCROLL_TO);
    m_scrollTo.StartScrollTo(m_offset, GetNearerEnd());
    m_scrollTo.SetStartTime(0);
}

void CScrollView::SwitchToBounce(int startSeconds)
{
    // OnTimer calls this while the timer runs, so only the motion, its start offset and the
    // stopwatch are renewed.
    m_animationKind = SCROLL_TO;
    m_scrollTo.StartScrollTo(m_offset, GetNearerEnd());
    m_startOffset = m_offset;
    m_stopwatch.Start();
    m_scrollTo.SetStartTime(startSeconds);
}

void CScrollView::FinishScroll()
{
    // The view is idle before the content is told, so a scroll that the content starts from
    // OnScrollEnd is not stopped again. The content must not delete the view there, since OnTimer
    // still calls Redraw afterwards.
    SetScrollState(SCROLL_IDLE);
    if (m_content != nullptr) {
        m_content->OnScrollEnd(m_offset);
    }
}

// The pen.

int CScrollView::OnPenDown(const POINT* point)
{
    m_lastPen = *point;
    if (!CanScroll()) {
        const int handled = ForwardToContent(&CWidget::OnPenDown, point);
        if (handled >= 0) {
            return handled;
        }
    }
    if (m_dragState == SCROLL_ANIMATING) {
        // A touch stops the animation and does not press what lies under the pen.
        SetCaptureControl(this);
    } else {
        DeliverScrolled(&CWidget::OnPenDown, point);
    }
    // Sample times count from the pen-down, with a first sample of no travel at time 0.
    m_stopwatch.Start();
    m_flick.ClearSamples();
    BeginDrag(point->y);
    ShowIndicator();
    m_flick.AddSample(0, 0);
    m_dragState = SCROLL_TRACKING;
    StopScrollTimer();
    Redraw();
    return 1;
}

int CScrollView::OnPenMove(const POINT* point)
{
    m_lastPen = *point;
    if (m_penMoveDrives == 0 && !CanScroll()) {
        const int handled = ForwardToContent(&CWidget::OnPenMove, point);
        if (handled >= 0) {
            return handled;
        }
    }
    switch (m_dragState) {
    case SCROLL_IDLE:
        StartTracking(point->y);
        break;
    case SCROLL_TRACKING: {
        // Leaving the view while it holds the pen ends the drag as if the pen were lifted at this
        // point, so a fling or bounce can follow.
        if (LeftWhileHolding(point)) {
            return OnPenUp(&m_lastPen);
        }
        m_offset = GetDraggedOffset(m_dragStartY - point->y);
        ShowIndicator();
        // Samples hold the offset's travel, not the pen's, so the half speed past an end carries
        // over into the fling.
        AddMoveSample(m_offset - m_startOffset);
        break;
    }
    case SCROLL_ANIMATING:
        m_dragState = SCROLL_TRACKING;
        StopScrollTimer();
        break;
    default:
        break;
    }
    Redraw();
    m_lastPen = *point;
    return 1;
}

int CScrollView::OnPenUp(const POINT* point)
{
    if (!CanScroll()) {
        const int handled = ForwardToContent(&CWidget::OnPenUp, point);
        if (handled >= 0) {
            return handled;
        }
    }
    switch (m_dragState) {
    case SCROLL_IDLE:
        return DeliverScrolled(&CWidget::OnPenUp, point);
    case SCROLL_TRACKING: {
        LetGoOfCapture();
        m_offset = GetDraggedOffset(m_dragStartY - point->y);
        // Tried before the bounce even past an end; a fling that heads further out from there is
        // braked by OnTimer.
        if (StartFling(m_offset - m_startOffset)) {
            break;
        }
        if (IsPastEnd() != 0) {
            StartBounce();
        } else {
            FinishScroll();
        }
        break;
    }
    default:
        break;
    }
    return 1;
}

// The animation.

void CScrollView::OnTimer(UINT id)
{
    if (!IsAnimationTimer(id)) {
        return;
    }
    const int elapsed = static_cast<int>(m_stopwatch.ElapsedMs());
    int milliseconds = elapsed;
    int finished = 0;
    switch (m_animationKind) {
    case SCROLL_FLING:
        m_offset = m_startOffset + m_flick.Advance(&milliseconds, &finished);
        // A fling that stops between the ends is finished, while one that stops past an end still
        // has to come back.
        if (finished != 0 && IsPastEnd() != 0) {
            SwitchToBounce(0);
        } else if (finished != 0) {
            FinishScroll();
        } else if (IsMovingOut()) {
            // The brake starts from the fling's speed now.
            m_brake.StartBrake(m_flick, elapsed);
            m_stopwatch.Start();
            m_brake.SetStartTime(0);
            m_animationKind = SCROLL_BRAKE;
            m_startOffset = m_offset;
        }
        break;
    case SCROLL_BRAKE:
        m_offset = m_startOffset + m_brake.Advance(&milliseconds, &finished);
        // The brake gives way to the bounce when it has stopped or has gone half a view past an
        // end, whichever comes first.
        if (finished != 0 || IsPastEndByHalf() != 0) {
            SwitchToBounce(milliseconds);
        }
        break;
    case SCROLL_TO:
        m_offset = m_startOffset + m_scrollTo.Advance(&milliseconds, &finished);
        if (finished != 0) {
            FinishScroll();
        }
        break;
    default:
        break;
    }
    // Also needed after the last tick, since FinishScroll draws nothing itself.
    Redraw();
}

bool CScrollView::IsMovingOut()
{
    const int end = IsPastEnd();
    const double velocity = m_flick.m_velocity.ToDouble();
    return (end > 0 && velocity > 0) || (end < 0 && velocity < 0);
}

void CScrollView::ScrollTo(int position)
{
    const int last = GetLastPosition();
    StartScrollToward(position < last ? position : last);
}

void CScrollView::StartScrollToward(int position)
{
    m_animationKind = SCROLL_TO;
    m_scrollTo.StartScrollTo(m_offset, position);
    // Advance yields the distance from the start given to StartScrollTo, so this must be the same
    // offset.
    m_startOffset = m_offset;
    m_stopwatch.Start();
    m_scrollTo.SetStartTime(0);
    StartScrollTimer();
}

// Painting.

bool CScrollView::GetPaintArea(const RECT* clip, int x, int y, RECT* area) const
{
    RECT client{};
    GetClientRect(&client);
    ::OffsetRect(&client, x, y);
    return ::IntersectRect(area, &client, clip) != FALSE;
}

void CScrollView::PaintContent(CDC* dc, const RECT& area, int x, int y, int offset)
{
    if (m_content == nullptr) {
        return;
    }
    COffscreenDC memory(*dc, area);
    if (m_paintMode != PAINT_OFFSCREEN) {
        memory.CopyFromTarget(area);
    }
    // At offset 300 the content's top is drawn 300 pixels above the view's, which puts its row 300
    // in the view's first line.
    m_content->DoPaint(&memory, &area, x + m_content->m_rect.left, y + m_content->m_rect.top - offset);
}

void CScrollView::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    RECT area{};
    if (!GetPaintArea(clip, x, y, &area)) {
        return;
    }
    PaintContent(dc, area, x, y, m_offset);
    RECT whole{};
    GetClientRect(&whole);
    ::OffsetRect(&whole, x, y);
    // Only a paint of the whole view proves that all its pixels show one offset. A partial paint
    // at the offset already shown changes nothing.
    if (::EqualRect(&area, &whole)) {
        m_shownOffset = m_offset;
        m_shownKnown = true;
    } else if (m_offset != m_shownOffset) {
        // Only part of the view shows this offset.
        m_shownKnown = false;
    }
    // Painted after the content because the bar is blended over it.
    if (m_indicator != nullptr && m_paintMode != PAINT_DIRECT) {
        m_indicator->UpdateBar();
        m_indicator->DoPaint(dc, &area, x + m_indicator->m_rect.left, y + m_indicator->m_rect.top);
    }
}
