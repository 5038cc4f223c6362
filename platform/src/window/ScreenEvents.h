// What the window system tells the display: part of the screen was drawn, or a window came to
// the front. Both may be called from any thread.
#pragma once

#include "platform/Types.h"

namespace platform {

void NotifyScreenChanged(const RECT& screenArea);
void NotifyWindowRaised();

} // namespace platform
