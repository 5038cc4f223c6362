/*
 * Keeps the windows in a map by handle, together with the links that everything else is worked out
 * from: parent handles, child lists and the bottom-first list of top-level windows. Position,
 * visibility and clipping come from walking up the parents; hit testing and painting walk down
 * from the top-level list. Invalidation grows a window's pending rectangle and wakes its queue,
 * and FindWindowToPaint later picks that window out for the queue's thread. The methods without
 * Locked in their name take the mutex themselves, and it is not recursive, so they must not be
 * called with it held.
 */
#include "window/WindowManager.h"

#include "window/DeviceGeometry.h"
#include "window/InputRouter.h"
#include "window/RectMath.h"

#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {

// Handles are never reused and keep their low bits clear (the shell sets bit 0 on a handle to
// mean "with its owned windows").
HWND MakeHandle(std::uint64_t number)
{
    // Number 1 gives 0x10010 and number 2 gives 0x10020: the factor 16 leaves the low four bits
    // clear, and the base keeps handles away from null.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10000 + number * 16));
}

// A rect of {10, 20, 110, 70} gives {0, 0, 100, 50}. No frame is taken off, so the client area is
// as large as the window itself.
RECT ClientRectOf(const CWindowObject& window)
{
    return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

} // namespace

CWindowManager& CWindowManager::GetInstance()
{
    static CWindowManager manager;
    return manager;
}

HWND CWindowManager::AddLocked(std::shared_ptr<CWindowObject> window)
{
    const HWND handle = MakeHandle(m_nextNumber++);
    window->handle = handle;
    if (window->parent) {
        if (CWindowObject* parent = FindLocked(window->parent)) {
            parent->children.push_back(handle);
        }
    } else if (!window->remote) {
        // Remote windows go into the map only, so hit testing, raising and the search for a window
        // to paint, which start from this list, pass them by.
        m_topLevel.push_back(handle);
    }
    m_windows.emplace(handle, std::move(window));
    return handle;
}

void CWindowManager::RemoveLocked(HWND handle)
{
    auto it = m_windows.find(handle);
    if (it == m_windows.end()) {
        return;
    }
    if (it->second->parent) {
        if (CWindowObject* parent = FindLocked(it->second->parent)) {
            // CollectTreeLocked uses each child handle without checking it, so a removed window
            // must not stay in its parent's list.
            std::erase(parent->children, handle);
        }
    }
    std::erase(m_topLevel, handle);
    ForgetStateOfLocked(handle);
    // This drops the map's reference to the object, so a pointer obtained from FindLocked for this
    // handle must not be used afterwards.
    m_windows.erase(it);
}

void CWindowManager::SetFocusLocked(HWND window)
{
    // Stored before the call below, so that code which asks the manager for the focus already gets
    // the new window.
    m_focus = window;
    EndCompositionOnFocusMoveLocked(*this, window);
}

void CWindowManager::ForgetStateOfLocked(HWND handle)
{
    if (m_focus == handle) {
        m_focus = nullptr;
    }
    if (m_capture == handle) {
        m_capture = nullptr;
    }
    if (m_foreground == handle) {
        m_foreground = nullptr;
    }
}

CWindowObject* CWindowManager::FindLocked(HWND handle) const
{
    auto it = m_windows.find(handle);
    return it == m_windows.end() ? nullptr : it->second.get();
}

CWindowObject* CWindowManager::FindLiveLocked(HWND handle) const
{
    CWindowObject* window = FindLocked(handle);
    return window && !window->destroying ? window : nullptr;
}

// Each rect is relative to the parent, so the offsets add up: a child at (5, 5) in a top-level
// window at (100, 200) starts at (105, 205) on the screen.
POINT CWindowManager::GetClientOriginLocked(const CWindowObject& window) const
{
    POINT origin{window.rect.left, window.rect.top};
    for (const CWindowObject* parent = FindLocked(window.parent); parent;
         parent = FindLocked(parent->parent)) {
        origin.x += parent->rect.left;
        origin.y += parent->rect.top;
    }
    return origin;
}

RECT CWindowManager::GetScreenRectLocked(const CWindowObject& window) const
{
    const POINT origin = GetClientOriginLocked(window);
    return OffsetOf(ClientRectOf(window), origin.x, origin.y);
}

bool CWindowManager::IsShownLocked(const CWindowObject& window) const
{
    for (const CWindowObject* current = &window; current; current = FindLocked(current->parent)) {
        // A parent that is hidden or being destroyed hides everything below it, whatever the
        // styles of the descendants say.
        if (!(current->style & WS_VISIBLE) || current->destroying) {
            return false;
        }
    }
    return true;
}

RECT CWindowManager::GetVisibleClipLocked(const CWindowObject& window) const
{
    if (!IsShownLocked(window)) {
        return RECT{0, 0, 0, 0};
    }
    RECT clip = IntersectOf(GetScreenRectLocked(window), kScreenRect);
    for (const CWindowObject* parent = FindLocked(window.parent); parent;
         parent = FindLocked(parent->parent)) {
        clip = IntersectOf(clip, GetScreenRectLocked(*parent));
    }
    return clip;
}

