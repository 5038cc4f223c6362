// CWrapScrollView: the endless scroll view of the date picker's wheels. Its offset wraps around
// the content height (it always lies from 0 to that height), a fling runs to its natural end
// without braking or bouncing, and where the view reaches past the content's end the content is
// drawn a second time below the seam. It shows no indicator.
#pragma once

#include "ui/ScrollView.h"

class CWrapScrollView : public CScrollView
{
public:
    CWrapScrollView() = default;
    ~CWrapScrollView() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;
    // Scrolls to the position without any limit.
    void ScrollTo(int position) override;

    // The offset becomes n wrapped into 0 to the content height (0 while the content has none).
    void SetOffsetWrapped(int n);

private:
    // With the pass-through flag the pen goes to a content that takes it: its answer, else -1.
    int PassThrough(int (CWidget::*handler)(const POINT*), const POINT* point);
};
