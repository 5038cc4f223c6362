/*
 * Turns phone paths into host paths below a device root and keeps that root, which is set by a
 * caller or chosen from the environment on first use, under a lock. A path goes through
 * SplitPhonePath, which resolves dots and refuses to climb above the root, and then MapComponents,
 * which matches existing entries without regard to case. A path that cannot be mapped gives
 * nothing and sets the last error. The device's own files lie in a folder below the root that
 * phone paths are not allowed to name.
 */
#include "platform/DeviceRoot.h"

#include "platform/Error.h"
#include "platform/Utf8.h"
#include "platform/WideString.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace platform {

namespace {

constexpr std::u16string_view kDeviceFolder = u".device";
constexpr std::string_view kDeviceFolderUtf8 = ".device";

struct CRootState
{
    std::mutex lock;
    std::string root; // empty until chosen
};

// Never destroyed: threads still running at exit may map paths.
CRootState& GetRootState()
{
    static auto* state = new CRootState;
    return *state;
}

std::string ReadEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Takes the first variable that is set and not empty, in the order root, data home, home; without
// a home the path starts at /tmp.
std::string ChooseDefaultRoot()
{
    std::string chosen = ReadEnvironment("ORIVO_DEVICE_ROOT");
    if (!chosen.empty()) {
        return chosen;
    }
    const std::string dataHome = ReadEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        return dataHome + "/mobileorivo/device";
    }
    const std::string home = ReadEnvironment("HOME");
    return (home.empty() ? std::string("/tmp") : home) + "/.local/share/mobileorivo/device";
}

std::string MakeAbsolute(const std::string& folder)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(folder, error);
    // When no absolute path can be made, the folder is used as given.
    if (error) {
        path = folder;
    }
    std::string text = path.lexically_normal().string();
    // Normalizing keeps a trailing slash, so without this "/a/b/" and "/a/b" would count as
    // different roots. The root "/" itself stays.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

bool IsForbiddenInName(char16_t character)
{
    return character < 0x20 || character == u':' || character == u'*' || character == u'?' ||
           character == u'"' || character == u'<' || character == u'>' || character == u'|';
}

bool IsSeparator(char16_t character)
{
    return character == u'\\' || character == u'/';
}

// The components of a phone path after "." and ".." are resolved; false when the path is not
// valid or climbs above the root.
bool SplitPhonePath(std::u16string_view path, std::vector<std::u16string>& components)
{
    std::size_t start = 0;
    // The parts of "\a\..\b" are an empty one, "a", ".." and "b", which leaves "b". The loop also
    // runs when start equals the size, where the part is empty and skipped.
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        const std::u16string_view part = path.substr(start, end - start);
        if (part == u"..") {
            // Nothing is left to remove, as at the second ".." of "\a\..\..\b", so the path would
            // leave the root.
            if (components.empty()) {
                return false;
            }
            components.pop_back();
        } else if (!part.empty() && part != u".") {
            for (char16_t character : part) {
                if (IsForbiddenInName(character)) {
                    return false;
                }
            }
            components.emplace_back(part);
        }
        start = end + 1;
    }
    return true;
}

bool EqualNoCase(const std::u16string& a, const std::u16string& b)
{
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

// The name of the entry of folder that matches name without regard to case: the exact name
// when it exists, else the first matching entry in byte order; nothing when none matches.
std::optional<std::string> FindEntryNoCase(const std::string& folder, const std::u16string& name,
                                           const std::string& utf8Name)
{
    struct stat status;
    // lstat does not follow links, so a link of this name counts even when its target is gone. An
    // exact match also saves reading the folder.
    if (::lstat((folder + "/" + utf8Name).c_str(), &status) == 0) {
        return utf8Name;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    for (const auto& entry : entries) {
        std::string entryName = entry.path().filename().string();
        std::u16string wideName;
        // Names that cannot be converted to UTF-16 cannot match and are passed over.
        if (!utf8::ToWide(entryName, wideName) || !EqualNoCase(wideName, name)) {
            continue;
        }
        // Folders list their entries in no fixed order, so the smallest name is kept to make the
        // choice stable: with "Readme" and "README" present, "readme" gives "README".
        if (!found || entryName < *found) {
            found = std::move(entryName);
        }
    }
    return found;
}

std::optional<std::string> MapComponents(const std::vector<std::u16string>& components)
{
    // The test ignores case because the lookup below does too, and ".DEVICE" would otherwise reach
    // the folder. The first component is enough, since the folder lies directly below the root.
    if (!components.empty() && EqualNoCase(components.front(), std::u16string(kDeviceFolder))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return std::nullopt;
    }
    std::string host = GetDeviceRoot();
    std::error_code error;
    std::filesystem::create_directories(host, error);
    bool existing = true;
    for (const std::u16string& component : components) {
        std::string utf8Name;
        if (!utf8::FromWide(component, utf8Name)) {
            SetLastError(ERROR_INVALID_NAME);
            return std::nullopt;
        }
        // Once a component is missing, nothing below it can exist, so the rest keep the caller's
        // spelling without a lookup. With "Photos" present in the root, "\photos\New\a.jpg" ends
        // in "/Photos/New/a.jpg".
        if (existing) {
            std::optional<std::string> found = FindEntryNoCase(host, component, utf8Name);
            existing = found.has_value();
            if (existing) {
                utf8Name = std::move(*found);
            }
        }
        host += "/";
        host += utf8Name;
    }
    return host;
}

} // namespace

void SetDeviceRoot(const std::string& hostFolder)
{
    CRootState& state = GetRootState();
    std::lock_guard guard(state.lock);
    // An empty folder clears the root, and the next GetDeviceRoot chooses a default again.
    state.root = hostFolder.empty() ? std::string() : MakeAbsolute(hostFolder);
}

std::string GetDeviceRoot()
{
    CRootState& state = GetRootState();
    std::lock_guard guard(state.lock);
    // Choosing happens under the lock, so threads that ask at the same time get the same root.
    if (state.root.empty()) {
        state.root = MakeAbsolute(ChooseDefaultRoot());
    }
    return state.root;
}

std::optional<std::string> MapPhonePath(const WCHAR* phonePath)
{
    if (phonePath == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    std::vector<std::u16string> components;
    if (!SplitPhonePath(phonePath, components)) {
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    return MapComponents(components);
}

std::optional<std::string> MapPhonePathUtf8(std::string_view phonePath)
{
    std::u16string wide;
    // MapPhonePath takes zero-terminated text, so a zero inside the path would silently cut it
    // short; such a path is refused.
    if (!utf8::ToWide(phonePath, wide) || wide.find(u'\0') != std::u16string::npos) {
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    return MapPhonePath(wide.c_str());
}

std::string GetDeviceFilePath(std::string_view name)
{
    const std::string folder = GetDeviceRoot() + "/" + std::string(kDeviceFolderUtf8);
    std::error_code error;
    // A failure here is not reported; it shows when the caller opens the file.
    std::filesystem::create_directories(folder, error);
    return folder + "/" + std::string(name);
}

} // namespace platform
