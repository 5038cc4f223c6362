/*
 * Carries out the Windows file calls on host descriptors. CreateFileW passes stream device names
 * to the device code; for other names it maps the phone path, opens the host file, checks the
 * read-only attribute and the sharing rules, and puts a CFileObject behind a new handle. The other
 * calls find that object by its handle and work on its descriptor, whose file position they share.
 * An existing file is emptied after the checks have passed, so a refused open leaves its content
 * alone.
 */
#include "platform/File.h"

#include "core/AttributeStore.h"
#include "core/BelowRoot.h"
#include "core/FileObject.h"
#include "core/HandleTable.h"
#include "core/HostDescriptor.h"
#include "core/HostFile.h"
#include "device/StreamDevices.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::CAttributeStore;
using platform::CFileObject;
using platform::CShareTable;
using platform::FileIdentity;

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

// A request without read or write access still opens read-only, since the host has no mode for
// neither.
int OpenFlags(DWORD access)
{
    if ((access & kReadWrite) == kReadWrite) {
        return O_RDWR;
    }
    return (access & GENERIC_WRITE) != 0 ? O_WRONLY : O_RDONLY;
}

// Opens the host file as the disposition asks; tells whether it was there before. Only regular
// files open (a folder, FIFO or device is refused at once).
int OpenForDisposition(const std::string& path, DWORD access, DWORD disposition, bool& existed)
{
    const int flags = OpenFlags(access);
    existed = true;
    if (disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) {
        // O_EXCL makes the test and the creation one step, so success proves that the file is new.
        // EEXIST leads on to the plain open below, except for CREATE_NEW, where it is the final
        // answer.
        const int fd = platform::host::OpenRegularBelowRoot(path, flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST || disposition == CREATE_NEW) {
            existed = fd < 0;
            return fd;
        }
    }
    // The file is not emptied here even when the disposition asks for it; CreateFileW does that
    // once its checks have passed.
    return platform::host::OpenRegularBelowRoot(path, flags);
}

DWORD OpenError(const std::string& path, int error, DWORD disposition)
{
    if (error == ENOENT) {
        return platform::host::NotFoundError(path);
    }
    if (error == EEXIST && disposition == CREATE_NEW) {
        return ERROR_FILE_EXISTS;
    }
    return platform::host::ErrorFromErrno(error);
}

// Takes the host lock that tells other processes about this open: exclusive for an open that
// shares nothing, shared otherwise. Opens without read or write access take none.
bool LockForOtherProcesses(int fd, DWORD access, DWORD shareMode)
{
    if ((access & kReadWrite) == 0) {
        return true;
    }
    const int operation = (shareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE)) == 0 ? LOCK_EX : LOCK_SH;
    // LOCK_NB makes a conflict fail at once instead of waiting for the other process; a call
    // interrupted by a signal is tried again.
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// ftruncate needs a descriptor open for writing. CREATE_ALWAYS may come without write access, and
// then a second descriptor is opened just for this.
bool Truncate(int fd, const std::string& path, DWORD access)
{
    if ((access & GENERIC_WRITE) != 0) {
        return ::ftruncate(fd, 0) == 0;
    }
    const platform::host::CHostDescriptor writer(platform::host::OpenRegularBelowRoot(path, O_WRONLY));
    return writer.IsOpen() && ::ftruncate(writer.Get(), 0) == 0;
}

