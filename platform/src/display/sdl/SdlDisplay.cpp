#include "display/sdl/SdlDisplay.h"

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/SdlDisplay.h"
#include "platform/Window.h"

#include "device/DevicePen.h"
#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "device/SystemMessageBoxes.h"
#include "display/DeviceFrame.h"
#include "gdi/ScreenSurface.h"
#include "window/InputRouter.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

namespace platform {

namespace {

constexpr Uint32 kFrameInterval = 16;   // at most about 60 frames a second
constexpr Uint32 kClockInterval = 1000; // the status bar's clock
constexpr int kLongestWait = 250;

std::u16string FromUtf8(const char* text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 1) {
        return {};
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

UINT VirtualKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_DELETE:
        return VK_DELETE;
    default:
        return 0;
    }
}

// The SDL objects of the window, made and freed on the display's thread.
struct CSdlWindow
{
    SDL_Window* window = nullptr;     // owned
    SDL_Renderer* renderer = nullptr; // owned
    SDL_Texture* texture = nullptr;   // owned

    ~CSdlWindow()
    {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
    }

    bool Open()
    {
        window = SDL_CreateWindow("홈뜰", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                  kScreenHeight, SDL_WINDOW_SHOWN);
        if (!window) {
            return false;
        }
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) {
            return false;
        }
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    kScreenWidth, kScreenHeight);
        return texture != nullptr;
    }

    void Present(const CSurface& frame)
    {
        {
            std::lock_guard lock(frame.GetLock());
            SDL_UpdateTexture(texture, nullptr, frame.GetBits(), frame.GetStride());
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    bool SaveShown(const std::string& path)
    {
        auto shown = CSurface::Create(kScreenWidth, kScreenHeight, ESurfaceFormat::Xrgb32);
        if (!shown || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown->GetBits(),
                                           shown->GetStride()) != 0) {
            return false;
        }
        return SaveSurfacePng(*shown, path);
    }
};

// What the desktop's events mean for the device.
class CEventTranslator
{
public:
    // Returns false when the window was closed.
    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                m_penDown = true;
                DeliverPen(EPenAction::Down, POINT{event.button.x, event.button.y});
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_penDown) {
                DeliverPen(EPenAction::Move, POINT{event.motion.x, event.motion.y});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_penDown) {
                m_penDown = false;
                DeliverPen(EPenAction::Up, POINT{event.button.x, event.button.y});
            }
            break;
        case SDL_TEXTEDITING: {
            const std::u16string composing = FromUtf8(event.edit.text);
            if (composing != m_composing) {
                m_composing = composing;
                DeliverComposition(composing);
            }
            break;
        }
        case SDL_TEXTINPUT:
            m_composing.clear();
            DeliverText(FromUtf8(event.text.text));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_QUIT:
            if (const HWND foreground = GetForegroundWindow()) {
                PostMessageW(foreground, WM_CLOSE, 0, 0);
            }
            break;
        default:
            break;
        }
    }

private:
    void HandleKey(const SDL_KeyboardEvent& key)
    {
        const bool down = key.type == SDL_KEYDOWN;
        if (key.keysym.sym == SDLK_F1) {
            if (down && !key.repeat) {
                ShowSip(!CDeviceState::GetInstance().IsSipShown());
            }
            return;
        }
        if (key.keysym.sym == SDLK_ESCAPE) {
            if (down) {
                CSystemMessageBoxes::GetInstance().Answer(EBoxAnswer::Cancel);
            }
            return;
        }
        // Keys the input method is composing with are its own.
        if (!m_composing.empty()) {
            return;
        }
        if (const UINT virtualKey = VirtualKeyOf(key.keysym.sym)) {
            DeliverKey(virtualKey, down);
        }
    }

    bool m_penDown = false;
    std::u16string m_composing;
};

std::mutex g_instanceMutex;
std::unique_ptr<CSdlDisplay> g_instance;

} // namespace

CSdlDisplay::~CSdlDisplay()
{
    Stop();
}

