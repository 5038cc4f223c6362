// The SDL objects of the device's desktop window: made, used and freed on the display's thread.
#pragma once

#include "gdi/Surface.h"

#include <SDL.h>

#include <string>

namespace platform {

class CSdlWindow
{
public:
    CSdlWindow() = default;
    ~CSdlWindow();
    CSdlWindow(const CSdlWindow&) = delete;
    CSdlWindow& operator=(const CSdlWindow&) = delete;

    // A 480 x 800 window with the title (UTF-8) and a renderer (the desktop's, else SDL's
    // software one).
    bool Open(const std::string& title);
    void SetTitle(const std::string& title);
    void Present(const CSurface& frame);
    void Raise();
    // Saves what the window shows, as read back from its renderer.
    bool SaveShown(const std::string& path);

private:
    SDL_Window* m_window = nullptr;     // owned
    SDL_Renderer* m_renderer = nullptr; // owned
    SDL_Texture* m_texture = nullptr;   // owned
};

} // namespace platform
