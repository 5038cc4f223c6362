/*
 * Writes contacts to the SIM card as phonebook entries. Open must come first: it gets the handle
 * and the card's limits, which BuildEntry uses to cut texts and lists. AddContact and
 * UpdateContact both build the complete entry before writing, so a contact that cannot be
 * expressed leaves the card untouched.
 */
#include "shell/SimPhonebook.h"

#include <algorithm>

namespace {

constexpr DWORD kEntryParams = 0x3FFF;
constexpr DWORD kAddressType = 2;
constexpr DWORD kNumberingPlan = 1;
constexpr DWORD kAdditionalParams = 15;
constexpr DWORD kEmailParams = 1;
constexpr DWORD kGroupNameLength = 260;

// Copies the text cut to the limit and to the field (which keeps its terminating zero).
template <std::size_t N>
void CopyCut(const CString& text, DWORD limit, WCHAR (&field)[N])
{
    // The smallest of three lengths wins, the last leaving room for the zero. With 30 characters
    // and a field of 21, a limit of 14 copies 14, and a limit of 40 copies 20.
    const std::size_t count =
        std::min<std::size_t>({static_cast<std::size_t>(text.GetLength()), limit, N - 1});
    std::copy_n(text.GetString(), count, field);
    field[count] = 0;
}

} // namespace

bool CSimPhonebook::Open()
{
    if (m_sim != nullptr) {
        return true;
    }
    if (FAILED(SimInitialize(0, nullptr, 0, &m_sim))) {
        m_sim = nullptr;
        return false;
    }
    m_caps = SIMPHONEBOOKCAPS{};
    m_caps.cbSize = sizeof(m_caps);
    m_caps.dwParams = SIM_PARAM_PBCAPS_ALL;
    if (FAILED(SimGetPhonebookCaps(m_sim, &m_caps))) {
        // Without the limits no entry can be sized, so the handle is given back and IsOpen stays
        // false.
        Close();
        return false;
    }
    return true;
}

void CSimPhonebook::Close()
{
    if (m_sim != nullptr) {
        SimDeinitialize(m_sim);
        m_sim = nullptr;
    }
}

