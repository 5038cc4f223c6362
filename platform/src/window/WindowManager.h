// All windows of the process, their stacking order, and the device-wide focus, pen capture and
// foreground window.
//
// One lock (Lock()) guards every window's fields and the state here; the calls named ...Locked
// need it held. No window procedure and no queue wait runs while it is held; a queue's own lock
// may be taken inside it, never the other way round.
#pragma once

#include "window/ThreadQueue.h"
#include "window/WindowObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class CWindowManager
{
public:
    static CWindowManager& GetInstance();

    std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

    // Gives the window a handle and links it to its parent (on top of its siblings) or to the
    // top of the top-level windows.
    HWND AddLocked(std::shared_ptr<CWindowObject> window);
    // Unlinks and forgets the window (not its children).
    void RemoveLocked(HWND window);
    CWindowObject* FindLocked(HWND window) const;
    // A window that exists and is not being destroyed.
    CWindowObject* FindLiveLocked(HWND window) const;

    POINT GetClientOriginLocked(const CWindowObject& window) const;
    RECT GetScreenRectLocked(const CWindowObject& window) const;
    // Whether the window and all its parents are visible.
    bool IsShownLocked(const CWindowObject& window) const;
    // The part of the screen the window may draw on: its rectangle cut to every parent's client
    // area and to the screen; empty when it is not shown. Screen coordinates.
    RECT GetVisibleClipLocked(const CWindowObject& window) const;
    // The deepest shown, enabled window under a screen point, or null.
    HWND HitTestLocked(POINT screenPoint) const;
    // The window and all its descendants, parents before children.
    std::vector<HWND> CollectTreeLocked(HWND window) const;
    // Top-level windows, bottom first.
    const std::vector<HWND>& GetTopLevelLocked() const { return m_topLevel; }
    // Moves a top-level window to the top; returns whether the order changed.
    bool RaiseLocked(HWND window);
    // Adds a screen rectangle to the update area of every shown window it touches, except the
    // given one and its descendants (what a window that moved or went away uncovered).
    void InvalidateScreenAreaLocked(const RECT& screenArea, HWND except);
    void InvalidateLocked(CWindowObject& window, const RECT& clientArea, bool erase);

    // The first window of the queue's thread that needs repainting, parents first.
    bool FindWindowToPaint(const CThreadQueue* queue, const CQueueFilter& filter, HWND* out);
    // Calls the window's procedure on the calling thread; 0 when the window is gone.
    LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The thread that owned these windows has ended: they go away without messages.
    void ForgetThread(const CThreadQueue* queue);
    // Every live window (for the test driver's checks).
    std::vector<HWND> GetAllWindows();

    HWND GetFocusLocked() const { return m_focus; }
    // A composition held by another window ends (InputRouter.h).
    void SetFocusLocked(HWND window);
    HWND GetCaptureLocked() const { return m_capture; }
    void SetCaptureLocked(HWND window) { m_capture = window; }
    HWND GetForegroundLocked() const { return m_foreground; }
    void SetForegroundLocked(HWND window) { m_foreground = window; }

private:
    CWindowManager() = default;
    bool IsInTreeLocked(HWND window, HWND root) const;
    void ForgetStateOfLocked(HWND window);

    std::mutex m_mutex;
    std::map<HWND, std::shared_ptr<CWindowObject>> m_windows;
    std::vector<HWND> m_topLevel;
    std::uint64_t m_nextNumber = 1;
    HWND m_focus = nullptr;
    HWND m_capture = nullptr;
    HWND m_foreground = nullptr;
};

} // namespace platform
