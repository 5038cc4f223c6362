#include "display/sdl/SdlWindow.h"

#include "platform/DeviceMetrics.h"

#include "gdi/ScreenSurface.h"

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// The device's frame: 32-bit pixels, blue first in memory, the fourth byte unused.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;

// Runs the copy with the window's surface locked where it must be; its result, or false.
template <typename Copy>
bool WithPixels(SDL_Surface* window, Copy copy)
{
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) {
        return false;
    }
    const bool copied = copy();
    if (SDL_MUSTLOCK(window)) {
        SDL_UnlockSurface(window);
    }
    return copied;
}

// The device's frame into the window's surface, over the part both cover.
bool CopyToWindow(const CSurface& frame, SDL_Surface* window)
{
    return WithPixels(window, [&] {
        std::lock_guard lock(frame.GetLock());
        return SDL_ConvertPixels(std::min(frame.GetWidth(), window->w),
                                 std::min(frame.GetHeight(), window->h), kFrameFormat, frame.GetBits(),
                                 frame.GetStride(), window->format->format, window->pixels,
                                 window->pitch) == 0;
    });
}

// What the window's surface holds into a picture of the device's format, over the part both cover.
bool CopyFromWindow(SDL_Surface* window, CSurface& picture)
{
    return WithPixels(window, [&] {
        return SDL_ConvertPixels(std::min(picture.GetWidth(), window->w),
                                 std::min(picture.GetHeight(), window->h), window->format->format,
                                 window->pixels, window->pitch, kFrameFormat, picture.GetBits(),
                                 picture.GetStride()) == 0;
    });
}

} // namespace

CSdlWindow::~CSdlWindow()
{
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
}

void CSdlWindow::PreferPlainSurface()
{
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

bool CSdlWindow::Open(const std::string& title)
{
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                kScreenHeight, SDL_WINDOW_SHOWN);
    return m_window != nullptr && SDL_GetWindowSurface(m_window) != nullptr;
}

void CSdlWindow::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_window, title.c_str());
}

void CSdlWindow::Present(const CSurface& frame)
{
    // The surface is made anew when the window's size changed.
    SDL_Surface* shown = SDL_GetWindowSurface(m_window);
    if (shown != nullptr && CopyToWindow(frame, shown)) {
        SDL_UpdateWindowSurface(m_window);
    }
}

void CSdlWindow::Raise()
{
    SDL_RaiseWindow(m_window);
}

bool CSdlWindow::SaveShown(const std::string& path)
{
    SDL_Surface* shown = SDL_GetWindowSurface(m_window);
    auto picture = CSurface::Create(kScreenWidth, kScreenHeight, ESurfaceFormat::Xrgb32);
    return shown != nullptr && picture && CopyFromWindow(shown, *picture) && SaveSurfacePng(*picture, path);
}

} // namespace platform
