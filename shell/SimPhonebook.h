// CSimPhonebook: the SIM card's phonebook through the SIM Manager. A contact goes to the SIM
// with its name, first number, further numbers and e-mail addresses, each cut to what the SIM
// says it holds and to the entry's fixed fields.
#pragma once

#include "platform/SimManager.h"
#include "shell/ContactData.h"
#include "shell/PlainObject.h"

#include <memory>

class CSimPhonebook : public CPlainObject
{
public:
    CSimPhonebook() = default;
    ~CSimPhonebook() override { Close(); }
    CSimPhonebook(const CSimPhonebook&) = delete;
    CSimPhonebook& operator=(const CSimPhonebook&) = delete;

    // Opens the SIM and reads what it can hold; false (and closed) without a SIM.
    bool Open();
    void Close();
    bool IsOpen() const { return m_sim != nullptr; }

    // The SIM index of the new entry (also stored in the data), or 0 when the SIM is full, has
    // no free index or the entry cannot be built or written.
    int AddContact(CContactData& data);
    // Writes the entry at the data's index: 0 or more on success (1 without a SIM), negative on
    // failure, also when no entry can be made of the data.
    HRESULT UpdateContact(const CContactData& data);

    // The entry for the data, or null when the data has no name or no number, or names a group
    // the SIM does not have. The entry's lists point into the returned holder.
    struct CEntry
    {
        SIMPHONEBOOKENTRYEX entry{};
        std::unique_ptr<SIMPHONEBOOKADDITIONALNUMBER[]> additional;
        std::unique_ptr<SIMPHONEBOOKEMAILADDRESS[]> emails;
    };
    std::unique_ptr<CEntry> BuildEntry(const CContactData& data) const;

private:
    int FindGroup(const CString& name) const;

    HSIM m_sim = nullptr; // owned: closed with SimDeinitialize
    SIMPHONEBOOKCAPS m_caps{};
};