std::shared_ptr<CFileObject> FindFile(HANDLE file)
{
    return platform::kernel::FindObjectOf<CFileObject>(file);
}

} // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile)
{
    // TRUNCATE_EXISTING needs write access, while CREATE_ALWAYS without it is let through and left
    // to Truncate.
    if (creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING ||
        (creationDisposition == TRUNCATE_EXISTING && (desiredAccess & GENERIC_WRITE) == 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Tested before the mapping, so that a device name is not taken for a file path.
    if (platform::IsStreamDeviceName(fileName)) {
        return platform::OpenStreamDevice(fileName, desiredAccess, shareMode, creationDisposition);
    }
    const std::optional<std::string> path = platform::MapPhonePath(fileName);
    // The mapping has already set the last error.
    if (!path) {
        return INVALID_HANDLE_VALUE;
    }
    bool existed = false;
    const int fd = OpenForDisposition(*path, desiredAccess, creationDisposition, existed);
    if (fd < 0) {
        SetLastError(OpenError(*path, errno, creationDisposition));
        return INVALID_HANDLE_VALUE;
    }
    CAttributeStore& attributes = CAttributeStore::Get();
    const bool replaces = creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING;
    const bool changes = (desiredAccess & GENERIC_WRITE) != 0 || replaces;
    // Replacing counts as a change even without write access. A file created by this call is
    // exempt, so it can be given the read-only attribute and still be written through the new
    // handle.
    if (existed && changes && (attributes.GetBits(*path) & FILE_ATTRIBUTE_READONLY) != 0) {
        ::close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    struct stat status;
    ::fstat(fd, &status);
    // Device and inode number identify the file itself, so opens through different links to it
    // meet in the same share check.
    const FileIdentity identity{static_cast<std::uint64_t>(status.st_dev),
                                static_cast<std::uint64_t>(status.st_ino)};
    const std::uint64_t ticket = CShareTable::Get().AddOpen(identity, desiredAccess, shareMode);
    // The share table answers first, with ticket 0 for a conflict, and the host lock is tried
    // after it. When that lock fails, the ticket must be given back, or the failed open would stay
    // registered and count against later ones.
    if (ticket == 0 || !LockForOtherProcesses(fd, desiredAccess, shareMode)) {
        ::close(fd);
        if (ticket != 0) {
            CShareTable::Get().RemoveOpen(identity, ticket);
        }
        SetLastError(ERROR_SHARING_VIOLATION);
        return INVALID_HANDLE_VALUE;
    }
    // The descriptor and the ticket pass to the object, so the error return below does not release
    // them itself.
    auto object = std::make_shared<CFileObject>(fd, desiredAccess, identity, ticket);
    if (existed && replaces && !Truncate(fd, *path, desiredAccess)) {
        SetLastError(platform::host::ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    // Opening an existing file leaves its attributes as they are, unless CREATE_ALWAYS replaces
    // it.
    if (!existed || creationDisposition == CREATE_ALWAYS) {
        attributes.SetBits(*path, flagsAndAttributes);
    }
    HANDLE handle = platform::kernel::AddHandle(std::move(object));
    const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    // The last error is set on success too: OPEN_ALWAYS gives a valid handle either way, and
    // ERROR_ALREADY_EXISTS tells the caller that the file was there. It comes after AddHandle, so
    // that nothing in between overwrites it.
    SetLastError(existed && reportsExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped)
{
    if (bytesRead != nullptr) {
        *bytesRead = 0;
    }
    // An empty result means that the handle is not a stream device's and the file code takes over;
    // a value, even FALSE, is final.
    if (std::optional<BOOL> driverRead = platform::ReadStreamDevice(file, buffer, bytesToRead, bytesRead)) {
        return *driverRead;
    }
    auto object = FindFile(file);
    if (!object) {
        return FALSE;
    }
    if (overlapped != nullptr || (buffer == nullptr && bytesToRead > 0)) {
        SetLastError(overlapped != nullptr ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!object->CanRead()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    auto* bytes = static_cast<char*>(buffer);
    DWORD total = 0;
    // One read may give less than was asked, so the loop goes on until the buffer is full or the
    // file ends. The end is no error: asking for 100 bytes with 40 left gives TRUE and 40, and the
    // next call TRUE and 0.
    while (total < bytesToRead) {
        const ssize_t count = ::read(object->GetDescriptor(), bytes + total, bytesToRead - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            SetLastError(platform::host::ErrorFromErrno(errno));
            return FALSE;
        }
        if (count == 0) {
            break;
        }
        total += static_cast<DWORD>(count);
        if (bytesRead != nullptr) {
            *bytesRead = total;
        }
    }
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED overlapped)
{
    if (bytesWritten != nullptr) {
        *bytesWritten = 0;
    }
    auto object = FindFile(file);
    if (!object) {
        return FALSE;
    }
    if (overlapped != nullptr || (buffer == nullptr && bytesToWrite > 0)) {
        SetLastError(overlapped != nullptr ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!object->CanWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    DWORD total = 0;
    // A short write is continued from where it stopped. After an error, bytesWritten still holds
    // what was written before it.
    while (total < bytesToWrite) {
        const ssize_t count = ::write(object->GetDescriptor(), bytes + total, bytesToWrite - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A write that takes no bytes sets no errno, so it is reported as a full disk.
            SetLastError(count == 0 ? ERROR_DISK_FULL : platform::host::ErrorFromErrno(errno));
            return FALSE;
        }
        total += static_cast<DWORD>(count);
        if (bytesWritten != nullptr) {
            *bytesWritten = total;
        }
    }
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distanceToMove, LONG* distanceToMoveHigh, DWORD moveMethod)
{
    auto object = FindFile(file);
    if (!object) {
        return INVALID_SET_FILE_POINTER;
    }
    // Indexed by moveMethod, so the order must stay that of FILE_BEGIN, FILE_CURRENT and FILE_END.
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (moveMethod > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    LONGLONG distance = distanceToMove;
    if (distanceToMoveHigh != nullptr) {
        // The low half goes through DWORD, because a negative LONG would otherwise fill the high
        // half with ones: high 1 and low -1 give 0x1FFFFFFFF. Without a high half the LONG keeps
        // its sign, and -10 moves back ten bytes.
        distance =
            static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*distanceToMoveHigh)) << 32) |
                                  static_cast<DWORD>(distanceToMove));
    }
    const int fd = object->GetDescriptor();
    // Kept so that a move refused below can be undone.
    const off_t before = ::lseek(fd, 0, SEEK_CUR);
    const off_t position = ::lseek(fd, static_cast<off_t>(distance), kWhence[moveMethod]);
    if (position < 0) {
        // The origin is valid by now, so EINVAL stands for a position before the start of the
        // file.
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : platform::host::ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    // Without a high half the result must fit the return value and differ from the error value, so
    // 0xFFFFFFFE is the highest position accepted. The move has already happened by now and is
    // taken back.
    if (distanceToMoveHigh == nullptr && position >= static_cast<off_t>(INVALID_SET_FILE_POINTER)) {
        ::lseek(fd, before, SEEK_SET);
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceToMoveHigh != nullptr) {
        *distanceToMoveHigh = static_cast<LONG>(static_cast<ULONGLONG>(position) >> 32);
    }
    // With a high half, a valid low half can equal INVALID_SET_FILE_POINTER; the cleared last
    // error is what tells it from a failure.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(static_cast<ULONGLONG>(position) & 0xFFFFFFFFu);
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh)
{
    auto object = FindFile(file);
    struct stat status;
    if (!object || ::fstat(object->GetDescriptor(), &status) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    const auto size = static_cast<ULONGLONG>(status.st_size);
    if (fileSizeHigh != nullptr) {
        *fileSizeHigh = static_cast<DWORD>(size >> 32);
    }
    // Cleared because the low half of a valid size can equal INVALID_FILE_SIZE. A size of
    // 0x100000005 gives high 1 and low 5.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL SetEndOfFile(HANDLE file)
{
    auto object = FindFile(file);
    if (!object) {
        return FALSE;
    }
    if (!object->CanWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const int fd = object->GetDescriptor();
    // The file is cut or extended to the current position, so callers move the pointer first; an
    // extension reads as zeros.
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(fd, position) != 0) {
        SetLastError(platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE file)
{
    auto object = FindFile(file);
    if (!object) {
        return FALSE;
    }
    if (!object->CanWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // fdatasync waits for the data and for the metadata needed to read it back, such as the size,
    // but not for the timestamps.
    if (::fdatasync(object->GetDescriptor()) != 0) {
        SetLastError(platform::host::ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}
