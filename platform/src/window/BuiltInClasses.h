// The window classes the device has before any is registered: "EDIT", and the class of the
// menu bars the shell creates.
#pragma once

#include "window/WindowClass.h"

#include <vector>

namespace platform {

extern const WCHAR kMenuBarClassName[];

std::vector<CWindowClass> GetBuiltInClasses();

} // namespace platform
