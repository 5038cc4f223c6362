// CScreenManager: the only way screens change. It keeps the shown stack (a base page and the
// overlays above it), the history of screens the member can go back to (20 at most), a registry
// of screens that can be returned to by id and a factory that rebuilds the first screen when the
// member goes back past the history. It owns the back buffer every shown page is painted into,
// and it is where the pen enters the control tree.
//
// Every change is a transition in two halves, all on the UI thread:
// 1. A request (OpenScreen, GoBack, OpenScreenClearHistory, ReplaceTopScreen, OpenOverlay,
//    GoBackToRegistered) raises the busy count, blocks the pen to the current top page (except
//    OpenScreen and GoBackToRegistered), creates a new page full screen when its id is 0, and
//    posts WM_NAVIGATE with the request's own record.
// 2. When WM_NAVIGATE arrives (OnTransitionMessage), the target page gets OnArgs with its
//    argument; it loads what it needs and later calls CompleteTransition or CancelTransition,
//    which lower the busy count and post WM_NAVIGATE again. Only then are the stacks changed and
//    the pages told OnActivate.
// CloseOverlay is immediate (one posted message, no busy count, no blocking).
//
// One transition is pending at a time. A request whose WM_NAVIGATE arrives while another
// transition is pending waits, with its busy count raised, until that transition completes or is
// cancelled, and then begins; a completion belongs to the transition that was pending when it
// was asked for, and is dropped when that transition is over. Pages the manager removes are
// released and deleted here, and leave the registry with their deletion.
//
// The pages belong to the manager from the request on. Popups (message boxes, menus) are pages
// shown as overlays; they paint only their own area over the pages below.
#pragma once

#include "ui/UiObject.h"

#include "platform/AtlList.h"
#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/Messages.h"
#include "platform/Types.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

class CControl;
class CNavArg;
class CPage;

#define WM_NAVIGATE (WM_USER + 2)

// WM_NAVIGATE's wParam.
enum ENavigateCode
{
    NAVIGATE_OPEN = 0,
    NAVIGATE_BACK = 1,
    NAVIGATE_OPEN_CLEAR_HISTORY = 2,
    NAVIGATE_REPLACE_TOP = 3,
    NAVIGATE_COMPLETE = 5,
    NAVIGATE_CANCEL = 6,
    NAVIGATE_OPEN_OVERLAY = 7,
    NAVIGATE_CLOSE_OVERLAY = 8,
    NAVIGATE_BACK_TO_REGISTERED = 9,
};

// The transition under way.
enum ETransitionState
{
    TRANSITION_IDLE = 0,
    TRANSITION_OPEN = 1,
    TRANSITION_BACK = 2,
    TRANSITION_OPEN_CLEAR_HISTORY = 3,
    TRANSITION_REPLACE_TOP = 4,
    TRANSITION_OVERLAY = 6,
    TRANSITION_BACK_TO_REGISTERED = 8,
    TRANSITION_OPEN_HISTORY_FULL = 9,
};

// Builds the screen shown when the member goes back past the history. The user value is null or
// an argument object that outlives the factory's setting; going back hands it to the screen as
// its argument.
using HomeFactory = CPage* (*)(CNavArg* userValue, CNavArg* argument);
// Called once after the next WM_NAVIGATE message has been handled.
using TransitionDoneCallback = void (*)(void* userValue);
// Called whenever a WM_NAVIGATE message leaves the manager at rest: no transition pending and no
// request on its way.
using RestCallback = void (*)();

class CScreenManager : public CUiObject
{
public:
    static constexpr int kHistoryLimit = 20;

    // The program's manager is the one the application object embeds (GetScreenManager,
    // shell/Application.h).
    CScreenManager();
    // Deletes a back buffer that is still there; the pages are deleted by Shutdown only.
    ~CScreenManager() override;
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;

