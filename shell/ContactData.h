// CContactData: one friend as a form hands it to the phone's contacts (CContactManager): the
// numbers and addresses to save, the name, the friend's ids, the home page address, the
// birthday, and the texts and picture the phone's contact can carry besides.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "shell/DateStamp.h"
#include "shell/PhoneNumberEntry.h"
#include "ui/UiObject.h"

#include <memory>
#include <vector>

class CImage;

class CContactData : public CUiObject
{
public:
    static constexpr int kExtraTextCount = 5;

    CContactData() { Reset(); }
    CContactData(const CContactData& other) = default;
    CContactData& operator=(const CContactData& other) = default;
    ~CContactData() override = default;

    // Empties everything; the birthday is solar.
    void Reset();

    CString GetName() const { return m_name; }
    CString GetMemberId() const { return m_memberId; }
    CString GetPortalId() const { return m_portalId; }
    CString GetHomePage() const { return m_homePage; }
    std::shared_ptr<CImage> GetPicture() const { return m_picture; }
    // Appends the group names joined by ", " to out.
    void JoinGroups(CString& out) const;

    int m_objectId = 0; // the phone store's id of the saved contact, 0 before saving
    int m_secondWord = 0;
    int m_toSim = 0; // 1: the SIM phonebook; otherwise Pocket Outlook
    CSimpleArray<CPhoneNumberEntry> m_phoneNumbers;
    CSimpleArray<CString> m_emails;
    CString m_name;
    CString m_text0093;
    CString m_memberId;
    CString m_portalId;
    CString m_homePage;
    CDateStamp m_birthday;
    CSimpleArray<CString> m_groups;
    CString m_extraTexts[kExtraTextCount];
    std::vector<BYTE> m_buffer;
    std::shared_ptr<CImage> m_picture; // shared by the copies of the data
    int m_words[2] = {0, 0};
    int m_birthdaySolar = 1; // 1 solar, 0 lunar
};
