// CScrollIndicator: a translucent bar over a scroll view's edge that shows where the view stands
// in its content. It is shown while the member drags and fades out (alpha down by 10 every 50
// milliseconds) once an animation has ended. The owner makes it over the view (its rectangle
// relative to the view, not a child of any container) and links the two; the view paints it.
#pragma once

#include "ui/Control.h"

class CScrollView;

enum EIndicatorState
{
    INDICATOR_SHOWN = 1,
    INDICATOR_HIDDEN = 2,
};

class CScrollIndicator : public CControl
{
public:
    static constexpr UINT kFadeTimerBase = 1;
    static constexpr UINT kFadePeriod = 50;
    static constexpr int kFadeStep = 10;
    static constexpr int kBarWidth = 15;
    static constexpr COLORREF kBarColor = 0xFFCCCC;

    CScrollIndicator() = default;
    ~CScrollIndicator() override;

    // The bar blended with the alpha, cut to the clip; nothing while hidden.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // A fade tick.
    void OnTimer(UINT id) override;

    // Shown at full strength; a running fade stops.
    void Show();
    void StartFade();
    // The bar for the view's offset now: BarLength high at BarTop, 15 wide, its bottom kept
    // within the view.
    void UpdateBar();
    // The view's height when the content is not taller, else Hv x Hv / (Hc - Hv).
    int BarLength() const;
    int BarTop(int length) const;

    CScrollView* m_view = nullptr; // not owned: the view the bar belongs to
    RECT m_bar{};                  // relative to the indicator
    COLORREF m_color = kBarColor;
    int m_alpha = 0;
    UINT m_fadeTimerId = 0;
    int m_state = INDICATOR_HIDDEN;

private:
    void StopFade();
    int GetContentHeight() const;
};