    // Requests: 1 when a message was posted. The pages are made by the caller with new and belong
    // to the manager from here on.
    int OpenScreen(CPage* screen, CNavArg* argument);
    // Back to the history entry with n entries after it (0: the most recent), deleting those and
    // the current top. With fewer than n + 1 entries the home factory's screen is opened instead
    // (OpenHomeScreen with the factory's user value); 0 when there is none.
    int GoBack(int n, CNavArg* argument);
    int OpenScreenClearHistory(CPage* screen, CNavArg* argument);
    int ReplaceTopScreen(CPage* screen, CNavArg* argument);
    int OpenOverlay(CPage* screen, CNavArg* argument);
    // Closes the top page; callers check HasOverlay first.
    int CloseOverlay();
    // 0, and nothing done, when no screen is registered under the id or it is not in the history.
    int GoBackToRegistered(int id, CNavArg* argument);
    // OpenScreenClearHistory with the factory's screen for (user value, argument); 0 when there
    // is no factory or it made nothing.
    int OpenHomeScreen(CNavArg* argument);

    // Called by the pending page: lower the busy count and finish (or drop) the transition.
    int CompleteTransition();
    int CancelTransition();

    void SetHomeFactory(HomeFactory factory, CNavArg* userValue);
    // Registers the screen as the one GoBackToRegistered(id) returns to (not to be confused with
    // the screens' registry of makers, RegisterScreen). 0 when the id was registered already (its
    // screen is replaced), else 1.
    int RegisterReturnTarget(CPage* screen, int id);
    // Armed once: called after the next WM_NAVIGATE message has been handled, then forgotten.
    void SetTransitionDoneCallback(TransitionDoneCallback callback, void* userValue);
    // Kept until replaced (null: none). What is shown once the screens are at rest is then the
    // callback's to check; it may make requests.
    void SetRestCallback(RestCallback callback) { m_restCallback = callback; }
    // No transition pending, none waiting and no request message queued.
    bool IsAtRest() const { return m_state == TRANSITION_IDLE && m_posted.empty() && m_deferred.empty(); }

    bool IsIdle() const { return m_state == TRANSITION_IDLE; }
    bool HasOverlay() const { return m_shown.GetCount() > 1; }
    // The top page, or null when nothing is shown.
    CPage* GetTopScreen() const;

    // The main window's WM_NAVIGATE handler; returns 0.
    LRESULT OnTransitionMessage(WPARAM code, LPARAM record);
    // WM_PAINT: every shown page from the bottom up into the back buffer, then the rectangle to
    // the window's device context.
    void Paint(HDC windowDC, const RECT* rect);
    // Paints one control at once (nothing while busy, nothing for a control that is not on a
    // shown page): into the back buffer, then onto the window. The pages above the control's
    // page are painted over it again.
    void RedrawControl(CControl* control);
    // Moves what the control shows by dy pixels and paints only what came into view and the given
    // rectangles (IScreenHost::ScrollControl); false, with nothing done, when the back buffer does
    // not hold the control's own pixels as last painted.
    bool ScrollControl(CControl* control, int dy, const RECT* repaint, int repaintCount);
    // The pen, in pixels of the main window's client area.
    void OnPenDown(const POINT* point);
    void OnPenMove(const POINT* point);
    void OnPenUp(const POINT* point);
    // A key pressed in the main window (WM_KEYDOWN's virtual key), for the top page when the pen
    // would reach it.
    void OnKeyDown(UINT key);

    // WM_CREATE: a back buffer of the client size; ResizeBackBuffer after the window moved, which
    // keeps the buffer and what it holds when the client size is the same.
    void CreateBackBuffer(HWND window);
    void ResizeBackBuffer(HWND window);
    // WM_DESTROY: the back buffer goes, the top page is deactivated, every shown page, pending
    // page, waiting request's page and history entry is released and deleted.
    void Shutdown();

    // What the stacks hold now, for the main window and tests.
    int GetState() const { return m_state; }
    int GetHistoryCount() const { return static_cast<int>(m_history.GetCount()); }
    CPage* GetHistoryAt(int index) const;
    int GetShownCount() const { return static_cast<int>(m_shown.GetCount()); }
    CPage* GetShownAt(int index) const;
    CPage* GetPendingScreen() const { return m_pending; }
    HDC GetBackBufferDC() const { return m_backBuffer; }

private:
    // One request from its call to the handling of its WM_NAVIGATE; lParam points at it.
    struct CRequest
    {
        ENavigateCode code = NAVIGATE_OPEN;
        CPage* screen = nullptr;     // the page to show; owned by the manager
        int count = 0;               // going back: how many entries lie above the target
        int registeredId = 0;        // going back to a registered screen: its id
        CNavArg* argument = nullptr; // not owned
    };

