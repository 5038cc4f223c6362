// CEntryInFolder: the folder that holds an entry below the device root, opened without leaving
// the root (BelowRoot.h), and the entry's own name in it. Creating, removing and renaming go
// through it (mkdirat, unlinkat, renameat), so that they change the entry itself and never
// anything that a link on the way leads to outside the root.
#pragma once

#include "core/HostDescriptor.h"

#include <string>

namespace platform::host {

class CEntryInFolder
{
public:
    // hostPath: a mapped phone path (MapPhonePath), not the root itself. When the folder
    // cannot be opened, IsOpen is false and errno tells why.
    explicit CEntryInFolder(const std::string& hostPath);

    bool IsOpen() const { return m_folder.IsOpen(); }
    int GetFolder() const { return m_folder.Get(); }
    const char* GetName() const { return m_name.c_str(); }

private:
    CHostDescriptor m_folder;
    std::string m_name;
};

} // namespace platform::host
