// A window as the window system keeps it. Every field is guarded by the window lock
// (CWindowManager); a window procedure is never called while the lock is held.
#pragma once

#include "window/WindowClass.h"

#include "platform/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class CThreadQueue;
class CRemoteWindow;

struct CWindowObject
{
    HWND handle = nullptr;
    std::shared_ptr<const CWindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    std::vector<HWND> children;          // bottom of the stacking order first
    std::shared_ptr<CThreadQueue> queue; // the owning thread's queue
    RECT rect{};                         // in the parent's client coordinates, or the screen's
    std::u16string text;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    RECT update{}; // client coordinates; meaningful while hasUpdate
    bool hasUpdate = false;
    bool erase = false;
    bool destroying = false;
    std::shared_ptr<CRemoteWindow> remote; // set for a top-level window of another copy
};

} // namespace platform
