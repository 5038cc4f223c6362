// The registry's keys and values, kept in a file of the device folder and read again when the
// device root changes. Every call takes one lock, so the store is safe from several threads.
// Names are compared without regard to case.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class CRegistryStore
{
public:
    // A key as the list of its names from the top (its hive's name first), folded to one case.
    using KeyPath = std::vector<std::u16string>;

    static CRegistryStore& Get();

    // The path of a predefined key (HKEY_CURRENT_USER ...) or of an open key handle.
    bool FindKeyPath(HKEY key, KeyPath& path);
    // Opens path\subKey (making missing keys when create is set) and gives a new handle.
    LONG OpenKey(const KeyPath& path, const std::u16string& subKey, bool create, HKEY& result, bool& created);
    LONG CloseKey(HKEY key);
    LONG SetValue(const KeyPath& path, const std::u16string& name, DWORD type, const BYTE* data, DWORD size);
    LONG QueryValue(const KeyPath& path, const std::u16string& name, DWORD& type, std::vector<BYTE>& data);
    LONG DeleteValue(const KeyPath& path, const std::u16string& name);

private:
    struct CValue
    {
        std::u16string name;
        DWORD type = 0;
        std::vector<BYTE> data;
    };

    struct CKey
    {
        std::u16string name;
        std::map<std::u16string, std::unique_ptr<CKey>> children;
        std::map<std::u16string, CValue> values;
    };

    void LoadForCurrentRoot();
    void ReadFile(const std::string& content);
    bool Save() const;
    void WriteKey(const CKey& key, const std::vector<const CKey*>& above, std::string& out) const;
    CKey* FindKey(const KeyPath& path);
    CKey& FindOrMakeHive(const std::u16string& name);

    std::mutex m_lock;
    std::string m_root; // the device root the keys belong to
    std::map<std::u16string, std::unique_ptr<CKey>> m_hives;
    std::map<std::uintptr_t, KeyPath> m_handles;
    std::uintptr_t m_nextHandle = 0x2000;
};

} // namespace platform
