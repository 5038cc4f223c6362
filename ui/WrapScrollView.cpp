/*
 * Scrolls content in an endless loop, its end followed by its beginning. Dragging, flicks and
 * ScrollTo all work out an offset from m_startOffset, and SetOffsetWrapped folds it back into the
 * content's height. m_dragState selects what a pen event means, and Paint adds a second copy where
 * the end of the content comes into view.
 */
#include "ui/WrapScrollView.h"

#include <cstdlib>

// For a height of 300, -40 becomes 260, 340 becomes 40 and 650 becomes 50. Exactly 300 is kept, so
// the offset ranges from 0 to the height inclusive. Missing or empty content gives 0, which also
// avoids dividing by zero.
void CWrapScrollView::SetOffsetWrapped(int n)
{
    const int height = m_content != nullptr ? m_content->GetHeight() : 0;
    if (height <= 0) {
        m_offset = 0;
        return;
    }
    if (std::abs(n) > height) {
        n %= height;
    }
    if (n < 0) {
        n += height;
    } else if (n > height) {
        n -= height;
    }
    m_offset = n;
}

// Returns -1 when pass-through is off, telling the caller to handle the event itself; the callers
// take 0 or more as the content's answer.
int CWrapScrollView::PassThrough(int (CWidget::*handler)(const POINT*), const POINT* point)
{
    if (m_passThrough == 0) {
        return -1;
    }
    return ForwardToContent(handler, point);
}

int CWrapScrollView::OnPenMove(const POINT* point)
{
    m_lastPen = *point;
    const int handled = PassThrough(&CWidget::OnPenMove, point);
    if (handled >= 0) {
        return handled;
    }
    switch (m_dragState) {
    case SCROLL_IDLE:
        StartTracking(point->y);
        break;
    case SCROLL_TRACKING: {
        if (LeftWhileHolding(point)) {
            // Ends the drag as if the pen had been lifted at this point, so it can still turn into
            // a flick.
            return OnPenUp(point);
        }
        const int delta = m_dragStartY - point->y;
        AddMoveSample(delta);
        // Measured from the start of the drag, not the last move, so wrapping does not disturb it:
        // from 290 in a height of 300, dragging 25 up gives 315, shown as 15.
        SetOffsetWrapped(m_startOffset + delta);
        break;
    }
    case SCROLL_ANIMATING:
        SetScrollState(SCROLL_TRACKING);
        break;
    default:
        break;
    }
    Redraw();
    return 1;
}

int CWrapScrollView::OnPenUp(const POINT* point)
{
    const int handled = PassThrough(&CWidget::OnPenUp, point);
    if (handled >= 0) {
        return handled;
    }
    switch (m_dragState) {
    case SCROLL_IDLE:
        DeliverScrolled(&CWidget::OnPenUp, point);
        break;
    case SCROLL_TRACKING: {
        LetGoOfCapture();
        const int delta = m_dragStartY - point->y;
        SetOffsetWrapped(m_startOffset + delta);
        if (m_flick.ComputeFlick(delta, static_cast<int>(m_stopwatch.ElapsedMs())) != 0) {
            SetScrollState(SCROLL_ANIMATING);
            // The flick's distances are added to m_startOffset in OnTimer, so it must begin where
            // the drag ended or the content would jump.
            m_startOffset = m_offset;
            Redraw();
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

void CWrapScrollView::OnTimer(UINT id)
{
    if (!IsAnimationTimer(id)) {
        return;
    }
    int milliseconds = static_cast<int>(m_stopwatch.ElapsedMs());
    int finished = 0;
    CTimedMotion& motion = m_animationKind == SCROLL_TO ? m_scrollTo : m_flick;
    // The position is set before finished is looked at, so the last step of the motion is applied
    // too.
    SetOffsetWrapped(m_startOffset + motion.Advance(&milliseconds, &finished));
    if (finished != 0) {
        FinishScroll();
    }
    Redraw();
}

void CWrapScrollView::ScrollTo(int position)
{
    StartScrollToward(position);
}

void CWrapScrollView::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    RECT area{};
    if (!GetPaintArea(clip, x, y, &area)) {
        return;
    }
    PaintContent(dc, area, x, y, m_offset);
    // Near the end the content no longer fills the view. At offset 260 with height 300 the second
    // copy is painted at -40, exactly one height after the first, so the two join without a gap.
    if (m_content != nullptr && m_offset > GetLastPosition()) {
        PaintContent(dc, area, x, y, m_offset - m_content->GetHeight());
    }
}