bool CSdlDisplay::Start()
{
    m_stop = false;
    m_thread = std::thread([this] { Run(); });
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_started || m_failed; });
    if (m_failed) {
        lock.unlock();
        m_thread.join();
        return false;
    }
    return true;
}

void CSdlDisplay::Stop()
{
    if (!m_thread.joinable()) {
        return;
    }
    m_stop = true;
    Wake();
    m_thread.join();
}

bool CSdlDisplay::SaveShown(const std::string& path)
{
    std::unique_lock lock(m_mutex);
    if (!m_started) {
        return false;
    }
    m_savePath = path;
    m_saveDone = false;
    lock.unlock();
    Wake();
    lock.lock();
    m_changed.wait(lock, [this] { return m_saveDone; });
    return m_saved;
}

void CSdlDisplay::OnScreenChanged(const RECT&)
{
    m_dirty = true;
    Wake();
}

void CSdlDisplay::OnWindowRaised()
{
    m_raise = true;
    Wake();
}

void CSdlDisplay::OnDeviceDrawingChanged()
{
    m_dirty = true;
    Wake();
}

void CSdlDisplay::Wake()
{
    const unsigned type = m_wakeEvent;
    if (type == 0) {
        return;
    }
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void CSdlDisplay::Run()
{
    const auto fail = [this](const char* what) {
        std::fprintf(stderr, "The device's window cannot be opened (%s): %s\n", what, SDL_GetError());
        std::lock_guard lock(m_mutex);
        m_failed = true;
        m_changed.notify_all();
    };
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail("SDL");
        return;
    }
    {
        CSdlWindow window;
        if (!window.Open()) {
            fail("window");
            SDL_Quit();
            return;
        }
        CDeviceFrame frame;
        CEventTranslator translator;
        m_wakeEvent = SDL_RegisterEvents(1);
        SDL_StartTextInput();
        CSystemMessageBoxes::GetInstance().SetInteractive(true);
        {
            std::lock_guard lock(m_mutex);
            m_started = true;
            m_changed.notify_all();
        }
        Uint32 lastPresent = 0;
        while (!m_stop) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kLongestWait)) {
                do {
                    if (event.type != m_wakeEvent) {
                        translator.Handle(event);
                    }
                } while (SDL_PollEvent(&event));
            }
            if (m_raise.exchange(false)) {
                SDL_RaiseWindow(window.window);
            }
            const Uint32 now = SDL_GetTicks();
            std::string savePath;
            {
                std::lock_guard lock(m_mutex);
                savePath.swap(m_savePath);
            }
            const bool due =
                (m_dirty && now - lastPresent >= kFrameInterval) || now - lastPresent >= kClockInterval;
            if (due || !savePath.empty()) {
                m_dirty = false;
                frame.Compose();
                window.Present(frame.GetSurface());
                lastPresent = now;
            }
            if (!savePath.empty()) {
                const bool saved = window.SaveShown(savePath);
                std::lock_guard lock(m_mutex);
                m_saved = saved;
                m_saveDone = true;
                m_changed.notify_all();
            }
        }
        CSystemMessageBoxes::GetInstance().SetInteractive(false);
        SDL_StopTextInput();
        m_wakeEvent = 0;
    }
    SDL_Quit();
    std::lock_guard lock(m_mutex);
    m_started = false;
}

bool StartSdlDisplay()
{
    std::lock_guard lock(g_instanceMutex);
    if (g_instance) {
        return true;
    }
    auto display = std::make_unique<CSdlDisplay>();
    if (!display->Start()) {
        return false;
    }
    SetDisplay(display.get());
    g_instance = std::move(display);
    return true;
}

void StopSdlDisplay()
{
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) {
        return;
    }
    SetDisplay(nullptr);
    g_instance->Stop();
    g_instance.reset();
}

bool SaveSdlDisplayPng(const std::string& path)
{
    std::lock_guard lock(g_instanceMutex);
    return g_instance && g_instance->SaveShown(path);
}

} // namespace platform
