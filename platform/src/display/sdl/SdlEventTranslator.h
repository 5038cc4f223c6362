// What the desktop's events mean for the device: the left mouse button is the pen (moves count
// only while it is down), the desktop's input method gives composed and finished text, a few
// editing keys pass as keys, F1 is the input panel's key, Escape answers a message box with
// Cancel, and closing the window sends WM_CLOSE to the foreground window.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

class CSdlEventTranslator
{
public:
    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_KeyboardEvent& key);

    bool m_penDown = false;
    std::u16string m_composing; // what the input method composes now
};

} // namespace platform
