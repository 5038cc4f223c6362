/*
 * Opens the interactive display's module at the first start and forwards start, stop and save to
 * the entries looked up in it, through one process-wide instance. Stop and save never open the
 * module: before a start has done so they find a null entry, and save answers false.
 */
#include "display/SdlDisplayModule.h"

#include "platform/SdlDisplay.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

namespace {

// Where the build put the module.
constexpr const char* kModulePath = ORIVO_SDL_MODULE;

template <typename Entry>
Entry FindEntry(void* handle, const char* name)
{
    return reinterpret_cast<Entry>(dlsym(handle, name));
}

} // namespace

CSdlDisplayModule& CSdlDisplayModule::GetInstance()
{
    static CSdlDisplayModule instance;
    return instance;
}

bool CSdlDisplayModule::Open()
{
    std::lock_guard lock(m_mutex);
    if (m_handle == nullptr) {
        // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of at a later
        // call. After a failure m_handle stays null, so the next start tries again.
        m_handle = dlopen(kModulePath, RTLD_NOW | RTLD_LOCAL);
        if (m_handle == nullptr) {
            std::fprintf(stderr, "The device's window cannot be opened (module): %s\n", dlerror());
            return false;
        }
        m_start = FindEntry<StartEntry>(m_handle, "OrivoStartSdlDisplay");
        m_stop = FindEntry<StopEntry>(m_handle, "OrivoStopSdlDisplay");
        m_save = FindEntry<SaveEntry>(m_handle, "OrivoSaveSdlDisplayPng");
    }
    // Tested on each call, since a module that lacks an entry stays open and is not searched
    // again.
    if (m_start == nullptr || m_stop == nullptr || m_save == nullptr) {
        std::fprintf(stderr, "The device's window cannot be opened: %s lacks an entry\n", kModulePath);
        return false;
    }
    return true;
}

bool CSdlDisplayModule::Start(const std::string& title)
{
    return Open() && m_start(title.c_str());
}

void CSdlDisplayModule::Stop()
{
    StopEntry stop = nullptr;
    {
        // Copied under the lock but called outside it, so a long stop does not keep others from
        // the mutex.
        std::lock_guard lock(m_mutex);
        stop = m_stop;
    }
    if (stop != nullptr) {
        stop();
    }
}

bool CSdlDisplayModule::SaveShown(const std::string& path)
{
    SaveEntry save = nullptr;
    {
        std::lock_guard lock(m_mutex);
        save = m_save;
    }
    return save != nullptr && save(path.c_str());
}

bool StartSdlDisplay(const std::string& title)
{
    return CSdlDisplayModule::GetInstance().Start(title);
}

void StopSdlDisplay()
{
    CSdlDisplayModule::GetInstance().Stop();
}

bool SaveSdlDisplayPng(const std::string& path)
{
    return CSdlDisplayModule::GetInstance().SaveShown(path);
}

} // namespace platform
