/*
 * Splits a host path at its last slash and opens the part before it as a folder descriptor; a path
 * without a slash leaves the folder closed with errno set to EINVAL.
 */
#include "core/EntryInFolder.h"

#include "core/BelowRoot.h"

#include <cerrno>
#include <fcntl.h>

namespace platform::host {

CEntryInFolder::CEntryInFolder(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) {
        errno = EINVAL;
        return;
    }
    m_name = hostPath.substr(slash + 1);
    m_folder.Reset(OpenBelowRoot(hostPath.substr(0, slash), O_PATH | O_DIRECTORY));
}

} // namespace platform::host
