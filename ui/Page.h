// CPage: a container the size of the main window's client area that the screen navigation
// manager shows, stacks and removes. Screens (CScreen) and popups (message boxes, popup menus
// and lists) are pages. The manager talks to a page through the operations below; they do nothing
// here.
#pragma once

#include "ui/Container.h"

class CNavArg;

class CPage : public CContainer
{
public:
    CPage() = default;
    ~CPage() override = default;

    // The page was opened, returned to, put in place of the top page or shown as an overlay. It
    // copies what it needs from the argument (which may be null), builds its controls, and then
    // completes (or cancels) the pending transition through the screen navigation manager.
    virtual void OnArgs(CNavArg* argument);
    // True when the page becomes the top page, false when it is covered or removed.
    virtual void OnActivate(bool active);
    virtual void OnInputPanelHidden();
    virtual void OnInputPanelShown();
    // The main window received WM_ACTIVATE with this wParam.
    virtual void OnWindowActivate(WPARAM wParam);
    // A key was pressed (WM_KEYDOWN's virtual key) while the page is on top and takes input.
    virtual void OnKeyDown(UINT key);
};
