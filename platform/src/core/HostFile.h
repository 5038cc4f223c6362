// Small helpers for the device's own files and for host errors.
#pragma once

#include "platform/Types.h"

#include <string>

namespace platform::host {

// False unless path names a regular file that could be read.
bool ReadWholeFile(const std::string& path, std::string& content);
// Writes a new file beside path and renames it over path, so that readers see the old content or
// the new, never a part.
bool ReplaceFile(const std::string& path, const std::string& content);

// The platform error for a host errno value.
DWORD ErrorFromErrno(int error);
// ERROR_FILE_NOT_FOUND when the folder of path exists, else ERROR_PATH_NOT_FOUND.
DWORD NotFoundError(const std::string& path);

} // namespace platform::host
