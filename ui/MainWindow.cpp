/*
 * Asks the screen host anew on each call; without a host the window is null and the rectangle all
 * zeros.
 */
#include "ui/MainWindow.h"

#include "ui/ScreenHost.h"

#include "platform/Paint.h"
#include "platform/Window.h"

HWND GetMainWindow()
{
    IScreenHost* host = GetScreenHost();
    return host != nullptr ? host->GetMainWindow() : nullptr;
}

RECT GetMainClientRect()
{
    IScreenHost* host = GetScreenHost();
    return host != nullptr ? host->GetMainClientRect() : RECT{};
}

void InvalidateMainWindow()
{
    HWND window = GetMainWindow();
    // InvalidateRect with a null window would repaint every window on the screen.
    if (window == nullptr) {
        return;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    ::InvalidateRect(window, &client, FALSE);
}
