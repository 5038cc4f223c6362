/*
 * Runs the device's window on a thread of its own: Run opens SDL, then loops over events, the
 * input method, redraws and save requests until told to stop. Callers on other threads leave a
 * flag or a path and call Wake, which pushes an SDL event to end the loop's wait. Start and
 * SaveShown then wait on m_changed for the display thread's answer. The extern "C" entries keep
 * one instance and have it told of changes only once it has started.
 */
#include "display/sdl/SdlDisplay.h"

#include "display/sdl/SdlEventTranslator.h"
#include "display/sdl/SdlOwnIbusOff.h"
#include "display/sdl/SdlWindow.h"

#include "device/SystemMessageBoxes.h"
#include "display/DeviceFrame.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr Uint32 kFrameInterval = 16;   // at most about 60 frames a second
constexpr Uint32 kClockInterval = 1000; // the status bar's clock
// Bounds the wait for an event, in milliseconds, so that the clock's redraw, overdue releases and
// the input method's own messages get their turn when nothing arrives.
constexpr int kLongestWait = 250;

// The title with the keyboard's mode after it: "한" for Hangul, "A" for Latin.
std::string TitleWithMode(const std::string& title, std::optional<bool> hangul)
{
    if (!hangul) {
        return title;
    }
    return title + (*hangul ? " [한]" : " [A]");
}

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
    // Set before the wake, so the loop sees it at once instead of after a wait of up to 250 ms.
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

void CSdlDisplay::OnCompositionEnded()
{
    m_compositionEnded = true;
    Wake();
}

void CSdlDisplay::Wake()
{
    // 0 until the loop's event is registered and again after the loop ends; a notice is then kept
    // only in its flag.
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
    CSdlWindow::PreferPlainSurface();
    // Lives only across SDL_Init, and only when the translator asks ibus itself, so that SDL makes
    // no input context beside that one.
    std::optional<CSdlOwnIbusOff> ownIbusOff;
    if (CSdlEventTranslator::AsksDesktopIbus()) {
        ownIbusOff.emplace();
    }
    const bool initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ownIbusOff.reset();
    if (!initialised) {
        fail("SDL");
        return;
    }
    {
        CSdlWindow window;
        if (!window.Open(m_title)) {
            fail("window");
            SDL_Quit();
            return;
        }
        CDeviceFrame frame;
        CSdlEventTranslator translator;
        m_wakeEvent = SDL_RegisterEvents(1);
        if (translator.UseDesktopInputMethod()) {
            SDL_StopTextInput();
        } else {
            SDL_StartTextInput();
        }
        CSystemMessageBoxes::GetInstance().SetInteractive(true);
        {
            std::lock_guard lock(m_mutex);
            m_started = true;
            m_changed.notify_all();
        }
        Uint32 lastPresent = 0;
        std::optional<bool> shownMode;
        while (!m_stop) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kLongestWait)) {
                do {
                    // Wake events stand in the same queue as the keys, so a composition ends at
                    // its place among them. The exchange lets several wakes for one mark end it
                    // once.
                    if (event.type != m_wakeEvent) {
                        translator.Handle(event);
                    } else if (m_compositionEnded.exchange(false)) {
                        // Before the keys that came after it.
                        translator.EndComposition();
                    }
                } while (SDL_PollEvent(&event));
            }
            if (m_compositionEnded.exchange(false)) {
                translator.EndComposition();
            }
            translator.DispatchInputMethod();
            translator.ReleaseOverdue();
            if (const std::optional<bool> mode = translator.GetHangulMode(); mode != shownMode) {
                shownMode = mode;
                window.SetTitle(TitleWithMode(m_title, mode));
            }
            if (m_raise.exchange(false)) {
                window.Raise();
            }
            const Uint32 now = SDL_GetTicks();
            std::string savePath;
            {
                std::lock_guard lock(m_mutex);
                savePath.swap(m_savePath);
            }
            // With the last frame at 5000, a change seen at 5010 stays marked for a later pass and
            // one seen at 5016 is drawn; without a change the next frame is due at 6000. Unsigned
            // subtraction keeps this right when the tick count wraps.
            const bool due =
                (m_dirty && now - lastPresent >= kFrameInterval) || now - lastPresent >= kClockInterval;
            if (due || !savePath.empty()) {
                // Cleared before Compose: a change made while the frame is composed marks it
                // again, where clearing afterwards would lose that change.
                m_dirty = false;
                frame.Compose();
                window.Present(frame.GetSurface());
                lastPresent = now;
            }
            if (!savePath.empty()) {
                // Comes after Present, so the newest frame is what gets saved, and outside the
                // lock, which is taken only to hand over the result.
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

} // namespace platform

// The module's entries, found by name by the program that opens it.
extern "C" {

bool OrivoStartSdlDisplay(const char* title)
{
    using namespace platform;
    std::lock_guard lock(g_instanceMutex);
    // A start while the window runs succeeds and leaves it as it is; the new title is not used.
    if (g_instance) {
        return true;
    }
    auto display = std::make_unique<CSdlDisplay>(title != nullptr ? title : "");
    if (!display->Start()) {
        return false;
    }
    SetDisplay(display.get());
    g_instance = std::move(display);
    return true;
}

void OrivoStopSdlDisplay()
{
    using namespace platform;
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) {
        return;
    }
    // Must come first: it waits out a running notice and keeps new ones from reaching a display
    // about to be destroyed.
    SetDisplay(nullptr);
    g_instance->Stop();
    g_instance.reset();
}

bool OrivoSaveSdlDisplayPng(const char* path)
{
    using namespace platform;
    // Held until the save is done, so a stop on another thread cannot destroy the display under
    // the waiting caller, and m_savePath has one request at a time.
    std::lock_guard lock(g_instanceMutex);
    return path != nullptr && g_instance && g_instance->SaveShown(path);
}

} // extern "C"
