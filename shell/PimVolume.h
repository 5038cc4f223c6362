// CPimVolume: the phone's PIM database volume ("pim.vol" in the data folder) and its contacts
// databases. The program opens the contacts database only; the other three slots stay closed.
#pragma once

#include "platform/CeDatabase.h"
#include "platform/Types.h"
#include "shell/ContactStore.h"

class CPimVolume : public CContactStore
{
public:
    static constexpr int kDatabaseCount = 4;
    static const WCHAR* const kDatabaseNames[kDatabaseCount];

    CPimVolume() = default;
    ~CPimVolume() override { Close(); }

    // Mounts the volume unless mounted and opens the contacts database unless open; true when
    // it is open afterwards.
    bool Open(HWND window);
    bool IsDatabaseOpen(int index) const { return m_databases[index].handle != nullptr; }
    // Closes the databases and the session and unmounts the volume.
    bool Close() override;

private:
    struct CDatabaseSlot
    {
        HANDLE handle = nullptr; // owned
        int uses = 0;
        CEOID_DB oid = 0;
        CENOTIFYREQUEST notify{};
    };

    bool Mount();

    HWND m_window = nullptr; // not owned
    CEGUID m_volume{};
    HANDLE m_session = nullptr;      // owned
    HANDLE m_lastDatabase = nullptr; // not owned: one of the slots' handles
    bool m_mounted = false;
    CDatabaseSlot m_databases[kDatabaseCount];
};
