// The SDL2 window and the thread that runs it.
//
// The thread owns every SDL object: it waits for desktop events (at most a quarter of a second,
// so the status bar's clock stays current), turns mouse, keyboard and input-method events into
// the device's input, and presents a new frame when the screen or the device's own drawing has
// changed. Other threads only set flags and push an SDL event to wake it; it never waits for
// the program's threads, so a program blocked on a message box can still be answered.
#pragma once

#include "display/Display.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

class CSdlDisplay : public IDisplay
{
public:
    explicit CSdlDisplay(std::string title) : m_title(std::move(title)) {}
    ~CSdlDisplay() override;
    CSdlDisplay(const CSdlDisplay&) = delete;
    CSdlDisplay& operator=(const CSdlDisplay&) = delete;

    bool Start();
    void Stop();
    bool SaveShown(const std::string& path);

    void OnScreenChanged(const RECT& screenArea) override;
    void OnWindowRaised() override;
    void OnDeviceDrawingChanged() override;
    void OnCompositionEnded() override;

private:
    void Run();
    void Wake();

    std::string m_title; // the window's title, UTF-8
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_failed = false;
    std::string m_savePath; // a read-back asked for, done by the thread
    bool m_saveDone = false;
    bool m_saved = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dirty{true};
    std::atomic<bool> m_raise{false};
    std::atomic<bool> m_compositionEnded{false};
    std::atomic<unsigned> m_wakeEvent{0};
};

} // namespace platform

// The module's entries, found by name by the program that opens it (display/SdlDisplayModule).
extern "C" {
bool OrivoStartSdlDisplay(const char* title);
void OrivoStopSdlDisplay();
bool OrivoSaveSdlDisplayPng(const char* path);
}
