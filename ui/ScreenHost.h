// IScreenHost: what the toolkit needs of the program's main window and navigation manager, which
// sit above it in the shell. Controls reach them only through this interface: the main window
// and its client rectangle, the top page, overlays (message boxes and other popups), completing
// the pending transition, immediate redraws and the busy state that blocks input.
//
// The shell implements it and installs it at start-up (shell/ShellHost.h). Until then, and in
// tests that install none, GetScreenHost is null and the toolkit behaves as with no main window:
// nothing is redrawn or opened and nothing is busy. UI thread only.
#pragma once

#include "platform/Types.h"

class CControl;
class CNavArg;
class CPage;

class IScreenHost
{
public:
    IScreenHost() = default;
    IScreenHost(const IScreenHost&) = delete;
    IScreenHost& operator=(const IScreenHost&) = delete;
    virtual ~IScreenHost() = default;

    // The main window, null before it exists.
    virtual HWND GetMainWindow() = 0;
    // The main window's client rectangle as read when the window was made.
    virtual RECT GetMainClientRect() = 0;

    // The top page of the navigation manager, or null.
    virtual CPage* GetTopScreen() = 0;
    // Shows the page over the others; it belongs to the navigation manager from here on (deleted
    // there when it cannot be shown). 1 when the request was posted.
    virtual int OpenOverlay(CPage* page, CNavArg* argument) = 0;
    // Closes the top overlay.
    virtual int CloseOverlay() = 0;
    // Called by the pending page when it is ready to be shown.
    virtual int CompleteTransition() = 0;
    // Paints the control at once (nothing while busy or when it is not on a shown page).
    virtual void RedrawControl(CControl* control) = 0;
    // Moves what the control shows by dy pixels (up for a negative dy) instead of painting it all
    // again: its pixels move on the back buffer, the rows that came into view and the given
    // rectangles (main-window positions, such as a bar drawn over the moving pixels) are painted
    // at once, and the control's rectangle goes to the window. False, with nothing done, unless
    // the pixels there are the control's own as it last painted them: it lies wholly in the
    // window on the top page, nothing painted after it covers it, no repaint is pending over it,
    // the program is not busy, and dy is less than its height.
    virtual bool ScrollControl(CControl* control, int dy, const RECT* repaint, int repaintCount) = 0;
    // True while the program's busy count is above 0.
    virtual bool IsBusy() = 0;
};

// The installed host, or null.
IScreenHost* GetScreenHost();
// Null uninstalls. The host must outlive every control that may ask for it.
void SetScreenHost(IScreenHost* host);
