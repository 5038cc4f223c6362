// CControl: the base of everything drawn on a screen. The program draws every control itself into
// the one main window; a control is a rectangle in its parent's coordinates with an id, a paint
// operation and the virtual operations through which containers, the pen router, the timers and
// the screen navigation manager talk to it.
//
// Positions: a control's rectangle is relative to its parent's top-left corner (right and bottom
// exclusive). Three conversions exist and differ on purpose:
// - GetScreenRect: main-window positions with the ancestors' scroll offsets, without child offsets
//   (for invalidation and immediate redraws);
// - WindowToLocal / LocalToWindow: both scroll and child offsets (for the pen);
// - GetWindowOrigin / GetAbsoluteRect: neither; the first leaves out the root's own position.
//
// Lifecycle: constructed (id 0), created by one of the create operations (rectangle, id,
// OnCreate), placed in a container, released (id 0 again, focus dropped), deleted by its owner.
// Releasing a control neither kills its timers nor frees the pen capture: an owner kills the
// timers it started first. A deleted control is forgotten by the timer table, the focus, the
// capture and the popups it opened, so that nothing reaches it afterwards. UI thread only, except SetTimer
// (see ControlTimers.h).
#pragma once

#include "ui/UiObject.h"

#include "platform/Dc.h"
#include "platform/Types.h"

#include <cstdint>

class CControl;

// Called before or after a control's Paint with the same arguments.
using PaintCallback = void (*)(CControl* control, CDC* dc, const RECT* clip, int x, int y);

// How a container paints a child (CContainer::Paint).
enum EPaintMode
{
    PAINT_DIRECT = 0,    // straight into the container's device context
    PAINT_OFFSCREEN = 1, // into an off-screen bitmap, then copied out
    PAINT_OVER_COPY = 2, // into an off-screen bitmap holding a copy of what lies under the child
};

class CControl : public CUiObject
{
public:
    CControl() = default;
    ~CControl() override;
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;

    // Whether the pen router may deliver pen events (widgets say yes).
    virtual bool AcceptsInput();
    virtual int GetScrollY();
    virtual int GetScrollX();
    // Where the child's content is shifted inside this control; (0, 0) here.
    virtual POINT* GetChildOffset(POINT* out, CControl* child);
    // Called by every create operation once the id and rectangle are set; the result is ignored.
    virtual bool OnCreate();
    // Clears the id and drops the program's focus when this control holds it.
    virtual void Release();
    // Draws the control with its top-left corner at (x, y) of dc; clip is the part to draw, in
    // the same positions, already cut to the control's area. Here a placeholder: a rectangle with
    // the id in it.
    virtual void Paint(CDC* dc, const RECT* clip, int x, int y);
    // Told right after the visible flag was changed by an owner that cares.
    virtual void OnShow(bool visible);
    virtual void OnTimer(UINT id);
    // A plain child given no function (a button, a check box) tells the toolkit container it stands
    // in; here passed on unchanged. Owners outside the toolkit use the controls' typed callbacks.
    virtual void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b);
    virtual void OnScrollEnd(int offset);
    virtual void OnEditDone(int value);
    virtual RECT* GetScreenRect(RECT* out);
    // Told when the control gains (true) or loses (false) the program's focus; image buttons also
    // tell their parent their pressed state through it.
    virtual void SetFocus(bool focused);
    // Adds the offset of this control's top-left within the root to x and y.
    virtual void GetOrigin(int* x, int* y);

    // Create operations: set the rectangle and the id, run OnCreate, return true. None of them
    // adds the control to a container.
    bool Create(int id, int x, int y, int width, int height);
    bool CreateFromRect(int id, const RECT* rect);
    bool CreateAutoId(int x, int y, int width, int height);
    bool CreateFromRectAutoId(const RECT* rect);
    // The main window's client rectangle as read when the window was made, and the next automatic
    // id.
    bool CreateFullScreen();

    RECT* GetClientRect(RECT* out) const;
    void GetWindowOrigin(int* x, int* y);
    RECT* GetAbsoluteRect(RECT* out) const;
    // Pre-paint callback, Paint, post-paint callback.
    void DoPaint(CDC* dc, const RECT* clip, int x, int y);

    int GetWidth() const { return m_rect.right - m_rect.left; }
    int GetHeight() const { return m_rect.bottom - m_rect.top; }

    // Program timers of the main window delivered to this control's OnTimer: the first free id at
    // or above baseId; 0 when the system refused the timer.
    UINT SetTimer(UINT baseId, UINT elapse);
    // Stops the timer with that id, whichever control it belongs to; unknown ids are ignored.
    void KillTimer(UINT id);

    // Main-window point to a point relative to this control, and back.
    POINT* WindowToLocal(POINT* out, const POINT* in);
    POINT* LocalToWindow(POINT* out, const POINT* in);

    // Asks for a repaint of the control's screen area later, in the main window's WM_PAINT.
    void Invalidate();
    // Repaints the control at once through the screen navigation manager (nothing while busy).
    void RedrawNow();

    // The next automatic id (10000 in a fresh program), used and counted on.
    static int TakeAutoId();

    RECT m_rect{};                      // relative to the parent
    CControl* m_parent = nullptr;       // not owned: the container holding this control
    int m_id = 0;                       // 0: not created
    int m_tag = 0;                      // free for the owner
    int m_visible = 1;                  // 0: neither painted nor given the pen
    int m_paintMode = PAINT_DIRECT;     // EPaintMode
    PaintCallback m_prePaint = nullptr; // called before Paint
    PaintCallback m_postPaint = nullptr;
    int m_inputBlocked = 0; // set on the top page while a screen transition is pending
};
