/*
 * Records under one mutex, in a single process-wide journal, what the watched path holds after
 * each replacement; MoveFileW reports its renames here.
 */
#include "core/FileJournal.h"

#include <fstream>
#include <iterator>

namespace platform {

CFileJournal& CFileJournal::GetInstance()
{
    static CFileJournal journal;
    return journal;
}

void CFileJournal::Watch(const std::string& hostPath)
{
    const std::lock_guard lock(m_mutex);
    m_watched = hostPath;
    m_versions.clear();
}

void CFileJournal::NoteReplaced(const std::string& hostPath)
{
    const std::lock_guard lock(m_mutex);
    if (m_watched.empty() || hostPath != m_watched) {
        return;
    }
    // Read after the rename, so these are the new bytes; a file that cannot be opened adds an
    // empty version.
    std::ifstream file(hostPath, std::ios::binary);
    m_versions.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::vector<BYTE>> CFileJournal::GetVersions() const
{
    const std::lock_guard lock(m_mutex);
    return m_versions;
}

} // namespace platform
