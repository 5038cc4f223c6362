// The SDL objects of the device's desktop window: made, used and freed on the display's thread.
//
// The program draws every pixel itself, so the window only has to show one 480 x 800 picture: it
// copies the device's frame into the window's surface (SDL_GetWindowSurface), which SDL hands the
// X server through shared memory, with no renderer. A renderer, or a window surface backed by one
// (SDL's "framebuffer acceleration", its default), would load the desktop's whole GL stack for
// that picture: several times the memory of the rest of the program. The display asks SDL for
// the plain surface (a hint of default priority); SDL_FRAMEBUFFER_ACCELERATION=1 in the
// environment, which SDL reads over it, gives a desktop that needs the GL path that path back.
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

    // Before SDL starts its video: the window's surface without GL, unless the environment says
    // otherwise.
    static void PreferPlainSurface();

    // A 480 x 800 window with the title (UTF-8) and its surface.
    bool Open(const std::string& title);
    void SetTitle(const std::string& title);
    // The frame into the window's surface, and the surface onto the screen.
    void Present(const CSurface& frame);
    void Raise();
    // Saves what the window shows, as read back from its surface.
    bool SaveShown(const std::string& path);

private:
    SDL_Window* m_window = nullptr; // owned; its surface is SDL's
};

} // namespace platform
