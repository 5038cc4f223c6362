/*
 * Keeps file attribute bits in a map that mirrors one text file, with a line of hexadecimal bits
 * and key per entry. Each public operation takes the lock, then turns the host path into a key,
 * which also reloads the map if the device root has changed. Paths outside the root read as 0 and
 * are ignored by the changing operations. Changes rewrite the whole file.
 */
#include "core/AttributeStore.h"

#include "core/HostFile.h"
#include "platform/DeviceRoot.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace platform {

namespace {

constexpr const char* kStoreName = "attributes";

// The slash test keeps siblings apart: for the folder "docs", "docs/a" matches but "docs2/a" does
// not.
bool IsSameOrBelow(const std::string& key, const std::string& folder)
{
    return key == folder || (key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 &&
                             key[folder.size()] == '/');
}

} // namespace

CAttributeStore& CAttributeStore::Get()
{
    static auto* store = new CAttributeStore;
    return *store;
}

// The caller must hold m_lock, since this may replace the whole map.
bool CAttributeStore::LoadAndFindKey(const std::string& hostPath, std::string& key)
{
    const std::string root = GetDeviceRoot();
    if (root != m_root) {
        m_root = root;
        m_bits.clear();
        std::string content;
        host::ReadWholeFile(GetDeviceFilePath(kStoreName), content);
        std::istringstream lines(content);
        std::string line;
        while (std::getline(lines, line)) {
            unsigned bits = 0;
            int consumed = 0;
            // %n gives the offset where the key starts, so keys may contain spaces: "21 docs/a b"
            // yields bits 0x21, consumed 3 and key "docs/a b". Lines without a number or a key are
            // skipped.
            if (std::sscanf(line.c_str(), "%x %n", &bits, &consumed) == 1 && consumed > 0 &&
                static_cast<std::size_t>(consumed) < line.size()) {
                m_bits[line.substr(static_cast<std::size_t>(consumed))] = bits & kKeptBits;
            }
        }
    }
    const std::string prefix = root + "/";
    if (hostPath.size() <= prefix.size() || hostPath.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    key = hostPath.substr(prefix.size());
    return true;
}

void CAttributeStore::Save()
{
    std::string content;
    for (const auto& [key, bits] : m_bits) {
        char number[16];
        std::snprintf(number, sizeof(number), "%02X ", bits);
        content += number;
        content += key;
        content += '\n';
    }
    host::ReplaceFile(GetDeviceFilePath(kStoreName), content);
}

DWORD CAttributeStore::GetBits(const std::string& hostPath)
{
    std::lock_guard guard(m_lock);
    std::string key;
    if (!LoadAndFindKey(hostPath, key)) {
        return 0;
    }
    auto found = m_bits.find(key);
    return found != m_bits.end() ? found->second : 0;
}

void CAttributeStore::SetBits(const std::string& hostPath, DWORD bits)
{
    std::lock_guard guard(m_lock);
    std::string key;
    if (!LoadAndFindKey(hostPath, key)) {
        return;
    }
    bits &= kKeptBits;
    auto found = m_bits.find(key);
    const DWORD current = found != m_bits.end() ? found->second : 0;
    // Setting the bits an entry already has, or clearing a missing entry, avoids rewriting the
    // file.
    if (current == bits) {
        return;
    }
    if (bits == 0) {
        // found is valid here: current differs from zero, so the entry exists.
        m_bits.erase(found);
    } else {
        m_bits[key] = bits;
    }
    Save();
}

void CAttributeStore::Remove(const std::string& hostPath)
{
    std::lock_guard guard(m_lock);
    std::string key;
    if (!LoadAndFindKey(hostPath, key)) {
        return;
    }
    const std::size_t removed =
        std::erase_if(m_bits, [&key](const auto& entry) { return IsSameOrBelow(entry.first, key); });
    if (removed > 0) {
        Save();
    }
}

void CAttributeStore::Move(const std::string& fromHostPath, const std::string& toHostPath)
{
    std::lock_guard guard(m_lock);
    std::string from;
    std::string to;
    if (!LoadAndFindKey(fromHostPath, from) || !LoadAndFindKey(toHostPath, to)) {
        return;
    }
    // Entries are taken out before any are put back, so the map is not changed by insertions while
    // it is being walked.
    std::vector<std::pair<std::string, DWORD>> moved;
    for (auto entry = m_bits.begin(); entry != m_bits.end();) {
        if (IsSameOrBelow(entry->first, from)) {
            // Only the leading part changes: moving "a" to "b/c" turns "a/x" into "b/c/x", and "a"
            // itself into "b/c".
            moved.emplace_back(to + entry->first.substr(from.size()), entry->second);
            entry = m_bits.erase(entry);
        } else {
            ++entry;
        }
    }
    // Old entries at the destination go before the moved ones are inserted; the other order would
    // erase the moved ones too.
    const std::size_t replaced =
        std::erase_if(m_bits, [&to](const auto& entry) { return IsSameOrBelow(entry.first, to); });
    for (auto& [key, bits] : moved) {
        m_bits[key] = bits;
    }
    // A move of entries without attributes changes nothing the file holds.
    if (!moved.empty() || replaced > 0) {
        Save();
    }
}

} // namespace platform
