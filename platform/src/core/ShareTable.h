// The open files of the process, with the access and share modes of each open, so that an open
// the others forbid can be refused.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

class CShareTable
{
public:
    static CShareTable& Get();

    // Records an open (GENERIC_READ / GENERIC_WRITE access, FILE_SHARE_* modes) when the file's
    // other opens allow it; returns its ticket, or 0 when they do not.
    std::uint64_t AddOpen(const FileIdentity& file, DWORD access, DWORD shareMode);
    void RemoveOpen(const FileIdentity& file, std::uint64_t ticket);
    bool HasOpens(const FileIdentity& file);
    // True when no open of the file forbids deleting or renaming it.
    bool AllowsDelete(const FileIdentity& file);

private:
    struct COpen
    {
        std::uint64_t ticket;
        DWORD access;
        DWORD shareMode;
    };

    static bool Conflicts(const COpen& existing, DWORD access, DWORD shareMode);

    std::mutex m_lock;
    std::map<FileIdentity, std::vector<COpen>> m_opens;
    std::uint64_t m_nextTicket = 1;
};

} // namespace platform
