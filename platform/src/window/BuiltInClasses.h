// The window classes the device has before any is registered: "EDIT", the class of the
// menu bars the shell creates, and the window class of the simulated contacts program.
#pragma once

#include "window/WindowClass.h"

#include <vector>

namespace platform {

extern const WCHAR kMenuBarClassName[];

std::vector<CWindowClass> GetBuiltInClasses();

} // namespace platform
