/*
 * Computes a bar from the linked scroll view's height, content and offset, and blends it with an
 * alpha that a timer lowers. Show restores full alpha and stops a fade, while StartFade only
 * starts the timer and leaves the lowering to OnTimer. Paint draws the stored rectangle, so
 * UpdateBar has to run first whenever the offset has changed.
 */
#include "ui/ScrollIndicator.h"

#include "ui/ControlDrawing.h"
#include "ui/ScrollView.h"

#include "platform/Rect.h"

CScrollIndicator::~CScrollIndicator()
{
    StopFade();
}

void CScrollIndicator::StopFade()
{
    if (m_fadeTimerId != 0) {
        KillTimer(m_fadeTimerId);
        m_fadeTimerId = 0;
    }
}

void CScrollIndicator::Show()
{
    m_state = INDICATOR_SHOWN;
    m_alpha = 255;
    StopFade();
}

void CScrollIndicator::StartFade()
{
    if (m_fadeTimerId == 0) {
        m_fadeTimerId = SetTimer(kFadeTimerBase, kFadePeriod);
    }
}

void CScrollIndicator::OnTimer(UINT /*id*/)
{
    if (m_state != INDICATOR_SHOWN) {
        return;
    }
    // From 255 the alpha is 5 after 25 ticks; the 26th would make it -5, so it is held at 0 and
    // the fade ends after about 1.3 seconds.
    m_alpha -= kFadeStep;
    if (m_alpha <= 0) {
        m_alpha = 0;
        m_state = INDICATOR_HIDDEN;
        StopFade();
    }
    if (m_view != nullptr) {
        m_view->Invalidate();
    }
}

int CScrollIndicator::GetContentHeight() const
{
    if (m_view == nullptr || m_view->m_content == nullptr) {
        return 0;
    }
    return m_view->m_content->GetHeight();
}

int CScrollIndicator::BarLength() const
{
    const int viewHeight = m_view != nullptr ? m_view->GetHeight() : 0;
    const int contentHeight = GetContentHeight();
    if (contentHeight <= viewHeight) {
        return viewHeight;
    }
    // A view of 400 over 1200 rows gives 400 x 400 / 800 = 200.
    return static_cast<int>(static_cast<double>(viewHeight) * viewHeight / (contentHeight - viewHeight));
}

int CScrollIndicator::BarTop(int length) const
{
    const int viewHeight = m_view != nullptr ? m_view->GetHeight() : 0;
    const int contentHeight = GetContentHeight();
    if (contentHeight <= viewHeight) {
        return 0; // nothing to scroll: the bar stands at the top
    }
    // With that bar of 200, offset 400 gives 200 x 400 / 800 = 100.
    return static_cast<int>(static_cast<double>(viewHeight - length) * m_view->m_offset /
                            (contentHeight - viewHeight));
}

void CScrollIndicator::UpdateBar()
{
    const int viewHeight = m_view != nullptr ? m_view->GetHeight() : 0;
    const int length = BarLength();
    const int top = BarTop(length);
    const int bottom = top + length;
    // Past the last position the bar is cut: at offset 900 its top is 225 and its bottom 400, not
    // 425.
    m_bar = RECT{0, top, kBarWidth, bottom < viewHeight ? bottom : viewHeight};
}

void CScrollIndicator::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_state == INDICATOR_HIDDEN || m_bar.bottom < m_bar.top) {
        return;
    }
    RECT bar = m_bar;
    ::OffsetRect(&bar, x, y);
    RECT area{};
    if (!::IntersectRect(&area, &bar, clip)) {
        return;
    }
    BlendSolidRect(dc, area, m_color, static_cast<BYTE>(m_alpha));
}
