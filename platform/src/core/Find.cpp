// Listing folders: FindFirstFileW, FindNextFileW, FindClose.
#include "platform/File.h"

#include "core/AttributeStore.h"
#include "core/FindObject.h"
#include "core/HandleTable.h"
#include "core/HostFile.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/Utf8.h"
#include "platform/WideString.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

using platform::CFindObject;

namespace {

// 134774 days of 86400 seconds.
constexpr ULONGLONG kSecondsFrom1601To1970 = 11644473600ull;

// "*" any run of characters, "?" one character, without regard to case.
bool MatchesWildcards(std::u16string_view name, std::u16string_view pattern)
{
    // Greedy matching that returns to the last "*" on a mismatch and lets it take one character
    // more. For "aXbYb" and "a*b", the star first takes "X"; "b" then matches but "Y" is left
    // over, so the star grows to "XbY" and the last "b" matches. Earlier stars need no second try,
    // so one saved position is enough.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::u16string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || towlower16(pattern[p]) == towlower16(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::u16string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which also match nothing, may remain in the pattern.
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

// As on the platform, a pattern ending in ".*" also matches names without an extension, so
// "*.*" lists everything.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern)
{
    if (MatchesWildcards(name, pattern)) {
        return true;
    }
    // "README" fails "*.*" for want of a dot, then matches the shortened pattern "*".
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*" &&
           MatchesWildcards(name, pattern.substr(0, pattern.size() - 2));
}

FILETIME ToFileTime(const struct timespec& time)
{
    // Counts 100 ns units from 1601, dropping any remainder below 100 ns. The Unix time 0 s and
    // 500 ns gives 116444736000000005. For times before 1970 the cast wraps, and adding the offset
    // brings the sum back into range.
    const ULONGLONG units = (static_cast<ULONGLONG>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ull +
                            static_cast<ULONGLONG>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}

bool DescribeEntry(const std::string& path, const std::u16string& name, WIN32_FIND_DATAW& entry)
{
    struct stat status;
    // The name needs room for its terminator, so it may have at most MAX_PATH - 1 units. stat also
    // fails for an entry that vanished after it was listed.
    if (name.size() >= MAX_PATH || ::stat(path.c_str(), &status) != 0) {
        return false;
    }
    entry = WIN32_FIND_DATAW{};
    DWORD attributes = platform::CAttributeStore::Get().GetBits(path);
    if (S_ISDIR(status.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    } else {
        const auto size = static_cast<ULONGLONG>(status.st_size);
        // A size of 0x140000000 bytes (5 GiB) splits into high 1 and low 0x40000000. Folders keep
        // the zeros set above.
        entry.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        entry.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    }
    entry.dwFileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    entry.ftCreationTime = ToFileTime(status.st_ctim);
    entry.ftLastAccessTime = ToFileTime(status.st_atim);
    entry.ftLastWriteTime = ToFileTime(status.st_mtim);
    std::copy(name.begin(), name.end(), entry.cFileName);
    entry.cFileName[name.size()] = 0;
    return true;
}

bool HasForbiddenCharacters(std::u16string_view pattern)
{
    // "*" and "?" are not refused here, as they are the wildcards.
    return std::any_of(pattern.begin(), pattern.end(), [](char16_t character) {
        return character < 0x20 || character == u':' || character == u'"' || character == u'<' ||
               character == u'>' || character == u'|';
    });
}

bool ComesBefore(const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b)
{
    const int order = _wcsicmp(a.cFileName, b.cFileName);
    // Names that differ only in case compare equal at first; the exact comparison then gives them
    // a fixed order.
    return order != 0 ? order < 0 : wcscmp(a.cFileName, b.cFileName) < 0;
}

} // namespace

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData)
{
    if (fileName == nullptr || findData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::u16string_view request(fileName);
    const std::size_t separator = request.find_last_of(u"\\/");
    // "\a\*.txt" splits into folder "\a" and pattern "*.txt". Without a separator the folder is
    // empty. A trailing separator leaves an empty pattern, which matches no entry and ends in
    // ERROR_FILE_NOT_FOUND.
    const std::u16string folder(separator == std::u16string_view::npos ? u"" : request.substr(0, separator));
    const std::u16string_view pattern =
        separator == std::u16string_view::npos ? request : request.substr(separator + 1);
    if (HasForbiddenCharacters(pattern)) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    const std::optional<std::string> folderPath = platform::MapPhonePath(folder.c_str());
    if (!folderPath) {
        return INVALID_HANDLE_VALUE;
    }
    std::error_code error;
    std::filesystem::directory_iterator listing(*folderPath, error);
    if (error) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const bool atRoot = *folderPath == platform::GetDeviceRoot();
    std::vector<WIN32_FIND_DATAW> entries;
    for (const auto& item : listing) {
        const std::string hostName = item.path().filename().string();
        std::u16string name;
        // ".device" is hidden in the device root only; in other folders it is listed like any
        // name. Host names that cannot be converted to UTF-16 are skipped.
        if ((atRoot && hostName == ".device") || !platform::utf8::ToWide(hostName, name) ||
            !MatchesPattern(name, pattern)) {
            continue;
        }
        WIN32_FIND_DATAW entry;
        if (DescribeEntry(*folderPath + "/" + hostName, name, entry)) {
            entries.push_back(entry);
        }
    }
    if (entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // The host lists entries in no particular order, so sorting makes the result repeatable. The
    // handle keeps this snapshot: later changes in the folder do not show in FindNextFileW.
    std::sort(entries.begin(), entries.end(), ComesBefore);
    auto object = std::make_shared<CFindObject>(std::move(entries));
    // Cannot fail, as the list is not empty; FindNextFileW goes on from the second entry.
    object->TakeNext(*findData);
    SetLastError(ERROR_SUCCESS);
    return platform::kernel::AddHandle(std::move(object));
}

BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData)
{
    auto object = platform::kernel::FindObjectOf<CFindObject>(findFile);
    if (!object) {
        return FALSE;
    }
    if (findData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!object->TakeNext(*findData)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE findFile)
{
    auto object = platform::kernel::FindObjectOf<CFindObject>(findFile);
    // CloseHandle refuses find handles, so they are released here. RemoveHandle fails if another
    // thread closed the handle after the lookup.
    if (!object || !platform::kernel::RemoveHandle(findFile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
