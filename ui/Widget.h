// CWidget: a control that takes the pen. A press captures the pen and shows the pressed state;
// moving more than 20 pixels from where the press started (on either axis) or out of the touch
// area cancels it; lifting the pen on a press that was not cancelled takes the focus and posts a
// click that reaches OnClick after the pen message has returned (ControlClick.h).
//
// Pen points are relative to the widget itself. The touch rectangle, relative to the parent,
// widens the area that takes the pen; all four 0 means the control's rectangle.
#pragma once

#include "ui/Control.h"

enum EWidgetState
{
    WIDGET_NORMAL = 0,
    WIDGET_PRESSED = 1,
    WIDGET_SELECTED = 2,
    WIDGET_DISABLED = 3, // pen routing never delivers to a disabled widget
};

class CWidget : public CControl
{
public:
    // How far the pen may move from where the press started before the press is cancelled.
    static constexpr int kPressTolerance = 20;

    CWidget();
    ~CWidget() override;

    bool AcceptsInput() override;

    // Each returns non-zero when the event was handled.
    virtual int OnPenDown(const POINT* point);
    virtual int OnPenMove(const POINT* point);
    virtual int OnPenUp(const POINT* point);
    // The click posted by a release, delivered by the main window.
    virtual void OnClick();
    virtual int GetState();
    // Told when a press starts (true) or ends or is cancelled (false).
    virtual void OnPressedChanged(bool pressed);

    // The area that takes the pen, relative to the parent.
    RECT* GetHitRect(RECT* out) const;
    // The same area relative to the widget itself.
    RECT* GetTouchRect(RECT* out) const;
    // The touch area becomes the current rectangle grown by margin on every side.
    void SetTouchMargin(int margin);

    int m_state = WIDGET_NORMAL; // EWidgetState
    POINT m_penDown{};           // where the current press started, relative to the widget
    RECT m_touchRect{};          // relative to the parent; all 0: the rectangle is used

private:
    bool HasTouchRect() const;
    void EndPress();
};
