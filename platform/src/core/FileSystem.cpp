// Operations on files and folders by name.
#include "platform/File.h"

#include "core/AttributeStore.h"
#include "core/BelowRoot.h"
#include "core/EntryInFolder.h"
#include "core/FileJournal.h"
#include "core/HostDescriptor.h"
#include "core/HostFile.h"
#include "core/ShareTable.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::CAttributeStore;
using platform::CShareTable;
using platform::FileIdentity;
using platform::host::CEntryInFolder;

namespace {

FileIdentity IdentityOf(const struct stat& status)
{
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Looks the entry up; false with the platform's not-found error when it is missing.
bool StatExisting(const std::string& path, struct stat& status)
{
    if (platform::host::StatBelowRoot(path, status)) {
        return true;
    }
    // NotFoundError gets the path to choose the code for a missing entry; other failures go
    // through the common errno mapping.
    SetLastError(errno == ENOENT ? platform::host::NotFoundError(path)
                                 : platform::host::ErrorFromErrno(errno));
    return false;
}

// True when another process holds the file open (a host lock taken by its open).
bool IsOpenInOtherProcess(const std::string& path)
{
    // O_NONBLOCK keeps the open itself from waiting, for example on a pipe with no writer. The
    // lock attempt does not wait either: EWOULDBLOCK means that another open holds a lock. A file
    // that cannot be opened counts as not in use.
    const platform::host::CHostDescriptor fd(platform::host::OpenBelowRoot(path, O_RDONLY | O_NONBLOCK));
    return fd.IsOpen() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Whether a file may be deleted or renamed now: no open of this process or of another forbids
// it.
bool MayRemoveFile(const std::string& path, const struct stat& status)
{
    CShareTable& shares = CShareTable::Get();
    const FileIdentity identity = IdentityOf(status);
    // The host lock is tried only when this process has no open of the file. flock belongs to the
    // open, not the process, so a lock held by one of our own opens would look like another
    // process. With opens of our own, the share table alone decides.
    if (!shares.AllowsDelete(identity) || (!shares.HasOpens(identity) && IsOpenInOtherProcess(path))) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return false;
    }
    return true;
}

// The last component of a phone path as written (the case asked for).
bool GetLastComponent(LPCWSTR phonePath, std::string& name)
{
    // Trailing separators are dropped first, so "\a\B\" gives "B" and not an empty name. A path of
    // separators alone gives an empty name, which GetCaseChangeTarget turns down.
    std::u16string_view path(phonePath);
    while (!path.empty() && (path.back() == u'\\' || path.back() == u'/')) {
        path.remove_suffix(1);
    }
    const std::size_t separator = path.find_last_of(u"\\/");
    return platform::utf8::FromWide(
        separator == std::u16string_view::npos ? path : path.substr(separator + 1), name);
}

std::string ParentOf(const std::string& path)
{
    // "/r/a/foo" gives "/r/a". Without a slash, rfind returns npos and the whole path comes back.
    return path.substr(0, path.rfind('/'));
}

bool IsDeviceRoot(const std::string& path)
{
    return path == platform::GetDeviceRoot();
}

// The target of a rename when the existing target (targetStatus) is the source itself in another
// case: the source's folder with the new spelling; empty otherwise.
std::string GetCaseChangeTarget(LPCWSTR newFileName, const std::string& source, const std::string& target,
                                const struct stat& sourceStatus, const struct stat& targetStatus)
{
    // Equal device and inode numbers mean that both paths reach one file. The folders must match
    // as well, so another name for the file in a different folder still counts as an existing
    // target.
    if (IdentityOf(targetStatus) != IdentityOf(sourceStatus) || ParentOf(target) != ParentOf(source)) {
        return std::string();
    }
    std::string spelling;
    if (!GetLastComponent(newFileName, spelling) || spelling.empty()) {
        return std::string();
    }
    // With source "/r/a/foo.txt" and "\a\FOO.txt" asked for, this gives "/r/a/FOO.txt".
    return ParentOf(source) + "/" + spelling;
}

} // namespace

BOOL DeleteFileW(LPCWSTR fileName)
{
    const std::optional<std::string> path = platform::MapPhonePath(fileName);
    struct stat status;
    if (!path || !StatExisting(*path, status)) {
        return FALSE;
    }
    // The read-only bit is kept in the attribute store, so it has to be tested here: unlinkat
    // knows nothing of it.
    if (S_ISDIR(status.st_mode) || (CAttributeStore::Get().GetBits(*path) & FILE_ATTRIBUTE_READONLY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!MayRemoveFile(*path, status)) {
        return FALSE;
    }
    const CEntryInFolder entry(*path);
    if (!entry.IsOpen() || ::unlinkat(entry.GetFolder(), entry.GetName(), 0) != 0) {
        SetLastError(platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    // Done only after the unlink succeeded, so a refused delete keeps its attributes and a later
    // file of the same name does not inherit them.
    CAttributeStore::Get().Remove(*path);
    return TRUE;
}

BOOL MoveFileW(LPCWSTR existingFileName, LPCWSTR newFileName)
{
    const std::optional<std::string> source = platform::MapPhonePath(existingFileName);
    struct stat status;
    if (!source || !StatExisting(*source, status)) {
        return FALSE;
    }
    std::optional<std::string> target = platform::MapPhonePath(newFileName);
    if (!target) {
        return FALSE;
    }
    if (IsDeviceRoot(*source) || IsDeviceRoot(*target)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Opening the target's folder comes before the look at the target itself, so a missing folder
    // is reported as a path error and not taken for a free name.
    const CEntryInFolder existing(*target);
    struct stat targetStatus;
    if (!existing.IsOpen()) {
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    // renameat silently replaces an existing file, so this check is what yields
    // ERROR_ALREADY_EXISTS. Links are not followed: a link whose own target is missing still
    // occupies the name. The one existing target let through is the source under another spelling.
    if (::fstatat(existing.GetFolder(), existing.GetName(), &targetStatus, AT_SYMLINK_NOFOLLOW) == 0) {
        const std::string respelled =
            GetCaseChangeTarget(newFileName, *source, *target, status, targetStatus);
        if (respelled.empty()) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        *target = respelled;
    }
    // The share check applies to files; a folder goes straight to the rename.
    if (!S_ISDIR(status.st_mode) && !MayRemoveFile(*source, status)) {
        return FALSE;
    }
    const CEntryInFolder from(*source);
    // Opened anew and not taken from "existing", because the target may have been respelled above.
    const CEntryInFolder to(*target);
    if (!from.IsOpen() || !to.IsOpen() ||
        ::renameat(from.GetFolder(), from.GetName(), to.GetFolder(), to.GetName()) != 0) {
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    // Both steps wait for the rename to succeed: the attributes follow the entry to its new path,
    // and the journal opens that path itself to read the bytes.
    CAttributeStore::Get().Move(*source, *target);
    platform::CFileJournal::GetInstance().NoteReplaced(*target);
    return TRUE;
}

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists)
{
    // Read before anything is opened: this rejects a missing source and a folder, and keeps the
    // attributes for the finished copy.
    const DWORD attributes = GetFileAttributesW(existingFileName);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return FALSE;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    HANDLE source = CreateFileW(existingFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (source == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    // Share mode 0 lets no other open share the target while it is half written. CREATE_NEW makes
    // an existing target an error, while CREATE_ALWAYS empties it.
    HANDLE target = CreateFileW(newFileName, GENERIC_WRITE, 0, nullptr,
                                failIfExists ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (target == INVALID_HANDLE_VALUE) {
        // Saved before the cleanup, since CloseHandle can set an error of its own and the caller
        // needs the one from CreateFileW.
        const DWORD error = GetLastError();
        CloseHandle(source);
        SetLastError(error);
        return FALSE;
    }
    char buffer[64 * 1024];
    DWORD error = ERROR_SUCCESS;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(source, buffer, sizeof(buffer), &read, nullptr)) {
            error = GetLastError();
            break;
        }
        // A successful read of zero bytes is the end of the file, so an empty source leaves an
        // empty target. A 100 KiB file takes reads of 64 KiB and 36 KiB, then this one.
        if (read == 0) {
            break;
        }
        DWORD written = 0;
        if (!WriteFile(target, buffer, read, &written, nullptr)) {
            error = GetLastError();
            break;
        }
    }
    CloseHandle(source);
    // The target must be closed before DeleteFileW below, whose share check would otherwise meet
    // our own open that shares nothing.
    CloseHandle(target);
    if (error != ERROR_SUCCESS) {
        // A partial copy is not left behind. The first error is set again afterwards because the
        // delete may change it.
        DeleteFileW(newFileName);
        SetLastError(error);
        return FALSE;
    }
    // Attributes come last: a read-only bit set earlier would make DeleteFileW refuse to remove a
    // failed copy.
    SetFileAttributesW(newFileName, attributes);
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes)
{
    const std::optional<std::string> path = platform::MapPhonePath(pathName);
    if (!path) {
        return FALSE;
    }
    const CEntryInFolder entry(*path);
    if (!entry.IsOpen() || ::mkdirat(entry.GetFolder(), entry.GetName(), 0777) != 0) {
        // For mkdirat, ENOENT speaks of the folder above, hence a path error and not a missing
        // file.
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    // A new folder starts without attributes stored for an earlier entry at this path.
    CAttributeStore::Get().Remove(*path);
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR pathName)
{
    const std::optional<std::string> path = platform::MapPhonePath(pathName);
    struct stat status;
    if (!path || !StatExisting(*path, status)) {
        return FALSE;
    }
    if (!S_ISDIR(status.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }
    if (IsDeviceRoot(*path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const CEntryInFolder entry(*path);
    // AT_REMOVEDIR makes unlinkat act as rmdir, so the host itself refuses a folder that still has
    // entries, and nothing is deleted recursively.
    if (!entry.IsOpen() || ::unlinkat(entry.GetFolder(), entry.GetName(), AT_REMOVEDIR) != 0) {
        SetLastError(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    CAttributeStore::Get().Remove(*path);
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR fileName)
{
    const std::optional<std::string> path = platform::MapPhonePath(fileName);
    struct stat status;
    if (!path || !StatExisting(*path, status)) {
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = CAttributeStore::Get().GetBits(*path);
    if (S_ISDIR(status.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    }
    // FILE_ATTRIBUTE_NORMAL is reported only when no other bit is set: a plain file with nothing
    // stored gives NORMAL, a folder gives DIRECTORY without it.
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesW(LPCWSTR fileName, DWORD fileAttributes)
{
    const std::optional<std::string> path = platform::MapPhonePath(fileName);
    struct stat status;
    // The lookup comes first so that no bits are stored for a path that does not exist.
    if (!path || !StatExisting(*path, status)) {
        return FALSE;
    }
    CAttributeStore::Get().SetBits(*path, fileAttributes);
    return TRUE;
}
