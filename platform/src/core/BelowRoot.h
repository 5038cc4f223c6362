// Opening host paths below the device root without leaving it. A link on a device (a damaged one,
// or one made by hand) may lead anywhere: links are followed only while they stay below the root,
// and a path that would leave it fails with EXDEV (the platform's ERROR_ACCESS_DENIED). The
// check and the open are one step of the host (openat2 with RESOLVE_BENEATH), so a link swapped in
// meanwhile cannot slip through.
#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::host {

// A descriptor of hostPath (the root or a path below it, as MapPhonePath gives) opened with
// flags (and mode when they create); -1 with errno when it cannot be had.
int OpenBelowRoot(const std::string& hostPath, int flags, mode_t mode = 0);

// The status of what hostPath names, links below the root followed; false with errno.
bool StatBelowRoot(const std::string& hostPath, struct stat& status);

// Opens a file that is read or written as a whole: links followed only below the root, never
// blocking on a FIFO or device; -1 with errno (EACCES for anything but a regular file).
int OpenRegularBelowRoot(const std::string& hostPath, int flags, mode_t mode = 0);

} // namespace platform::host
