// CSdlDisplayModule: the interactive display's module (platform_sdl), opened on the first run
// that asks for the window and kept open for the rest of the process; a headless run never opens
// it, so SDL2 and its libraries are never mapped there. The module's three entries start and stop
// the SDL2 display and read back what its window shows.
#pragma once

#include <mutex>
#include <string>

namespace platform {

class CSdlDisplayModule
{
public:
    static CSdlDisplayModule& GetInstance();

    // False, with a message on standard error, when the module cannot be opened or lacks an entry.
    bool Start(const std::string& title);
    void Stop();
    bool SaveShown(const std::string& path);

private:
    using StartEntry = bool (*)(const char* title);
    using StopEntry = void (*)();
    using SaveEntry = bool (*)(const char* path);

    CSdlDisplayModule() = default;
    // Opens the module once; whether its entries are there.
    bool Open();

    std::mutex m_mutex;
    void* m_handle = nullptr; // owned: the module, never closed (its threads may outlive a close)
    StartEntry m_start = nullptr;
    StopEntry m_stop = nullptr;
    SaveEntry m_save = nullptr;
};

} // namespace platform
