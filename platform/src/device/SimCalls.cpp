// The SIM Manager over the device's SIM card (platform/DeviceContacts.h): the card's limits and
// groups as a test set them, its entries in the device's contacts store.
#include "platform/SimManager.h"

#include "core/HandleTable.h"
#include "device/ContactsDb.h"

#include <memory>
#include <string>

using platform::CContactsDb;
using platform::CSimCard;
using platform::CSimEntry;

namespace {

// Serves the SIM phonebook from the contacts store. SimInitialize hands out a handle to an empty
// kernel object whose type is all that matters: the other calls accept a handle only if it leads
// to such an object, until SimDeinitialize removes it. The handle carries no card data, so each
// call takes a fresh copy of the card and checks its arguments against those limits. Positions of
// entries and groups count from 1.
class CSimObject : public platform::kernel::CKernelObject
{};

// The lookup is by type, so a live handle to another kind of kernel object counts as not open.
bool IsOpen(HSIM sim)
{
    return platform::kernel::FindObjectOf<CSimObject>(sim) != nullptr;
}

// The text of a fixed field, or nothing when it does not end within the field or is longer
// than the limit.
bool ReadField(const WCHAR* field, std::size_t fieldLength, DWORD limit, std::u16string& out)
{
    std::size_t length = 0;
    while (length < fieldLength && field[length] != 0) {
        ++length;
    }
    // Reaching the field's end means no terminator was found: a field of 4 holding "abcd" is
    // refused, while "abc" passes if the limit is at least 3.
    if (length == fieldLength || length > limit) {
        return false;
    }
    out.assign(field, length);
    return true;
}

// Takes the length from the array's type, so a caller cannot pass one that does not match the
// field.
template <std::size_t N>
bool ReadField(const WCHAR (&field)[N], DWORD limit, std::u16string& out)
{
    return ReadField(field, N, limit, out);
}

// Fills the entry as it checks, so after a false return it may be partly filled and must be
// dropped, as SimWritePhonebookEntryEx does.
bool ReadEntry(const SIMPHONEBOOKENTRYEX& in, const CSimCard& card, CSimEntry& entry)
{
    // The counts and array pointers are checked before the loops below, which index the arrays by
    // those counts.
    if (!ReadField(in.lpszAddress, card.maxNumberLength, entry.number) ||
        !ReadField(in.lpszText, card.maxNameLength, entry.name) || in.dwGroupCount > SIM_MAX_GROUPS ||
        in.dwAdditionalNumberCount > card.maxAdditionalNumbers || in.dwEmailCount > card.maxEmails ||
        (in.dwAdditionalNumberCount > 0 && in.lpAdditionalNumbers == nullptr) ||
        (in.dwEmailCount > 0 && in.lpEmailAddresses == nullptr)) {
        return false;
    }
    for (DWORD i = 0; i < in.dwGroupCount; ++i) {
        // With 3 groups on the card, indexes 1 to 3 pass and 0 and 4 are refused.
        if (in.rgdwGroupIndex[i] == 0 || in.rgdwGroupIndex[i] > card.groups.size()) {
            return false;
        }
        entry.groups.push_back(in.rgdwGroupIndex[i]);
    }
    for (DWORD i = 0; i < in.dwAdditionalNumberCount; ++i) {
        std::u16string number;
        if (!ReadField(in.lpAdditionalNumbers[i].lpszAddress, card.maxAdditionalLength, number)) {
            return false;
        }
        entry.additionalNumbers.push_back(number);
    }
    for (DWORD i = 0; i < in.dwEmailCount; ++i) {
        std::u16string address;
        if (!ReadField(in.lpEmailAddresses[i].lpszAddress, card.maxEmailLength, address)) {
            return false;
        }
        entry.emails.push_back(address);
    }
    return true;
}

// Cuts the text to fit and always terminates it: "Family" in a field of 4 becomes "Fam". The
// length must be at least 1, because 0 would wrap around in the subtraction.
void CopyText(const std::u16string& text, WCHAR* field, std::size_t fieldLength)
{
    const std::size_t count = std::min(text.size(), fieldLength - 1);
    text.copy(field, count);
    field[count] = 0;
}

} // namespace

HRESULT SimInitialize(DWORD, void*, DWORD, LPHSIM sim)
{
    if (sim == nullptr) {
        return E_POINTER;
    }
    *sim = nullptr;
    // The caller's handle is already null here, so it stays null when there is no card.
    if (!CContactsDb::Get().GetSimCard().present) {
        return SIM_E_NOSIM;
    }
    *sim = platform::kernel::AddHandle(std::make_shared<CSimObject>());
    return S_OK;
}

