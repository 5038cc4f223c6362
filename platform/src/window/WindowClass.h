// A registered window class, as the window system keeps it.
#pragma once

#include "platform/Messages.h"
#include "platform/Types.h"

#include <string>

namespace platform {

struct CWindowClass
{
    std::u16string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCWSTR menuName = nullptr; // not owned; kept as given, like the platform does
};

} // namespace platform
