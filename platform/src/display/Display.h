// A display shows the device to a person: headless (none; tests read and save the screen) or
// the SDL2 window of an interactive run. The window system and the device tell the display what
// changed; it may be told from any thread and must only take note quickly.
#pragma once

#include "platform/Types.h"

namespace platform {

class IDisplay
{
public:
    virtual ~IDisplay() = default;
    virtual void OnScreenChanged(const RECT& screenArea) = 0;
    virtual void OnWindowRaised() = 0;
    virtual void OnDeviceDrawingChanged() = 0;
    // The focus left the window that held the input method's composition, which stays there as
    // finished text: the desktop's input method must drop it, not finish it again.
    virtual void OnCompositionEnded() = 0;
};

// The display told of changes from now on; null for headless. Not owned: whoever sets it sets
// null again before it goes away, and no notice is running once that call returns.
void SetDisplay(IDisplay* display);

} // namespace platform
