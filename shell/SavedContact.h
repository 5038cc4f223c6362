// CSavedContact: what the contact manager remembers of a contact saved to the phone, refreshed
// when the contact is updated.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "shell/ContactData.h"
#include "ui/UiObject.h"

#include <memory>

class CSavedContact : public CUiObject
{
public:
    static CSavedContact FromContactData(const CContactData& data);
    // Copies every field but the home page address and the two never set.
    void CopyFrom(const CSavedContact& other);
    void Reset();

    int m_objectId = 0;
    int m_secondWord = 0;
    CString m_name;
    CSimpleArray<CPhoneNumberEntry> m_phoneNumbers;
    CSimpleArray<CString> m_emails;
    CString m_homePage;
    CSimpleArray<CString> m_groups;
    int m_toSim = 0;
    CString m_neverSetText;
    CString m_text0093;
    int m_neverSetWord = 0;
    int m_copiedWord = 0;
    std::shared_ptr<CImage> m_picture;
    int m_resetFlag = 1;
    CString m_memberId;
    CString m_portalId;
};
