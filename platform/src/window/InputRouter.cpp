/*
 * Turns pen, key and input-method events into messages on the queue of the window that should get
 * them. Pen and key events become ordinary messages at once. Text takes two steps: the delivering
 * thread stores it under a number and queues a message carrying that number, and the window's
 * thread later trades the number for the text and builds the character and selection messages. A
 * shared state object keeps the waiting text and the one window that holds an unfinished syllable,
 * which decides whether a selection must be collapsed or removed.
 */
#include "window/InputRouter.h"

#include "platform/Window.h"

#include "device/DevicePen.h"
#include "window/ScreenEvents.h"
#include "window/WindowManager.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// A composition with empty text is meaningful: it says that the syllable was dropped.
struct CTextEvent
{
    bool composition = false;
    std::u16string text;
};

// Queued text waiting to be expanded, and whether a composed syllable is selected in the edit.
class CInputMethodState
{
public:
    static CInputMethodState& GetInstance()
    {
        static CInputMethodState state;
        return state;
    }

    // A queued message has no room for a string, so the text stays here and the returned number
    // travels in wParam. The numbers start at 1.
    WPARAM Add(CTextEvent event)
    {
        std::lock_guard lock(m_mutex);
        const WPARAM number = m_next++;
        m_pending.emplace(number, std::move(event));
        return number;
    }

    // The entry is removed as it is handed over, so each number yields its text once; a second
    // call returns false and leaves the event as it was.
    bool Take(WPARAM number, CTextEvent* event)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_pending.find(number);
        if (it == m_pending.end()) {
            return false;
        }
        *event = std::move(it->second);
        m_pending.erase(it);
        return true;
    }

    // Whether the window holds a composed syllable as its selection; then the new state.
    bool SwapComposing(HWND window, bool composing)
    {
        std::lock_guard lock(m_mutex);
        // There is one holder for all windows, so a new composition replaces whichever window was
        // recorded before. The old state is compared first, since the next line overwrites it.
        const bool was = m_composingWindow == window;
        m_composingWindow = composing ? window : nullptr;
        return was;
    }

    // The window that held a composition unless it is the one given, which it stops holding.
    HWND TakeComposingOtherThan(HWND window)
    {
        std::lock_guard lock(m_mutex);
        if (m_composingWindow == nullptr || m_composingWindow == window) {
            return nullptr;
        }
        return std::exchange(m_composingWindow, nullptr);
    }

private:
    // EndCompositionOnFocusMoveLocked takes this mutex with the window manager's lock already
    // held. Nothing may therefore ask for the manager's lock while holding this mutex, or two
    // threads could wait for each other.
    std::mutex m_mutex;
    WPARAM m_next = 1;
    std::map<WPARAM, CTextEvent> m_pending;
    HWND m_composingWindow = nullptr;
};

UINT PenMessage(EPenAction action)
{
    switch (action) {
    case EPenAction::Down:
        return WM_LBUTTONDOWN;
    case EPenAction::Move:
        return WM_MOUSEMOVE;
    case EPenAction::Up:
        break;
    }
    return WM_LBUTTONUP;
}

// Queues a message as input on the thread of the window; returns false for a window that is gone.
bool QueueInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT point)
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const CWindowObject* target = manager.FindLiveLocked(window);
    if (!target || target->remote) {
        return false;
    }
    return target->queue->PostInput(MSG{window, message, wParam, lParam, 0, point});
}

// Without a focused window the foreground window gets the keys and text. The result is null when
// there is neither.
HWND KeyboardTarget()
{
    auto& manager = CWindowManager::GetInstance();
    auto lock = manager.Lock();
    const HWND focus = manager.GetFocusLocked();
    return focus ? focus : manager.GetForegroundLocked();
}

void QueueText(CTextEvent event)
{
    const HWND target = KeyboardTarget();
    if (!target) {
        return;
    }
    // The text is stored before its message is queued, because the window's thread may take the
    // message before QueueInput returns here. If queueing fails, the entry is taken out again, as
    // no message would ever claim it.
    const WPARAM number = CInputMethodState::GetInstance().Add(std::move(event));
    if (!QueueInput(target, kInputMethodMessage, number, 0, POINT{0, 0})) {
        CTextEvent dropped;
        CInputMethodState::GetInstance().Take(number, &dropped);
    }
}

MSG CharacterMessage(HWND window, char16_t unit)
{
    return MSG{window, WM_CHAR, static_cast<WPARAM>(unit), 1, 0, {0, 0}};
}

// The release of the panel's key after a finished character.
MSG KeyReleaseMessage(HWND window)
{
    // The low bit is a repeat count of one; the two top bits say that the key was down before and
    // is now being released.
    return MSG{window, WM_KEYUP, VK_PROCESSKEY, static_cast<LPARAM>(0xC0000001u), 0, {0, 0}};
}

// A character beyond the first 65536 takes two units, such as D83D DE00, and is finished only
// after the second.
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

