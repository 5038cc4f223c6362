#include "window/ScreenEvents.h"

namespace platform {

void NotifyScreenChanged(const RECT&)
{}
void NotifyWindowRaised()
{}

} // namespace platform
