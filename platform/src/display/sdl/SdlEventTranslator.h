// What the desktop's events mean for the device: the left mouse button is the pen (moves count
// only while it is down), the desktop's input method gives composed and finished text, a few
// editing keys pass as keys, F1 is the input panel's key, Escape answers a message box with
// Cancel, and closing the window sends WM_CLOSE to the foreground window.
//
// When the device ends a composition (the focus left the window that held it), the input method
// is reset; it then hands the syllable over as finished text, which is dropped: the syllable
// already stands in the window it was typed in.
//
// A key the input method does not take while it composes a syllable (space, a digit, Enter) comes
// before the syllable's commit: SDL hands the key and its text over at once, and the commit only
// when it next reads the input method's messages. That key, its text and the input after it are
// held until the syllable is committed, so they land after it.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

class CSdlEventTranslator
{
public:
    void Handle(const SDL_Event& event);
    // The device ended the composition: the input method drops it.
    void EndComposition();
    // Input held for a commit that did not come in time goes on as it is.
    void ReleaseOverdue();

private:
    bool Hold(const SDL_Event& event);
    void ReleaseHeld();
    void Translate(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinishedText(std::u16string text);

    bool m_penDown = false;
    std::u16string m_composing; // what the input method composes now
    std::u16string m_ended;     // a composition the device ended, until the input method finishes it
    std::u16string m_awaited;   // the syllable whose commit the held input waits for
    std::vector<SDL_Event> m_held;
    Uint32 m_heldSince = 0; // SDL ticks
};

} // namespace platform
