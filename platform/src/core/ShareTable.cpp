/*
 * Records who has each file open, and with what access and sharing, so that a new open or a delete
 * can be checked against the opens already there. AddOpen gives a ticket that RemoveOpen later
 * needs, together with the same file identity, to take that one open out. All of it is shared by
 * the process under one lock.
 */
#include "core/ShareTable.h"

#include "platform/File.h"

#include <algorithm>

namespace platform {

CShareTable& CShareTable::Get()
{
    static auto* table = new CShareTable;
    return *table;
}

bool CShareTable::Conflicts(const COpen& existing, DWORD access, DWORD shareMode)
{
    // An open without read or write access neither restricts others nor is restricted.
    if ((access & (GENERIC_READ | GENERIC_WRITE)) == 0 ||
        (existing.access & (GENERIC_READ | GENERIC_WRITE)) == 0) {
        return false;
    }
    // Sharing must agree both ways: the new access against the existing share mode, and the
    // existing access against the new one. If a reader shares only reading, a new open for
    // GENERIC_WRITE fails the second test whatever it shares itself.
    const bool reads = (access & GENERIC_READ) != 0;
    const bool writes = (access & GENERIC_WRITE) != 0;
    const bool existingReads = (existing.access & GENERIC_READ) != 0;
    const bool existingWrites = (existing.access & GENERIC_WRITE) != 0;
    return (reads && (existing.shareMode & FILE_SHARE_READ) == 0) ||
           (writes && (existing.shareMode & FILE_SHARE_WRITE) == 0) ||
           (existingReads && (shareMode & FILE_SHARE_READ) == 0) ||
           (existingWrites && (shareMode & FILE_SHARE_WRITE) == 0);
}

std::uint64_t CShareTable::AddOpen(const FileIdentity& file, DWORD access, DWORD shareMode)
{
    // Checking and adding happen under one lock, so two conflicting opens cannot both pass.
    std::lock_guard guard(m_lock);
    std::vector<COpen>& opens = m_opens[file];
    for (const COpen& existing : opens) {
        if (Conflicts(existing, access, shareMode)) {
            // A refusal needs an existing open, so operator[] above leaves no empty list behind
            // here.
            return 0;
        }
    }
    const std::uint64_t ticket = m_nextTicket++;
    opens.push_back(COpen{ticket, access, shareMode});
    return ticket;
}

void CShareTable::RemoveOpen(const FileIdentity& file, std::uint64_t ticket)
{
    std::lock_guard guard(m_lock);
    auto found = m_opens.find(file);
    if (found == m_opens.end()) {
        return;
    }
    std::erase_if(found->second, [ticket](const COpen& open) { return open.ticket == ticket; });
    // Empty lists are dropped, because HasOpens takes the mere presence of an entry as an open.
    if (found->second.empty()) {
        m_opens.erase(found);
    }
}

bool CShareTable::HasOpens(const FileIdentity& file)
{
    std::lock_guard guard(m_lock);
    return m_opens.contains(file);
}

bool CShareTable::AllowsDelete(const FileIdentity& file)
{
    std::lock_guard guard(m_lock);
    auto found = m_opens.find(file);
    if (found == m_opens.end()) {
        return true;
    }
    // Each open must share deletion, including those without read or write access that Conflicts
    // passes over.
    return std::all_of(found->second.begin(), found->second.end(),
                       [](const COpen& open) { return (open.shareMode & FILE_SHARE_DELETE) != 0; });
}

} // namespace platform
