// Input from the device's pen, keys and input method, as the windows receive it.
//
// The pen goes to the device's own parts first (a message box it shows, its status bar, its input
// panel); elsewhere to the window that holds the capture, or else to the deepest shown window
// under the point, as WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP with client coordinates packed
// in 16 bits each (so a point left of or above a capturing window wraps). Keys and text go to the
// focused window. Every event is queued as input on the thread that owns the window, so the
// display may deliver from its own thread and never waits for the program.
//
// Text arrives as the phone's Korean input method gives it: each finished character as WM_CHAR
// followed by the release of its key (WM_KEYUP with VK_PROCESSKEY); a
// syllable being composed is inserted and then selected with EM_SETSEL, so the next WM_CHAR
// replaces it; when the syllable is finished the selection collapses behind it. Where to select
// is worked out on the window's own thread, just before the messages are taken, from the edit's
// selection at that time.
#pragma once

#include "platform/Messages.h"

#include <string>
#include <vector>

namespace platform {

enum class EPenAction
{
    Down,
    Move,
    Up,
};

void DeliverPen(EPenAction action, POINT screenPoint);
void DeliverKey(UINT virtualKey, bool down);
// Finished text from the input method.
void DeliverText(const std::u16string& text);
// The input method's composition so far; empty when it was dropped.
void DeliverComposition(const std::u16string& composing);

class CWindowManager;

// The keyboard focus moves to the window given (null: to none). A composition held by another
// window ends there: the syllable stays as finished text (its selection collapses behind it) and
// the display is told, so that the desktop's input method drops it instead of finishing it again
// in the window that has the focus now. Called with the window manager's lock held.
void EndCompositionOnFocusMoveLocked(CWindowManager& manager, HWND newFocus);

// The message id of queued text that the taking thread expands (see ThreadQueue).
constexpr UINT kInputMethodMessage = 0xFFFF0101u;
// Turns queued text into the messages the focused window receives, on its own thread.
std::vector<MSG> ExpandInputMethodMessage(const MSG& queued);

} // namespace platform