HWND CWindowManager::HitTestLocked(POINT screenPoint) const
{
    // The lists run from bottom to top, so they are read backwards to meet the topmost window
    // first. Hidden and disabled windows are passed over, and the point may then hit what lies
    // beneath them.
    for (auto top = m_topLevel.rbegin(); top != m_topLevel.rend(); ++top) {
        const CWindowObject* window = FindLiveLocked(*top);
        if (!window || !(window->style & WS_VISIBLE) || (window->style & WS_DISABLED) ||
            !ContainsPoint(window->rect, screenPoint)) {
            continue;
        }
        // Child rects are in the parent's client coordinates, so the point is shifted at each
        // level: (130, 240) in a window at (100, 200) becomes (30, 40), and in its child at (20,
        // 30) it becomes (10, 10).
        POINT local{screenPoint.x - window->rect.left, screenPoint.y - window->rect.top};
        for (;;) {
            const CWindowObject* hit = nullptr;
            for (auto child = window->children.rbegin(); child != window->children.rend(); ++child) {
                const CWindowObject* candidate = FindLiveLocked(*child);
                if (candidate && (candidate->style & WS_VISIBLE) && !(candidate->style & WS_DISABLED) &&
                    ContainsPoint(candidate->rect, local)) {
                    hit = candidate;
                    break;
                }
            }
            if (!hit) {
                return window->handle;
            }
            local.x -= hit->rect.left;
            local.y -= hit->rect.top;
            window = hit;
        }
    }
    return nullptr;
}

std::vector<HWND> CWindowManager::CollectTreeLocked(HWND root) const
{
    std::vector<HWND> tree;
    if (!FindLocked(root)) {
        return tree;
    }
    tree.push_back(root);
    // The list grows while it is walked, so it is read by index; an iterator would not survive
    // push_back. The order is the root, its children, then their children.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (HWND child : FindLocked(tree[i])->children) {
            tree.push_back(child);
        }
    }
    return tree;
}

bool CWindowManager::IsInTreeLocked(HWND handle, HWND root) const
{
    for (const CWindowObject* window = FindLocked(handle); window; window = FindLocked(window->parent)) {
        if (window->handle == root) {
            return true;
        }
    }
    return false;
}

bool CWindowManager::RaiseLocked(HWND handle)
{
    auto it = std::find(m_topLevel.begin(), m_topLevel.end(), handle);
    // False covers both a handle that is not in the list, such as a child window's, and one that
    // is on top already.
    if (it == m_topLevel.end() || it + 1 == m_topLevel.end()) {
        return false;
    }
    m_topLevel.erase(it);
    m_topLevel.push_back(handle);
    return true;
}

void CWindowManager::InvalidateLocked(CWindowObject& window, const RECT& clientArea, bool erase)
{
    const RECT area = IntersectOf(clientArea, ClientRectOf(window));
    if (IsRectEmptyOf(area)) {
        return;
    }
    // A window has one pending rectangle, so separate areas are merged into it. An erase once
    // asked for stays set even if later calls pass false.
    window.update = window.hasUpdate ? BoundsOf(window.update, area) : area;
    window.hasUpdate = true;
    window.erase = window.erase || erase;
    if (window.queue) {
        window.queue->Wake();
    }
}

void CWindowManager::InvalidateScreenAreaLocked(const RECT& screenArea, HWND except)
{
    for (auto& [handle, window] : m_windows) {
        if (window->remote || (except && IsInTreeLocked(handle, except)) || !IsShownLocked(*window)) {
            continue;
        }
        const RECT part = IntersectOf(screenArea, GetVisibleClipLocked(*window));
        if (IsRectEmptyOf(part)) {
            continue;
        }
        const POINT origin = GetClientOriginLocked(*window);
        // The part is in screen coordinates and the update area in client ones: with the origin at
        // (100, 200), {110, 220, 150, 260} becomes {10, 20, 50, 60}.
        InvalidateLocked(*window, OffsetOf(part, -origin.x, -origin.y), true);
    }
}

bool CWindowManager::FindWindowToPaint(const CThreadQueue* queue, const CQueueFilter& filter, HWND* out)
{
    auto lock = Lock();
    for (HWND top : m_topLevel) {
        for (HWND handle : CollectTreeLocked(top)) {
            const CWindowObject* window = FindLocked(handle);
            // The update flag is only read here, so the same window is found again until its
            // painting clears it. When nothing matches, *out is left untouched.
            if (window->queue.get() == queue && window->hasUpdate && !window->destroying &&
                IsShownLocked(*window) && filter.Matches(handle, WM_PAINT)) {
                *out = handle;
                return true;
            }
        }
    }
    return false;
}

LRESULT CWindowManager::CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC procedure = nullptr;
    {
        auto lock = Lock();
        if (const CWindowObject* window = FindLocked(handle)) {
            // Only the pointer is taken under the lock. The procedure runs after its release,
            // because it may call back into the manager. A window being destroyed still gets its
            // messages, as FindLocked does not leave it out.
            procedure = window->procedure;
        }
    }
    return procedure ? procedure(handle, message, wParam, lParam) : 0;
}

void CWindowManager::ForgetThread(const CThreadQueue* queue)
{
    auto lock = Lock();
    // The handles are gathered first because RemoveLocked erases from the map, which would
    // invalidate the iterator of a loop over it.
    std::vector<HWND> owned;
    for (const auto& [handle, window] : m_windows) {
        if (window->queue.get() == queue) {
            owned.push_back(handle);
        }
    }
    for (HWND handle : owned) {
        if (CWindowObject* window = FindLocked(handle)) {
            window->destroying = true;
        }
    }
    for (HWND handle : owned) {
        RemoveLocked(handle);
    }
}

// Child windows are included. The order is that of the map's handles, which grow with each window
// added.
std::vector<HWND> CWindowManager::GetAllWindows()
{
    auto lock = Lock();
    std::vector<HWND> all;
    for (const auto& [handle, window] : m_windows) {
        if (!window->destroying && !window->remote) {
            all.push_back(handle);
        }
    }
    return all;
}

} // namespace platform
