#include "platform/RuntimeFolder.h"

#include "platform/DeviceRoot.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::mutex g_mutex;
std::string g_override;
std::vector<std::string> g_used; // the bases and device folders this process used, in that order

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

void RecordUsed(const std::string& folder)
{
    std::lock_guard lock(g_mutex);
    if (std::find(g_used.begin(), g_used.end(), folder) == g_used.end()) {
        g_used.push_back(folder);
    }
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

std::string GetRuntimeBase()
{
    std::lock_guard lock(g_mutex);
    return g_override.empty() ? DefaultFolder() : g_override;
}

} // namespace

void SetRuntimeFolder(const std::string& path)
{
    std::lock_guard lock(g_mutex);
    g_override = path;
}

std::string GetRuntimeFolder()
{
    const std::string base = GetRuntimeBase();
    const std::string folder = base + "/" + DeviceFolderName();
    // A second try: a copy that ended may have just removed the empty base.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (MakePrivateFolder(base) && MakePrivateFolder(folder)) {
            RecordUsed(base);
            RecordUsed(folder);
            return folder;
        }
    }
    return {};
}

void RemoveUsedRuntimeFolders()
{
    std::vector<std::string> used;
    {
        std::lock_guard lock(g_mutex);
        used.swap(g_used);
    }
    // A folder within before the folder that holds it; rmdir removes only an empty folder, so
    // what other copies keep there stays.
    for (auto folder = used.rbegin(); folder != used.rend(); ++folder) {
        rmdir(folder->c_str());
    }
}

} // namespace platform
