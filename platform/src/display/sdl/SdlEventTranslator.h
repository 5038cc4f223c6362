// What the desktop's events mean for the device: the left mouse button is the pen (moves count
// only while it is down), the desktop's input method gives composed and finished text, a few
// editing keys pass as keys, F1 is the input panel's key, Escape answers the device's message box
// with Cancel (with none shown it passes as a key, for the program's own boxes), and closing the
// window sends WM_CLOSE to the foreground window.
//
// When the device ends a composition (the focus left the window that held it), the input method
// is reset; it then hands the syllable over as finished text, which is dropped: the syllable
// already stands in the window it was typed in.
//
// With the desktop's ibus daemon the translator asks the input method itself, key by key, from the
// X server's key events (CIbusInputContext): what it composes and commits while it takes a key is
// delivered first, then the key if it was left to the window, so the order typed is kept however
// slow the engine or the program is. SDL's own text input then stays off.
//
// The Hangul engine's mode is the program's, as the phone has one keyboard for all its fields:
// the mode the member chose with the engine's switch keys (Shift+Space, the Hangul key) is given
// back to the engine before each key when anything else changed it (Esc, which the engine takes
// for a return to Latin while it answers the program's boxes; a new focus of its own).
//
// Without it, SDL's text input (another input method, or none) gives the text. There a key the
// input method does not take while it composes a syllable (space, a digit, Enter) comes before the
// syllable's commit: SDL hands the key and its text over at once, and the commit only when it next
// reads the input method's messages. That key, its text and the input after it are held until the
// syllable is committed, so they land after it.
#pragma once

#include "display/sdl/IbusInputContext.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CSdlEventTranslator
{
public:
    // Whether the display asks the desktop's ibus itself when it finds a daemon: where SDL would
    // type through ibus (not where the desktop names fcitx).
    static bool AsksDesktopIbus();
    // Talks to the desktop's ibus daemon itself when there is one (SDL's text input stays off);
    // false: SDL's text input gives the text.
    bool UseDesktopInputMethod();
    void Handle(const SDL_Event& event);
    // The device ended the composition: the input method drops it.
    void EndComposition();
    // Input held for a commit that did not come in time goes on as it is.
    void ReleaseOverdue();
    // What the desktop's input method sent by itself (a reset's commit, a focus change).
    void DispatchInputMethod();
    // The Hangul mode the member typed in last: true for Hangul; none without an engine that has
    // one.
    std::optional<bool> GetHangulMode() const { return m_hangulMode; }

private:
    void HandleThroughInputMethod(const SDL_Event& event);
    void HandleDesktopKey(const SDL_SysWMmsg& message);
    // Before a key: the engine is given the member's mode back. After it: a change a key made is
    // the member's choice, but Esc's.
    void RestoreHangulMode();
    void FollowHangulMode(unsigned keysym);
    bool Hold(const SDL_Event& event);
    void ReleaseHeld();
    void Translate(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleComposition(const std::u16string& composing);
    void HandleFinishedText(std::u16string text);

    bool m_penDown = false;
    std::u16string m_composing; // what the input method composes now
    std::u16string m_ended;     // a composition the device ended, until the input method finishes it
    std::u16string m_awaited;   // the syllable whose commit the held input waits for
    std::vector<SDL_Event> m_held;
    Uint32 m_heldSince = 0;                           // SDL ticks
    std::unique_ptr<CIbusInputContext> m_inputMethod; // the desktop's ibus, asked directly
    bool m_keyTaken = false;          // the input method took the last key: SDL's event of it is dropped
    std::optional<bool> m_hangulMode; // the member's mode: true for Hangul
};

} // namespace platform