HRESULT SimDeinitialize(HSIM sim)
{
    // The type check comes first, so a handle to some other object is not removed through this
    // call.
    return IsOpen(sim) && platform::kernel::RemoveHandle(sim) ? S_OK : E_INVALIDARG;
}

HRESULT SimGetPhonebookCaps(HSIM sim, SIMPHONEBOOKCAPS* caps)
{
    if (!IsOpen(sim) || caps == nullptr || caps->cbSize != sizeof(SIMPHONEBOOKCAPS)) {
        return E_INVALIDARG;
    }
    // One copy serves all the fields, so they describe the card at a single moment.
    const CSimCard card = CContactsDb::Get().GetSimCard();
    caps->dwTotalEntries = card.size;
    caps->dwMaxAddressLength = card.maxNumberLength;
    caps->dwMaxTextLength = card.maxNameLength;
    caps->dwMaxAdditionalLength = card.maxAdditionalLength;
    caps->dwMaxEmailLength = card.maxEmailLength;
    caps->dwMaxAdditionalNumbers = card.maxAdditionalNumbers;
    caps->dwMaxEmails = card.maxEmails;
    caps->dwGroupCount = static_cast<DWORD>(card.groups.size());
    return S_OK;
}

HRESULT SimGetPhonebookStatus(HSIM sim, DWORD location, LPDWORD used, LPDWORD total)
{
    if (!IsOpen(sim) || location != SIM_PBSTORAGE_SIM || used == nullptr || total == nullptr) {
        return E_INVALIDARG;
    }
    // A card marked full reports every place as used: with size 250 and 3 stored entries, used is
    // 250 instead of 3.
    const CSimCard card = CContactsDb::Get().GetSimCard();
    *total = card.size;
    *used = card.full ? card.size : static_cast<DWORD>(CContactsDb::Get().GetSimEntries().size());
    return S_OK;
}

HRESULT SimReadPhonebookEntry(HSIM sim, DWORD location, DWORD index, SIMPHONEBOOKENTRY* entry)
{
    if (!IsOpen(sim) || location != SIM_PBSTORAGE_SIM || entry == nullptr) {
        return E_INVALIDARG;
    }
    const CSimCard card = CContactsDb::Get().GetSimCard();
    if (index == 0 || index > card.size) {
        return E_INVALIDARG;
    }
    const std::optional<CSimEntry> stored = CContactsDb::Get().GetSimEntry(index);
    // On a full card a place without a stored entry reads as an entry with empty texts, which
    // agrees with the used count SimGetPhonebookStatus gives.
    if (!stored && !card.full) {
        return SIM_E_NOTFOUND;
    }
    const CSimEntry shown = stored.value_or(CSimEntry{});
    CopyText(shown.number, entry->lpszAddress, SIM_NUMPBENTRIES);
    CopyText(shown.name, entry->lpszText, MAX_LENGTH_PHONEBOOKENTRYTEXT);
    return S_OK;
}

HRESULT SimWritePhonebookEntryEx(HSIM sim, DWORD location, DWORD index, const SIMPHONEBOOKENTRYEX* entry)
{
    if (!IsOpen(sim) || location != SIM_PBSTORAGE_SIM || entry == nullptr ||
        entry->cbSize != sizeof(SIMPHONEBOOKENTRYEX)) {
        return E_INVALIDARG;
    }
    const CSimCard card = CContactsDb::Get().GetSimCard();
    CSimEntry stored;
    stored.index = index;
    // The range test and ReadEntry both come before the write, so a refused entry leaves the store
    // as it was.
    if (index == 0 || index > card.size || !ReadEntry(*entry, card, stored)) {
        return E_INVALIDARG;
    }
    // E_FAIL is left for a refusal by the store itself, after the arguments have passed.
    return CContactsDb::Get().WriteSimEntry(stored) ? S_OK : E_FAIL;
}

HRESULT SimReadGroupName(HSIM sim, DWORD index, LPWSTR name, DWORD length)
{
    if (!IsOpen(sim) || name == nullptr || length == 0) {
        return E_INVALIDARG;
    }
    const CSimCard card = CContactsDb::Get().GetSimCard();
    // An unknown group is SIM_E_NOTFOUND, unlike an entry position out of range, which is
    // E_INVALIDARG.
    if (index == 0 || index > card.groups.size()) {
        return SIM_E_NOTFOUND;
    }
    CopyText(card.groups[index - 1], name, length);
    return S_OK;
}
