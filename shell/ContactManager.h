// CContactManager: the one object through which the program writes the phone's contacts. A form
// hands it a CContactData; it writes the contact into Pocket Outlook (or into the SIM when the
// data asks for it) and records the kinds of the contact's numbers in the contact-type
// database, which the family's contacts application reads. It also keeps the e-mail domains of
// the domain picker.
//
// Created on first use and kept while the program runs; UI thread only. The stores open at the
// first OpenStores (every screen that saves contacts or edits the domains calls it when built)
// and stay open.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "shell/ContactData.h"
#include "shell/ContactTypeDb.h"
#include "shell/PimVolume.h"
#include "shell/PoomContacts.h"
#include "shell/SavedContact.h"
#include "shell/SimPhonebook.h"
#include "shell/VirtualBase.h"
#include "ui/UiObject.h"

#include <map>
#include <memory>

class CContactManager : public CUiObject, public CVirtualBase
{
public:
    static CContactManager* GetInstance();

    CContactManager() = default;
    ~CContactManager() override { CloseStores(); }

    // Opens what is not open yet (the PIM volume's contacts database, the contact-type database,
    // the SIM) and resets the manager's state; true.
    bool OpenStores();
    // Closes Pocket Outlook, the contact-type database, the SIM and the PIM volume.
    void CloseStores();

    // The object id of the new phone contact, 0 on failure.
    int AddContact(const CContactData& data);
    // Takes the data over (and deletes it); true when the phone contact was updated.
    bool UpdateContact(std::unique_ptr<CContactData> data);

    bool AddEmailDomain(const WCHAR* domain) { return m_typeDb.InsertEmailDomain(domain); }
    bool GetEmailDomains(CSimpleArray<CString>& domains) { return m_typeDb.SelectEmailDomains(domains); }
    bool DeleteEmailDomain(const WCHAR* domain) { return m_typeDb.DeleteEmailDomain(domain); }
    bool ClearEmailDomains() { return m_typeDb.ClearEmailDomains(); }

    CContactTypeDb& GetContactTypeDb() { return m_typeDb; }

private:
    std::map<CString, CSavedContact> m_savedContacts; // nothing in the program adds entries
    int m_changed = 0;
    CPimVolume m_pimVolume;
    CContactTypeDb m_typeDb;
    CPoomContacts m_poom;
    CSimPhonebook m_sim;
};
