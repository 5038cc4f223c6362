// What the device's contacts store holds, as tests and a person read it, and the SIM card a
// test puts in. The store is a SQLite file among the device's own files (unreachable through
// phone paths): every property list written to a Pocket Outlook contact is recorded exactly as
// written (object id, ids, order, values), with the contacts' pictures and the SIM's entries.
#pragma once

#include "platform/PocketOutlook.h"
#include "platform/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One property of a written list; text for CEVT_LPWSTR, number for the integer types, time for
// CEVT_FILETIME.
struct CContactProperty
{
    CEPROPID id = 0;
    std::u16string text;
    DWORD number = 0;
    FILETIME time{};
};

// One IItem::SetProps list, recorded when the item was saved.
struct CContactWrite
{
    CEOID oid = 0;
    std::vector<CContactProperty> properties;
};

// The SIM card: absent by default.
struct CSimCard
{
    bool present = false;
    DWORD size = 250;
    DWORD maxNumberLength = 20;
    DWORD maxNameLength = 14;
    DWORD maxAdditionalLength = 20;
    DWORD maxEmailLength = 40;
    DWORD maxAdditionalNumbers = 2;
    DWORD maxEmails = 1;
    std::vector<std::u16string> groups; // by index from 1
    bool full = false;                  // every entry taken
};

struct CSimEntry
{
    DWORD index = 0;
    std::u16string number;
    std::u16string name;
    std::vector<DWORD> groups;
    std::vector<std::u16string> additionalNumbers;
    std::vector<std::u16string> emails;
};

// Every recorded property list, oldest first.
std::vector<CContactWrite> GetContactWrites();
// The object ids of the saved contacts.
std::vector<CEOID> GetContactIds();
// The picture stream of a contact; nothing when it has none (or it was emptied).
std::optional<std::vector<BYTE>> GetContactPicture(CEOID oid);
// Saving an item fails (E_FAIL) while refused, as on a phone whose store is full.
void RefuseContactWrites(bool refuse);

void SetSimCard(const CSimCard& card);
CSimCard GetSimCard();
std::vector<CSimEntry> GetSimEntries();

// Empties the store: no contacts, no writes, no SIM entries, no SIM, writes accepted.
void ClearDeviceContacts();

} // namespace platform