MSG SelectMessage(HWND window, DWORD start, DWORD end)
{
    return MSG{window, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end), 0, {0, 0}};
}

} // namespace

void DeliverPen(EPenAction action, POINT screenPoint)
{
    if (TakePenForDevice(action, screenPoint)) {
        return;
    }
    HWND target = nullptr;
    POINT client{};
    {
        auto& manager = CWindowManager::GetInstance();
        auto lock = manager.Lock();
        target = manager.GetCaptureLocked();
        // A capture held by a window that is no longer live is passed over, and the point decides
        // instead.
        if (!target || !manager.FindLiveLocked(target)) {
            target = manager.HitTestLocked(screenPoint);
        }
        const CWindowObject* window = manager.FindLiveLocked(target);
        if (!window) {
            return;
        }
        const POINT origin = manager.GetClientOriginLocked(*window);
        client = POINT{screenPoint.x - origin.x, screenPoint.y - origin.y};
    }
    // MK_LBUTTON accompanies moves as well as presses, since the pen acts as a held left button
    // until it is lifted.
    const WPARAM keys = action == EPenAction::Up ? 0 : MK_LBUTTON;
    // The cast to WORD keeps the low 16 bits: with a client origin at x = 40, a point at x = 30
    // gives -10, which is packed as 65526.
    const LPARAM packed = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    // QueueInput looks the window up again under a new lock, so a window destroyed since the hit
    // test simply loses the event.
    QueueInput(target, PenMessage(action), keys, packed, screenPoint);
}

void DeliverKey(UINT virtualKey, bool down)
{
    if (const HWND target = KeyboardTarget()) {
        const LPARAM repeatAndState = down ? 1 : static_cast<LPARAM>(0xC0000001u);
        QueueInput(target, down ? WM_KEYDOWN : WM_KEYUP, virtualKey, repeatAndState, POINT{0, 0});
    }
}

void DeliverText(const std::u16string& text)
{
    // Empty finished text has nothing to insert and is dropped here, unlike an empty composition,
    // which must get through.
    if (!text.empty()) {
        QueueText(CTextEvent{false, text});
    }
}

void DeliverComposition(const std::u16string& composing)
{
    QueueText(CTextEvent{true, composing});
}

void EndCompositionOnFocusMoveLocked(CWindowManager& manager, HWND newFocus)
{
    const HWND composing = CInputMethodState::GetInstance().TakeComposingOtherThan(newFocus);
    if (composing == nullptr) {
        return;
    }
    // What was composed stays where it is, as finished text.
    if (const CWindowObject* window = manager.FindLiveLocked(composing); window && !window->remote) {
        // A start of -1 collapses the selection without naming a position, so the edit need not be
        // asked for its selection while the lock is held.
        window->queue->PostInput(SelectMessage(composing, static_cast<DWORD>(-1), 0));
    }
    NotifyCompositionEnded();
}

std::vector<MSG> ExpandInputMethodMessage(const MSG& queued)
{
    std::vector<MSG> messages;
    CTextEvent event;
    // Take comes first in the condition so that the stored text is released even when the window
    // is gone.
    if (!CInputMethodState::GetInstance().Take(queued.wParam, &event) || !IsWindow(queued.hwnd)) {
        return messages;
    }
    const HWND window = queued.hwnd;
    DWORD start = 0;
    DWORD end = 0;
    // While a syllable is being composed it is the selection, so start is where that syllable
    // begins. Both values stay 0 if the window does not answer the message.
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    auto& state = CInputMethodState::GetInstance();
    const auto count = static_cast<DWORD>(event.text.size());
    if (event.composition) {
        const bool wasComposing = state.SwapComposing(window, !event.text.empty());
        if (event.text.empty()) {
            // The syllable was dropped: it is still selected, a backspace removes it, and the
            // collapsed selection tells the window's owner that nothing is composed any more.
            if (wasComposing) {
                messages.push_back(CharacterMessage(window, 8));
                messages.push_back(SelectMessage(window, start, start));
            }
            return messages;
        }
        for (char16_t unit : event.text) {
            messages.push_back(CharacterMessage(window, unit));
        }
        // The first character replaces the selection, so the new syllable begins at start again.
        // With start 3 and one unit, 3 to 4 is selected; the next composition finds start 3 and
        // overwrites that unit.
        messages.push_back(SelectMessage(window, start, start + count));
        return messages;
    }
    const bool wasComposing = state.SwapComposing(window, false);
    for (char16_t unit : event.text) {
        messages.push_back(CharacterMessage(window, unit));
        // No release is put between the two halves of a surrogate pair, so a pair gives two
        // WM_CHAR and one WM_KEYUP.
        if (!IsHighSurrogate(unit)) {
            messages.push_back(KeyReleaseMessage(window));
        }
    }
    // With start 3 and two finished units the caret is put at 5. Text that did not follow a
    // composition needs no such message, as inserting it leaves nothing selected.
    if (wasComposing) {
        messages.push_back(SelectMessage(window, start + count, start + count));
    }
    return messages;
}

} // namespace platform
