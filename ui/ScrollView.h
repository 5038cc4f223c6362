// CScrollView: shows one content control moved up by a vertical offset. The member drags it with
// the pen (at half speed past either end), flings it (it slows by 1000 px/s2, brakes harder once
// it runs past an end, and bounces back to the end in half a second) and the program scrolls it
// with ScrollTo. The content is told where a scroll came to rest through OnScrollEnd.
//
// When the content is not taller than the view, or the pass-through flag is set, the pen goes to
// the content and the view never scrolls. A touch while the view animates stops the animation
// and does not reach the content; a touch on an idle view reaches the content at the point under
// the pen.
//
// The animation runs on a program timer (base 1000, every millisecond or as often as timers are
// delivered); each tick computes the offset from the stopwatch, so the motion does not depend on
// the tick rate. UI thread only.
//
// A new offset moves what is already drawn and paints only the rows that come into view (and the
// indicator's bar where it was and where it goes), when the view draws its content through its
// own off-screen bitmap and the screen host finds the view's pixels as it last painted them;
// otherwise the whole view is painted again.
#pragma once

#include "ui/FlickTracker.h"
#include "ui/Stopwatch.h"
#include "ui/Widget.h"

class CScrollIndicator;

enum EScrollState
{
    SCROLL_IDLE = 0,
    SCROLL_TRACKING = 1,
    SCROLL_ANIMATING = 2,
};

enum EScrollAnimation
{
    SCROLL_FLING = 0,
    SCROLL_BRAKE = 1,
    SCROLL_TO = 2, // also the bounce back to an end
};

class CScrollView : public CWidget
{
public:
    static constexpr UINT kAnimationTimerBase = 1000;
    static constexpr UINT kAnimationPeriod = 1;

    CScrollView();
    ~CScrollView() override;

    int GetScrollY() override;
    // The control the view scrolls (made and deleted by the owner), its parent from now on; null
    // for none.
    void SetContent(CControl* content);
    // Kills the animation, releases the content (which is not deleted) and forgets it.
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;
    // An animated scroll to the position (never past the last position; a negative one is
    // reached as it is).
    virtual void ScrollTo(int position);

    // Starts the animation timer unless one runs; whether a timer runs.
    bool StartScrollTimer();
    // Kills a running animation timer and lets the indicator fade.
    void StopScrollTimer();
    // -1 above the top, 1 below the last position, else 0.
    int IsPastEnd();
    // The same with half a view's height of slack.
    int IsPastEndByHalf();
    void SetScrollState(int state);

    // The offset of the last position: content height minus view height.
    int GetLastPosition() const;
    int GetScrollState() const { return m_dragState; }
    int GetAnimationKind() const { return m_animationKind; }
    bool HasScrollTimer() const { return m_timerId != 0; }
    // Whether the timer id is the running animation's.
    bool IsAnimationTimer(UINT id) const { return m_timerId != 0 && id == m_timerId; }

    CControl* m_content = nullptr;           // not owned: the owner creates it and deletes it
    int m_offset = 0;                        // the content row at the view's top
    int m_passThrough = 0;                   // owner-set: the pen goes to the content, no scrolling
    int m_redrawNow = 0;                     // owner-set: every change is drawn at once
    int m_penMoveDrives = 0;                 // owner-set: pen moves always drive the view
    CScrollIndicator* m_indicator = nullptr; // not owned: made over the view by the owner

protected:
    // Whether the pen should go to the content instead of scrolling the view.
    bool CanScroll() const;
    // The content when it takes the pen (accepts input and is not disabled), else null.
    CWidget* GetPenContent() const;
    // The content's answer to a pen event it is handed (point relative to the view), or -1 when
    // the view handles the event itself.
    int ForwardToContent(int (CWidget::*handler)(const POINT*), const POINT* point);
    // The content's pen-down or pen-up at the scrolled point (its result).
    int DeliverScrolled(int (CWidget::*handler)(const POINT*), const POINT* point);
    void BeginDrag(int penY);
    // Where the drag puts the offset when the pen has moved delta pixels since it started: the
    // content follows the pen between the ends and moves at half the pen's speed past either end.
    int GetDraggedOffset(int delta) const;
    // Idle: the view takes the pen and starts following it.
    void StartTracking(int penY);
    // A tracking move out of the view while the view holds the pen: the pen is let go (true).
    // Otherwise the view makes sure it holds the pen (false).
    bool LeftWhileHolding(const POINT* point);
    void AddMoveSample(int delta);
    // Lets the pen capture go when the view holds it.
    void LetGoOfCapture();
    void ShowIndicator();
    void Redraw();
    // Moves what is drawn from the offset last painted to the offset now (IScreenHost::
    // ScrollControl); false when it cannot, with nothing done.
    bool MoveShownContent();
    // Starts the fling from the tracked samples; false when the pen was too slow.
    bool StartFling(int delta);
    void StartAnimation(int kind);
    // Back to the nearer end in half a second: from the pen-up, or from a fling or brake that
    // ends past an end (the bounce then starts at the given whole seconds).
    void StartBounce();
    void SwitchToBounce(int startSeconds);
    int GetNearerEnd() const;
    // Past an end and the fling still heading further out.
    bool IsMovingOut();
    // The scroll-to animation from the offset to the position, without a limit.
    void StartScrollToward(int position);
    // The scroll came to rest: idle, timer stopped, the content told.
    void FinishScroll();
    // The view's area at (x, y) cut by the clip; false when nothing of it is to be painted.
    bool GetPaintArea(const RECT* clip, int x, int y, RECT* area) const;
    // Draws the content as if the offset were the given one, cut to the area. Every paint mode
    // draws through an off-screen bitmap over the area, so nothing lands outside it; modes 0 and 2
    // start that bitmap as a copy of what the target shows.
    void PaintContent(CDC* dc, const RECT& area, int x, int y, int offset);

    CFlickTracker m_flick; // the samples of a drag, and the fling
    CTimedMotion m_brake;
    CTimedMotion m_scrollTo; // also the bounce
    CStopwatch m_stopwatch;
    int m_dragState = SCROLL_IDLE;
    UINT m_timerId = 0;
    int m_animationKind = SCROLL_FLING;
    int m_dragStartY = 0;
    int m_startOffset = 0;
    POINT m_lastPen{};
    // The offset the whole view was last painted at, while what it shows is known to be that.
    int m_shownOffset = 0;
    bool m_shownKnown = false;
};
