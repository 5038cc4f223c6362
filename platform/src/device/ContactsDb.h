// The device's contacts store: a SQLite file among the device's own files holding the Pocket
// Outlook contacts (their object ids, every property list written to them, their pictures),
// the SIM card and its entries. Each call opens the file of the current device root, works in
// one transaction and closes it; one lock serialises the calls of all threads.
#pragma once

#include "platform/DeviceContacts.h"

#include <optional>
#include <vector>

namespace platform {

class CContactsDb
{
public:
    static CContactsDb& Get();

    // A new contact's object id; 0 when the store cannot be written.
    CEOID AddContact();
    bool HasContact(CEOID oid);
    bool RecordWrite(const CContactWrite& write);
    std::vector<CContactWrite> GetWrites();
    std::vector<CEOID> GetContactIds();
    // An empty picture removes it.
    bool SetPicture(CEOID oid, const std::vector<BYTE>& bytes);
    std::optional<std::vector<BYTE>> GetPicture(CEOID oid);

    void SetSimCard(const CSimCard& card);
    CSimCard GetSimCard();
    std::vector<CSimEntry> GetSimEntries();
    std::optional<CSimEntry> GetSimEntry(DWORD index);
    bool WriteSimEntry(const CSimEntry& entry);

    void Clear();

    void RefuseWrites(bool refuse);
    bool AreWritesRefused();

private:
    CContactsDb() = default;
};

} // namespace platform
