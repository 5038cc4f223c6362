// What the window system and the device tell the display: part of the screen was drawn, a
// window came to the front, or what the device draws itself (status bar, input panel, message
// box) changed, or the device ended the input method's composition. All may be called from any
// thread.
#pragma once

#include "platform/Types.h"

namespace platform {

void NotifyScreenChanged(const RECT& screenArea);
void NotifyWindowRaised();
void NotifyDeviceDrawingChanged();
void NotifyCompositionEnded();

} // namespace platform