int CSimPhonebook::FindGroup(const CString& name) const
{
    // Indexes start at 1, which leaves 0 free to mean "not found". A group whose name cannot be
    // read is skipped, and the first exact match wins.
    for (DWORD index = 1; index <= m_caps.dwGroupCount; ++index) {
        WCHAR group[kGroupNameLength] = {};
        if (SUCCEEDED(SimReadGroupName(m_sim, index, group, kGroupNameLength)) && name == group) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

// Needs an opened SIM: before Open the limits are all zero and would cut each text to nothing.
std::unique_ptr<CSimPhonebook::CEntry> CSimPhonebook::BuildEntry(const CContactData& data) const
{
    if (data.m_name.IsEmpty() || data.m_phoneNumbers.GetSize() == 0) {
        return nullptr;
    }
    auto holder = std::make_unique<CEntry>();
    SIMPHONEBOOKENTRYEX& entry = holder->entry;
    entry.cbSize = sizeof(entry);
    entry.dwParams = kEntryParams;
    CopyCut(data.m_phoneNumbers[0].m_number, m_caps.dwMaxAddressLength, entry.lpszAddress);
    entry.dwAddressType = kAddressType;
    entry.dwNumPlan = kNumberingPlan;
    CopyCut(data.m_name, m_caps.dwMaxTextLength, entry.lpszText);
    // Groups beyond SIM_MAX_GROUPS are dropped without being looked up, but an unknown name before
    // that point rejects the whole contact.
    for (int i = 0; i < data.m_groups.GetSize() && entry.dwGroupCount < SIM_MAX_GROUPS; ++i) {
        const int group = FindGroup(data.m_groups[i]);
        if (group == 0) {
            return nullptr;
        }
        // The count starts at 0 and doubles as the next free slot.
        entry.rgdwGroupIndex[entry.dwGroupCount++] = static_cast<DWORD>(group);
    }
    // The first number is already in the entry itself. The check at the top guarantees at least
    // one, so the subtraction cannot wrap. Four numbers with a card maximum of 2 give 2 here:
    // numbers 1 and 2 of the list go in with dwIndex 1 and 2, and the last is dropped.
    const DWORD additional =
        std::min<DWORD>(static_cast<DWORD>(data.m_phoneNumbers.GetSize() - 1), m_caps.dwMaxAdditionalNumbers);
    if (additional > 0) {
        holder->additional = std::make_unique<SIMPHONEBOOKADDITIONALNUMBER[]>(additional);
        for (DWORD i = 0; i < additional; ++i) {
            SIMPHONEBOOKADDITIONALNUMBER& number = holder->additional[i];
            number.cbSize = sizeof(number);
            number.dwParams = kAdditionalParams;
            CopyCut(data.m_phoneNumbers[static_cast<int>(i) + 1].m_number, m_caps.dwMaxAdditionalLength,
                    number.lpszAddress);
            number.dwAddressType = 1;
            number.dwNumPlan = 1;
            number.dwIndex = i + 1;
        }
    }
    entry.dwAdditionalNumberCount = additional;
    // A plain pointer into the holder's array, null when there are no further numbers. The holder
    // must therefore outlive the write call.
    entry.lpAdditionalNumbers = holder->additional.get();
    const DWORD emails = std::min<DWORD>(static_cast<DWORD>(data.m_emails.GetSize()), m_caps.dwMaxEmails);
    if (emails > 0) {
        holder->emails = std::make_unique<SIMPHONEBOOKEMAILADDRESS[]>(emails);
        for (DWORD i = 0; i < emails; ++i) {
            SIMPHONEBOOKEMAILADDRESS& email = holder->emails[i];
            email.cbSize = sizeof(email);
            email.dwParams = kEmailParams;
            CopyCut(data.m_emails[static_cast<int>(i)], m_caps.dwMaxEmailLength, email.lpszAddress);
        }
    }
    entry.dwEmailCount = emails;
    entry.lpEmailAddresses = holder->emails.get();
    return holder;
}

int CSimPhonebook::AddContact(CContactData& data)
{
    DWORD used = 0;
    DWORD total = 0;
    if (m_sim == nullptr || FAILED(SimGetPhonebookStatus(m_sim, SIM_PBSTORAGE_SIM, &used, &total)) ||
        used >= m_caps.dwTotalEntries) {
        return 0;
    }
    std::unique_ptr<CEntry> entry = BuildEntry(data);
    if (!entry) {
        return 0;
    }
    for (DWORD index = 1; index <= m_caps.dwTotalEntries; ++index) {
        SIMPHONEBOOKENTRY existing{};
        existing.cbSize = sizeof(existing);
        const HRESULT read = SimReadPhonebookEntry(m_sim, SIM_PBSTORAGE_SIM, index, &existing);
        // "Not found" is how a free index shows itself. If 1 and 2 can be read and 3 is not found,
        // the contact goes to 3. Any other read error ends the search rather than moving on to the
        // next index.
        if (read == SIM_E_NOTFOUND) {
            if (FAILED(SimWritePhonebookEntryEx(m_sim, SIM_PBSTORAGE_SIM, index, &entry->entry))) {
                return 0;
            }
            // Set only after the write succeeded, so a failed add leaves the caller's id as it
            // was.
            data.m_objectId = static_cast<int>(index);
            return data.m_objectId;
        }
        if (FAILED(read)) {
            return 0;
        }
    }
    return 0;
}

HRESULT CSimPhonebook::UpdateContact(const CContactData& data)
{
    if (m_sim == nullptr) {
        return 1;
    }
    std::unique_ptr<CEntry> entry = BuildEntry(data);
    if (!entry) {
        return E_INVALIDARG; // nothing was written
    }
    // The id must be a SIM index, such as the one AddContact stored. No room check is made, as no
    // new index is taken.
    return SimWritePhonebookEntryEx(m_sim, SIM_PBSTORAGE_SIM, static_cast<DWORD>(data.m_objectId),
                                    &entry->entry);
}
