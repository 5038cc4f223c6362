// The attributes the device keeps for files and folders (read-only, hidden, system, archive),
// in a file of the device folder. Entries are keyed by their host path below the device root.
#pragma once

#include "platform/Types.h"

#include <map>
#include <mutex>
#include <string>

namespace platform {

class CAttributeStore
{
public:
    static constexpr DWORD kKeptBits = 0x01u | 0x02u | 0x04u | 0x20u;

    static CAttributeStore& Get();

    DWORD GetBits(const std::string& hostPath);
    // Keeps the kept bits of bits (none clears the entry).
    void SetBits(const std::string& hostPath, DWORD bits);
    // Forgets the entry and everything below it.
    void Remove(const std::string& hostPath);
    // Moves the entry and everything below it.
    void Move(const std::string& fromHostPath, const std::string& toHostPath);

private:
    // The key of a host path for the current root; false outside the root.
    bool LoadAndFindKey(const std::string& hostPath, std::string& key);
    void Save();

    std::mutex m_lock;
    std::string m_root; // the root the entries belong to
    std::map<std::string, DWORD> m_bits;
};

} // namespace platform
