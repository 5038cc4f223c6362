#include "platform/RuntimeFolder.h"

#include "platform/DeviceRoot.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::mutex g_mutex;
std::string g_override;

std::string DefaultFolder()
{
    if (const char* own = std::getenv("ORIVO_RUNTIME_DIR"); own && *own) {
        return own;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::string(runtime) + "/mobileorivo";
    }
    return "/tmp/mobileorivo-" + std::to_string(getuid());
}

// The folder must belong to this user and be closed to everyone else: windows published there
// accept commands.
bool MakePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info
    {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        return false;
    }
    return (info.st_mode & 0077) == 0 || chmod(path.c_str(), 0700) == 0;
}

std::string DeviceFolderName()
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char byte : GetDeviceRoot()) {
        hash = (hash ^ byte) * 0x100000001B3ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "device-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

void SetRuntimeFolder(const std::string& path)
{
    std::lock_guard lock(g_mutex);
    g_override = path;
}

std::string GetRuntimeFolder()
{
    std::string base;
    {
        std::lock_guard lock(g_mutex);
        base = g_override.empty() ? DefaultFolder() : g_override;
    }
    const std::string folder = base + "/" + DeviceFolderName();
    return MakePrivateFolder(base) && MakePrivateFolder(folder) ? folder : std::string();
}

} // namespace platform
