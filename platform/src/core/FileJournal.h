// The successive contents of one file that a test watches: every time a file is renamed onto the
// watched path, the bytes it brings are kept. A program that replaces a file whole (written under
// a new name, then moved over the old one) leaves one version per replacement, so a test can read
// in which order the program changed what the file holds.
#pragma once

#include "platform/Types.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

class CFileJournal
{
public:
    static CFileJournal& GetInstance();

    // Watches the host path from now on, forgetting what was kept before; empty stops watching.
    void Watch(const std::string& hostPath);
    // The file at the host path has just been replaced; kept when it is the watched one.
    void NoteReplaced(const std::string& hostPath);
    std::vector<std::vector<BYTE>> GetVersions() const;

private:
    CFileJournal() = default;

    mutable std::mutex m_mutex;
    std::string m_watched;
    std::vector<std::vector<BYTE>> m_versions;
};

} // namespace platform