    int PostRequest(ENavigateCode code, CPage* screen, int count, CNavArg* argument, bool blockTop);
    std::unique_ptr<CRequest> TakeRequest(LPARAM record);
    void Begin(std::unique_ptr<CRequest> request);
    // The history entry a going-back request returns to (the state and back count set), or null
    // when it is no longer there.
    CPage* BeginBack(const CRequest& request);
    CPage* BeginBackToScreen(const CRequest& request);
    void BeginDeferred();
    void FinishTransition();
    void FinishCancel();
    void FinishCloseOverlay();
    void DropRequest(const CRequest& request);
    void PostCompletion(ENavigateCode code);
    void EndTransition();

    void PushPage(CPage* page);
    // An overlay takes the keys as it takes the pen: the window that had them (the hidden window
    // of the field being typed into on the page under it) gives them up to the main window, whose
    // keys go to the top page, and gets them back once the overlay closes. A syllable being
    // composed stays as typed in its field.
    void TakeKeysFor(CPage* overlay);
    // The window the overlay took the keys from (forgotten here), or null; then given them back.
    HWND TakeKeysHolder(const CPage* overlay);
    void GiveKeysBack(HWND holder);
    void TakeDownTop();
    void DeactivateAndRelease(CPage* page);
    // The pen capture is let go when it is held inside a page that leaves the shown stack.
    void ReleaseCaptureWithin(CPage* page);
    void DeletePage(CPage* page);
    void DeleteHistoryFromTail(int count);
    void ForgetRegistration(CPage* page);
    void SetTopBlocked(int blocked);
    bool IsInHistory(const CPage* page, int* entriesAfter) const;
    void PaintPagesAbove(const CPage* page, const RECT& rect);
    // Whether the back buffer holds the control's own pixels over its whole screen rectangle: it
    // lies within the client area on the top page, with nothing drawn after it over it and no
    // repaint pending there.
    bool HoldsOwnPixels(CControl* control, const RECT& screen) const;
    // Paints the part of the control's screen rectangle into the back buffer.
    void PaintControlPart(CControl* control, const RECT& screen, const RECT& part);
    void DeletePageList(CAtlList<CPage*>& pages);
    void DeleteRequestPage(const CRequest& request);
    enum class EPen
    {
        Down,
        Move,
        Up,
    };
    void DeliverPen(EPen event, const POINT* point);
    // Whether the pen or a key may reach this control (the capture or the top page) now.
    static bool TakesInput(CControl* target);

    CAtlList<CPage*> m_history;    // owned, oldest at the head; released
    CAtlList<CPage*> m_shown;      // owned, bottom at the head
    CAtlList<CPage*> m_registered; // not owned: entries of the history or the shown stack
    CAtlList<int> m_registeredIds;
    CPage* m_pending = nullptr; // the target of the transition under way; owned unless it is
                                // a history entry (states 2 and 8)
    int m_state = TRANSITION_IDLE;
    int m_backCount = 0;
    int m_registeredId = 0; // state 8: the registration the target leaves on completion
    // Each pending transition gets a new serial; a completion carries the serial it was asked for.
    std::uintptr_t m_transitionSerial = 0;
    bool m_finishRequested = false;

    HomeFactory m_homeFactory = nullptr;
    CNavArg* m_homeUserValue = nullptr; // not owned

    CDC m_backBuffer;                   // owned memory device context
    CBitmap m_backBitmap;               // the bitmap selected into it
    HBITMAP m_originalBitmap = nullptr; // not owned: the context's own, selected back at the end

    std::deque<std::unique_ptr<CRequest>> m_posted;   // requests whose WM_NAVIGATE is queued
    std::deque<std::unique_ptr<CRequest>> m_deferred; // arrived while a transition was pending

    // Per overlay shown, the window that had the keys when it came (TakeKeysFor).
    std::vector<std::pair<const CPage*, HWND>> m_keysTaken;

    TransitionDoneCallback m_doneCallback = nullptr;
    void* m_doneUserValue = nullptr; // not owned
    RestCallback m_restCallback = nullptr;
};
