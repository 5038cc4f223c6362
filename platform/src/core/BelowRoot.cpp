/*
 * Opens host paths relative to a descriptor of the device root, leaving it to the kernel to refuse
 * any that lead outside. The path is first cut down to its part below the root, then resolved by
 * openat2. The status and regular-file functions build on that open and examine the resulting
 * descriptor, so they judge the very object that was opened.
 */
#include "core/BelowRoot.h"

#include "core/HostDescriptor.h"
#include "platform/DeviceRoot.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::host {

namespace {

// The part of hostPath below the root ("." for the root); false when hostPath is elsewhere.
bool GetPathBelowRoot(const std::string& hostPath, const std::string& root, std::string& below)
{
    if (hostPath == root) {
        below = ".";
        return true;
    }
    // The root "/" already ends in a slash; adding another would match no ordinary path.
    const std::string prefix = root == "/" ? root : root + "/";
    if (hostPath.compare(0, prefix.size(), prefix) != 0 || hostPath.size() == prefix.size()) {
        return false;
    }
    below = hostPath.substr(prefix.size());
    return true;
}

} // namespace

int OpenBelowRoot(const std::string& hostPath, int flags, mode_t mode)
{
    const std::string root = GetDeviceRoot();
    std::string below;
    if (!GetPathBelowRoot(hostPath, root, below)) {
        errno = EXDEV;
        return -1;
    }
    const CHostDescriptor rootFolder(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFolder.IsOpen()) {
        return -1;
    }
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    // openat2 rejects a nonzero mode when nothing is to be created.
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd;
    do {
        fd = ::syscall(SYS_openat2, rootFolder.Get(), below.c_str(), &how, sizeof(how));
    } while (fd < 0 && (errno == EINTR || errno == EAGAIN));
    return static_cast<int>(fd);
}

bool StatBelowRoot(const std::string& hostPath, struct stat& status)
{
    const CHostDescriptor fd(OpenBelowRoot(hostPath, O_PATH));
    return fd.IsOpen() && ::fstat(fd.Get(), &status) == 0;
}

int OpenRegularBelowRoot(const std::string& hostPath, int flags, mode_t mode)
{
    // O_NONBLOCK keeps the open from waiting for the other end of a FIFO; it is cleared again once
    // the file proves to be regular.
    CHostDescriptor fd(OpenBelowRoot(hostPath, flags | O_NONBLOCK, mode));
    if (!fd.IsOpen()) {
        return -1;
    }
    struct stat status;
    if (::fstat(fd.Get(), &status) != 0) {
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
        return -1;
    }
    if (::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK) != 0) {
        return -1;
    }
    return fd.Release();
}

} // namespace platform::host
