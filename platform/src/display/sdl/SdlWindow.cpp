#include "display/sdl/SdlWindow.h"

#include "platform/DeviceMetrics.h"

#include "gdi/ScreenSurface.h"

#include <mutex>

namespace platform {

CSdlWindow::~CSdlWindow()
{
    if (m_texture) {
        SDL_DestroyTexture(m_texture);
    }
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
}

bool CSdlWindow::Open(const std::string& title)
{
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                kScreenHeight, SDL_WINDOW_SHOWN);
    if (!m_window) {
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        return false;
    }
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight);
    return m_texture != nullptr;
}

void CSdlWindow::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_window, title.c_str());
}

void CSdlWindow::Present(const CSurface& frame)
{
    {
        std::lock_guard lock(frame.GetLock());
        SDL_UpdateTexture(m_texture, nullptr, frame.GetBits(), frame.GetStride());
    }
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

void CSdlWindow::Raise()
{
    SDL_RaiseWindow(m_window);
}

bool CSdlWindow::SaveShown(const std::string& path)
{
    auto shown = CSurface::Create(kScreenWidth, kScreenHeight, ESurfaceFormat::Xrgb32);
    if (!shown || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown->GetBits(),
                                       shown->GetStride()) != 0) {
        return false;
    }
    return SaveSurfacePng(*shown, path);
}

} // namespace platform
