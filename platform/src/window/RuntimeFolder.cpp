#include "platform/RuntimeFolder.h"

#include <cerrno>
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

} // namespace

void SetRuntimeFolder(const std::string& path)
{
    std::lock_guard lock(g_mutex);
    g_override = path;
}

std::string GetRuntimeFolder()
{
    std::string folder;
    {
        std::lock_guard lock(g_mutex);
        folder = g_override.empty() ? DefaultFolder() : g_override;
    }
    return MakePrivateFolder(folder) ? folder : std::string();
}

} // namespace platform
