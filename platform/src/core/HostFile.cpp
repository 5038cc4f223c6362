/*
 * Reads and replaces whole files through host calls, and turns host failures into platform error
 * codes. Reading pulls a regular file into a string block by block; replacing fills a second file
 * first and swaps it in by rename as the last step, so a failure before that leaves the target as
 * it was. Both report bare success or failure, while the two error helpers work out a code from an
 * errno value or from the path itself.
 */
#include "core/HostFile.h"

#include "platform/Error.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

bool ReadWholeFile(const std::string& path, std::string& content)
{
    // Without blocking: a FIFO or device in place of the file is refused, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status;
    // The check is made on the open descriptor rather than the path, so the file tested is the one
    // read even if the name is changed in between.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    // Cleared after the checks: a refused file leaves the caller's string as it was, while a read
    // error further on leaves the part read so far.
    content.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file and the success case; a negative count other than EINTR is a
        // failure.
        if (count <= 0) {
            ::close(fd);
            return count == 0;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

bool ReplaceFile(const std::string& path, const std::string& content)
{
    // A name of this writer's own: two processes on one device root (or two threads) replacing
    // the same file never write into each other's new file.
    static std::atomic<unsigned> s_writes{0};
    // For path "/d/registry", process 812 and its first write this gives "/d/registry.new.812.0".
    // Staying in the same folder lets rename swap the file in one step.
    const std::string temporary =
        path + ".new." + std::to_string(::getpid()) + "." + std::to_string(s_writes.fetch_add(1));
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from the count reached.
    while (written < content.size()) {
        const ssize_t count = ::write(fd, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // close stands first so that it runs even after a short write; its own result counts too,
    // since a host may report a write error there.
    const bool complete = ::close(fd) == 0 && written == content.size();
    if (!complete || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Several host errors share one platform code, and a number not listed gives ERROR_GEN_FAILURE.
DWORD ErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EXDEV: // a link that leads out of the device root
    case ELOOP:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    default:
        return ERROR_GEN_FAILURE;
    }
}

DWORD NotFoundError(const std::string& path)
{
    // For "/a/b/c.txt" the folder looked up is "/a/b"; a path without a slash goes straight to
    // ERROR_PATH_NOT_FOUND.
    const std::size_t slash = path.rfind('/');
    struct stat status;
    if (slash != std::string::npos && ::stat(path.substr(0, slash).c_str(), &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        return ERROR_FILE_NOT_FOUND;
    }
    return ERROR_PATH_NOT_FOUND;
}

} // namespace platform::host
